/*
 * Draws a group of players as a single car that can step aside and return. Each player added is
 * kept in a list whose length feeds the "×n" badge. The lasting steps aside share one flag:
 * moveToAvoid and setAvoiding set it, returnToMasu clears it, and each does nothing when the flag
 * already stands as it would leave it. The facing decides where the badge sits and which way the
 * car steps.
 */
#include "board/VQFriendCar.h"

#include <fmt/format.h>

#include "api/records/VQFriends.h"
#include "app/widgets/Placing.h"
#include "engine/actions/Action.h"

using engine::Point;

namespace {

constexpr float kCountFontSize = 40;
/// The warm dark brown of the game's outlines: the count reads on grass, road and pavement alike.
constexpr engine::Color kCountColour{90, 58, 42};
/// How far a car steps aside, by the way it faces: down the screen to its left or to its right.
Point asideOf(VQPlayerCarMoveDirection facing) {
    return facing == VQGameMapMoveColumnUp || facing == VQGameMapMoveColumnDown ? Point{-8, -8} : Point{8, -8};
}

bool facesAlongTheRoad(VQPlayerCarMoveDirection facing) {
    // Counts on the four directions being the consecutive values 1 to 4, so that 0, no direction,
    // is left out.
    return facing >= VQGameMapMoveColumnUp && facing <= VQGameMapMoveRowDown;
}

}  // namespace

VQFriendCar* VQFriendCar::createWithColor(int color, const std::string& sex, VQPlayerCarDelegate* delegate) {
    auto* car = engine::make<VQFriendCar>();
    return car->initWithColor(color, sex, delegate) ? car : nullptr;
}

bool VQFriendCar::initWithColor(int color, const std::string& sex, VQPlayerCarDelegate* delegate) {
    if (!VQPlayerCar::initWithColor(color, sex, delegate)) return false;
    m_type = VQPlayerCarTypeFriends;
    setPlayerCarDirection(VQGameMapMoveColumnUp);
    // An empty sex falls back to the "m" pin.
    setPin(sex.empty() ? "m" : sex, 0);
    return true;
}

void VQFriendCar::addFriendData(VQFriendData* player) {
    m_friendsData.emplace_back(player);
    // The first player gives 1 and no badge, the second brings "×2".
    setNum(static_cast<int>(m_friendsData.size()));
}

void VQFriendCar::setNum(int count) {
    auto* badge = getChildByTag<engine::Label>(kCountTag);
    if (count <= 1) {
        if (badge) removeChild(badge);
        return;
    }
    const std::string text = fmt::format("×{}", count);
    if (badge) {
        badge->setString(text);
        // Only the text changes here; the badge keeps the place chosen from the facing when it was
        // made.
        return;
    }
    const auto facing = getPlayerCarDirection();
    const Point at =
        facing == VQGameMapMoveColumnUp || facing == VQGameMapMoveColumnDown ? Point{-25, -30} : Point{40, -18};
    placeLabel(this, text, {.font = "Helvetica", .size = kCountFontSize, .color = kCountColour}, at, 0, kCountTag);
}

void VQFriendCar::moveToAvoidAndReturn() {
    using namespace engine;
    const auto facing = getPlayerCarDirection();
    if (!facesAlongTheRoad(facing)) return;
    const Point aside = asideOf(facing);
    // Out and back take 0.9 seconds in all, and the avoiding flag stays untouched.
    runAction(Sequence::create(
        {MoveBy::create(0.15f, aside), DelayTime::create(0.5f), MoveBy::create(0.25f, Point{0, 0} - aside)}));
}

void VQFriendCar::moveToAvoid() {
    const auto facing = getPlayerCarDirection();
    if (m_avoiding || !facesAlongTheRoad(facing)) return;
    runAction(engine::MoveBy::create(0.25f, asideOf(facing)));
    m_avoiding = true;
}

void VQFriendCar::returnToMasu() {
    using namespace engine;
    const auto facing = getPlayerCarDirection();
    if (!m_avoiding || !facesAlongTheRoad(facing)) return;
    // Undoes {-8, -8} with {8, 8}, so the car must still face as it did when it stepped aside.
    runAction(Sequence::create({DelayTime::create(0.4f), MoveBy::create(0.25f, Point{0, 0} - asideOf(facing))}));
    m_avoiding = false;
}

void VQFriendCar::setAvoiding() {
    const auto facing = getPlayerCarDirection();
    if (m_avoiding || !facesAlongTheRoad(facing)) return;
    setPosition(getPosition() + asideOf(facing));
    m_avoiding = true;
}

std::string VQFriendCar::description() const {
    std::string names;
    for (const auto& player : m_friendsData) names += player->getNickName() + ", ";
    return names;
}
