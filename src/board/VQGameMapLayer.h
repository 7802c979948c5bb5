#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/BoardRoad.h"
#include "board/VQGameMap.h"
#include "board/VQGameMapLayerDelegate.h"
#include "board/VQPlayerCar.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

namespace engine {
class Renderer;
class TiledMap;
}  // namespace engine

class VQFriendCar;

/// The board view: one board as a scrolling isometric town, with the player's car standing in the middle of the
/// screen while the map slides under it, and the friends' cars on their squares.
///
/// Built, it traces the road of the map file from the start tile and gives every square a tile; it paints only the
/// squares near the car, and plain ground beyond the goal and at the end of the lap. The board shows one view at a
/// time and replaces it whenever it shows another map or square.
class VQGameMapLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate, public VQPlayerCarDelegate {
public:
    enum Tag {
        kTiledMapTag = 0,
        kFriendCarsTag = 1,
        kMapNodeTag = 2,
        kSkipAreaTag = 100,
        kSkipButtonTag = 101,
    };
    /// The most building tiles the view keeps, and how many of them it renews.
    static constexpr int kBuildingSlots = 128;
    static constexpr int kBuildingRefreshCount = 28;

    static VQGameMapLayer* createWithMap(VQGameMap* map);
    using KelKit::KELView::init;
    bool initWithMap(VQGameMap* map);
    ~VQGameMapLayer() override;

    void setDelegate(VQGameMapLayerDelegate* delegate) { m_delegate = delegate; }
    VQGameMap* getMap() const { return m_map; }
    /// Places the car on the square, a square of the board, and paints the squares around it.
    void mapInit(int square);
    /// The car's square; during a move, already where it goes.
    int getCurrentMasu() const { return m_currentMasu; }
    int getLoopLength() const { return m_loopLength; }
    /// The tile of a square; (0, 0) outside the board.
    engine::Point getMasuTilePosition(int square) const;

    // The squares.
    VQGameMapLayerMasuType masuTypeAtIndex(int index) const;
    VQGameMapLayerMasuType getCurrentMasuType() const { return masuTypeAtIndex(m_currentMasu); }
    /// The tile id that shows the square; 0 when it keeps the one it has.
    std::uint32_t gidWithMasuType(VQGameMapLayerMasuType kind, int index) const;

    // Building the map.
    void createMap();
    engine::Point tilePosByDirection(VQ77MapLayerTileAllAroundTag tag, engine::Point tile) const;
    engine::Point tilePosByDirectionNext(VQ77MapLayerTileAllAroundTag tag, engine::Point tile) const;
    int masuDirectionCheck(int square) const;
    /// The step from square i to square i + 1; -1 when the two tiles are no straight neighbours.
    int getNextMoveDirection(int square) const;

    // Painting.
    void mapAheadRefresh(int square);
    void mapAheadGoalSetGround(int goal);
    void mapObjectRefresh(int square);

    // Where things are.
    /// The point of the map node at which a square is drawn: the tile one row before its own.
    engine::Point screenPointOfMasu(int square) const;
    void playerCarSetOnCenterTileCoord(engine::Point tile, engine::TiledMap* map);
    void centerTileMapOnTileCoord(engine::Point tile, engine::TiledMap* map);
    engine::Point tilePosFromLocation(engine::Point location, engine::TiledMap* map) const;
    engine::Point getPlayerCarPositionInMap() const;
    void mainMapVisible();
    void mainMapInvisible();
    void setKiroThreeSquare(int square);

    // Drawing.
    void setOffscreenRender(bool offscreen) { m_offscreenRender = offscreen; }
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;
    virtual void visitForOffscreen(engine::Renderer& renderer, const engine::Transform& parentToWorld);

    // The player's car and its move.
    void movePlayerCar(int squares);
    void moveMainMapPlayerCar(int squares);
    void moveJobMapPlayerCar(int squares);
    void moveDateMapPlayerCar(int squares);
    void pauseMovePlayerCar();
    void resumeMovePlayerCar();
    void skipCarAction();
    void removeCarMoveSkipButton();
    void didStepPlayerCar();
    void didEndMovePlayerCar();
    void checkMoveDirectonByNextMasu(int square);
    void playerCarGoal();
    void showPlayerCarComment(int squares);
    void updatePlayerCarPin();
    /// A copy of the player's car, placed nowhere; none without a car.
    VQPlayerCar* copyPlayerCar() const;
    void flyCar();
    VQPlayerCar* getPlayerCar() const { return m_playerCar; }
    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

    // The partner's car, which nothing puts on the board yet.
    void movePlayerCarPartner(int squares);
    void didStepPlayerCarPartner();
    void didEndMovePlayerCarPartner();
    void checkMoveDirectonByNextMasuPartner(int square);
    void playerCarPartnerGoal();
    engine::Point getPlayerCarPartnerPositionInMap() const;

    // Friends on the board.
    void drawFriendCar();
    void removeOldFriendCar();
    void friendMoveToAvoidAndReturn(VQFriendCar* car);
    void friendMoveToAvoid(VQFriendCar* car);
    void friendReturnToMasu(VQFriendCar* car);
    void friendSetAvoiding(VQFriendCar* car);
    /// The friend's car on the square, if one stands there.
    VQFriendCar* friendCarOnMasu(int square) const;
    VQFriends* getFriendsOnMasu(VQFriendCar* car) const;
    VQSemiFriends* getSemiFriendsOnMasu(VQFriendCar* car) const;
    void showFriendDescription(VQFriendCar* car);

    void selectPlayerCar(VQPlayerCar* car) override;
    void didEndFly() override;

private:
    engine::TiledMap* tiledMap() const;
    engine::Node* mapNode() const;
    /// The screen target of a square: the map node's position that puts it in the middle of the screen.
    engine::Point centredOn(int square) const;
    bool isMasu(int square) const { return square >= 0 && square < m_masuNum; }
    void paintMasu(int square);
    void paintGround(int square);
    void addSkipButtons();
    void turnPlayerCarTowards(int square);

    engine::Ref<VQGameMap> m_map;
    int m_masuNum = 0;
    int m_groundTileOffset = kGroundTileOffset;
    std::array<engine::Point, kBuildingSlots> m_buildingTiles{};
    int m_buildingCount = 0;
    engine::Weak<VQGameMapLayerDelegate> m_delegate;
    bool m_offscreenRender = false;
    engine::Weak<VQPlayerCar> m_playerCar;
    TracedRoad m_road;
    int m_currentMasu = 0;
    int m_stepMasu = 0;
    bool m_moveEnded = false;
    /// The goal of the move under way has been reported.
    bool m_goalReported = false;
    engine::Weak<VQPlayerCar> m_partnerCar;
    int m_partnerMasu = 0;
    int m_partnerStepMasu = 0;
    bool m_partnerMoveEnded = false;
    int m_loopLength = 0;
};
