#pragma once

#include "engine/core/Object.h"

class VQFriends;
class VQGameMapLayer;
class VQPlayerCar;
class VQSemiFriends;

/// Hears the board view: the player's car starting, reaching each square, reaching the goal and stopping, the end
/// of its flight, and a tap on a car. The partner callbacks belong to a second car that the view can move.
class VQGameMapLayerDelegate : public virtual engine::Watchable {
public:
    virtual void mapLayerWillStartMovePlayerCar(VQGameMapLayer* /*view*/) {}
    virtual void mapLayerDidStepPlayerCar(VQGameMapLayer* /*view*/, int /*square*/) {}
    /// Once a move.
    virtual void mapLayerDidEndMovePlayerCar(VQGameMapLayer* /*view*/) {}
    virtual void mapLayerDidGoal(VQGameMapLayer* /*view*/) {}
    virtual void mapLayerDidEndFly() {}
    virtual void mapLayerWillStartMovePlayerCarPartner(VQGameMapLayer* /*view*/) {}
    virtual void mapLayerDidStepPlayerCarPartner(VQGameMapLayer* /*view*/, int /*square*/) {}
    virtual void mapLayerDidEndMovePlayerCarPartner(VQGameMapLayer* /*view*/) {}
    virtual void mapLayerDidGoalPartner(VQGameMapLayer* /*view*/) {}
    /// The player's own car comes without lists; a friends' car with the players on its square.
    virtual void selectPlayerCarFromMap(VQPlayerCar* /*car*/, VQFriends* /*friends*/, VQSemiFriends* /*semiFriends*/) {}
};
