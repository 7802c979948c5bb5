// The friends' cars on the board view: one car for each square on which other players stand.

#include "api/records/VQFriends.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "board/VQFriendCar.h"
#include "board/VQGameMapLayer.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"

using engine::Point;

namespace {

constexpr float kFriendCarScale = 0.35f;
constexpr auto kBalloonImage = "common_game_window_popup.png";

}  // namespace

// Empties the node that holds the cars but keeps the node, which drawFriendCar fills again.
void VQGameMapLayer::removeOldFriendCar() {
    if (engine::Node* node = mapNode()) {
        if (engine::Node* cars = node->getChildByTag(kFriendCarsTag)) cars->removeAllChildren();
    }
}

// Cars carry their square number as tag, which makes the tag the lookup key. A square equal to
// kNoTag is refused, since it could match a child without a tag.
VQFriendCar* VQGameMapLayer::friendCarOnMasu(int square) const {
    engine::Node* node = mapNode();
    engine::Node* cars = node ? node->getChildByTag(kFriendCarsTag) : nullptr;
    return cars && square != engine::kNoTag ? cars->getChildByTag<VQFriendCar>(square) : nullptr;
}

// Rebuilds all the friends' cars from the two global lists. The first player found on a square
// decides the car's colour and sex; later ones on that square are only added to its data. It needs
// the road traced and the cars' node in place.
void VQGameMapLayer::drawFriendCar() {
    removeOldFriendCar();
    engine::Node* node = mapNode();
    engine::Node* cars = node ? node->getChildByTag(kFriendCarsTag) : nullptr;
    if (!cars) return;
    const int playerSquare = VQLife::getInstance()->getMasu();
    const auto draw = [&](const VQFriendList* players, bool friends) {
        if (!players) return;
        for (const auto& player : *players) {
            const int s = player->getMasu();
            // Looking for a car first is what keeps it to one car a square, even when friends and
            // semi-friends share it.
            if (VQFriendCar* car = friendCarOnMasu(s)) {
                car->addFriendData(player);
                continue;
            }
            if (!friendCarShown(s, playerSquare, m_loopLength, m_masuNum)) continue;
            VQFriendCar* car = VQFriendCar::createWithColor(player->getCar(), player->getSex(), this);
            if (!car) continue;
            car->setScale(kFriendCarScale);
            car->setTag(s);
            car->setType(VQPlayerCarTypeFriends);
            car->addFriendData(player);
            // The tag has to be the square, or friendCarOnMasu would miss this car and the next
            // player there would get a second one.
            cars->addChild(car, 0, s);
            // A friend on the square before the last keeps its first facing; any other car faces along the road.
            if (!friends || s + 1 < m_masuNum - 1) {
                const auto direction =
                    static_cast<VQGameMapMoveDirection>(m_road.masuMoveDirections[static_cast<std::size_t>(s) + 1]);
                if (direction != VQGameMapMoveNone) car->setPlayerCarDirection(direction);
            }
            // The place depends on the square's own tile and the next one; without a result the
            // car keeps the position it was made with.
            if (const auto place =
                    friendCarPlace(screenPointOfMasu(s), getMasuTilePosition(s), getMasuTilePosition(s + 1))) {
                car->setPosition(*place);
            }
            // The player's car occupies this square, so the friend's car is put in its avoiding
            // state from the start.
            if (s == m_currentMasu) car->setAvoiding();
        }
    };
    // Friends go first, so on a shared square the car takes a friend's looks, not a semi-friend's.
    draw(g_oFriends.getFriendDatas(), true);
    draw(g_oSemiFriends.getFriendDatas(), false);
}

// This and the next three methods ignore a null car, so the result of friendCarOnMasu can be
// passed straight in.
void VQGameMapLayer::friendMoveToAvoidAndReturn(VQFriendCar* car) {
    if (car) car->moveToAvoidAndReturn();
}

void VQGameMapLayer::friendMoveToAvoid(VQFriendCar* car) {
    if (car) car->moveToAvoid();
}

void VQGameMapLayer::friendReturnToMasu(VQFriendCar* car) {
    if (car) car->returnToMasu();
}

void VQGameMapLayer::friendSetAvoiding(VQFriendCar* car) {
    if (car) car->setAvoiding();
}

// A car mixes both sorts of players, so the list is filtered by type: 0 here, 1 in
// getSemiFriendsOnMasu. The car must not be null; the result may hold an empty list.
VQFriends* VQGameMapLayer::getFriendsOnMasu(VQFriendCar* car) const {
    VQFriends* friends = VQFriends::create();
    VQFriendList list;
    for (const auto& player : car->getFriendsData()) {
        if (player->getFriendType() == 0) list.push_back(player);
    }
    friends->setFriendDatas(std::move(list));
    return friends;
}

VQSemiFriends* VQGameMapLayer::getSemiFriendsOnMasu(VQFriendCar* car) const {
    VQSemiFriends* others = VQSemiFriends::create();
    VQFriendList list;
    for (const auto& player : car->getFriendsData()) {
        if (player->getFriendType() == 1) list.push_back(player);
    }
    others->setFriendDatas(std::move(list));
    return others;
}

void VQGameMapLayer::showFriendDescription(VQFriendCar* car) {
    const std::string names = car ? car->description() : std::string();
    // A null car yields an empty name, so this check also covers the use of `car` below.
    if (names.empty() || !mapNode()) return;
    using namespace engine;
    // The balloon hangs under the map node, so it slides along with the car it describes.
    Sprite* balloon = placeSprite(mapNode(), kBalloonImage, car->getPosition() + Point{0, 23});
    const Size size = balloon->getContentSize();
    Label* label = placeLabel(balloon, names, {.font = "Helvetica", .size = 12, .color = kBlack},
                              {size.width / 2, size.height / 2 - 5});
    // Balloon and text run the same sequence side by side and so appear and vanish together, after
    // 0.05 + 3 + 0.5 = 3.55 seconds.
    for (Node* node : {static_cast<Node*>(balloon), static_cast<Node*>(label)}) {
        node->setOpacity(0);
        node->runAction(Sequence::create({FadeIn::create(0.05f), DelayTime::create(3), FadeOut::create(0.5f)}));
    }
}

// Passes a tap on to the delegate. A friends' car must have both the class and the type to be
// reported with its two lists; a car that is neither that nor the player's own is dropped
// silently.
void VQGameMapLayer::selectPlayerCar(VQPlayerCar* car) {
    VQGameMapLayerDelegate* delegate = m_delegate;
    if (!delegate || !car) return;
    if (car->getType() == VQPlayerCarTypeOwn) {
        delegate->selectPlayerCarFromMap(car, nullptr, nullptr);
    } else if (auto* friends = dynamic_cast<VQFriendCar*>(car); friends && car->getType() == VQPlayerCarTypeFriends) {
        delegate->selectPlayerCarFromMap(car, getFriendsOnMasu(friends), getSemiFriendsOnMasu(friends));
    }
}
