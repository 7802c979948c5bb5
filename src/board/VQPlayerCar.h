#pragma once

#include <array>
#include <string>

#include "board/BoardRoad.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

namespace engine {
class TiledMap;
}

class VQPlayerCar;

/// Whose car it is.
enum VQPlayerCarType { VQPlayerCarTypeOwn = 0, VQPlayerCarTypeFriends = 2 };

/// The way a car faces: the steps of the road.
using VQPlayerCarMoveDirection = VQGameMapMoveDirection;

/// Hears a car: a tap on it, and the end of its flight.
class VQPlayerCarDelegate : public virtual engine::Watchable {
public:
    virtual void selectPlayerCar(VQPlayerCar* /*car*/) {}
    virtual void didEndFly() {}
};

/// The car piece on a square: a car of the player's colour facing one way along the road, with pins for the
/// driver, the spouse and up to four children, a balloon that counts the squares to the next crossroads, and an
/// invisible button that reports a tap. It also knows its moves: the jump at the goal, the fall onto its square,
/// the flight off the board.
class VQPlayerCar : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    enum Tag {
        kTapButtonTag = 0,
        kCarSpriteTag = 100,
        kBalloonTag = 101,
        kParticleTag = 102,
        kFirstPinTag = 100000,
    };
    /// The car colours of the sheet.
    static constexpr int kColours = 6;
    static constexpr int kSeats = 6;

    static VQPlayerCar* createWithColor(int color, const std::string& sex, VQPlayerCarDelegate* delegate);
    using KelKit::KELView::init;
    virtual bool initWithColor(int color, const std::string& sex, VQPlayerCarDelegate* delegate);
    ~VQPlayerCar() override;

    void setType(VQPlayerCarType type) { m_type = type; }
    VQPlayerCarType getType() const { return m_type; }
    int getColor() const { return m_color; }
    void setDelegate(VQPlayerCarDelegate* delegate) { m_delegate = delegate; }

    // The pins.
    /// "m" or "f" into a seat from 0 to 5, anything else empties it; the pins show it at their next drawing.
    void setPin(const std::string& sex, int seat);
    void setPinMarriage(int marriage);
    void setPinChildren(int sons, int daughters);
    void updateDisplayPin();
    int getPin(int seat) const { return seat >= 0 && seat < kSeats ? m_pins[static_cast<std::size_t>(seat)] : 0; }

    void setPlayerCarDirection(VQPlayerCarMoveDirection direction);
    VQPlayerCarMoveDirection getPlayerCarDirection() const { return m_direction; }

    // The balloon.
    void updateComment();
    /// "あと n マスで…" for three seconds.
    void showPlayerCarComment(int squares);
    void hidePlayerCarComment(float dt);

    // The moves.
    void playerCarJumpActionRepeat();
    void playerCarFallToMasuAction();
    void startFly();
    void endFly();
    void playerCarStopAllActions();
    /// Fades in every sprite below the node over the seconds.
    static void fadein(engine::Node* node, float seconds);
    static void fadeEnd(engine::Node* node, bool shown);
    /// The car's depth on the map from its tile (column, row): (column + row) − (map width + map height) − 1, in
    /// tiles, so that a car further down the map lies nearer.
    void updateVertexZ(engine::Point tile, engine::TiledMap* map);

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

protected:
    VQPlayerCarType m_type = VQPlayerCarTypeOwn;

private:
    int m_color = 1;
    std::array<int, kSeats> m_pins{};
    VQPlayerCarMoveDirection m_direction = VQGameMapMoveColumnUp;
    engine::Weak<VQPlayerCarDelegate> m_delegate;
};
