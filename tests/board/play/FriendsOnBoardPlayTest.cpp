// Friends' cars, the player's own car and the squares answer's failures, in the real game.

#include <algorithm>

#include "api/records/VQFriends.h"
#include "api/records/VQLife.h"
#include "board/VQFriendCar.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tests/board/play/BoardPlay.h"

namespace mirufo::test {
namespace {

using engine::Point;

// Stands in as the view's delegate and keeps what a tap on a car hands over. The tests tell the
// two kinds of car apart both by the car's type and by which lists come with it.
struct TapLog : engine::Object, VQGameMapLayerDelegate {
    void selectPlayerCarFromMap(VQPlayerCar* car, VQFriends* friends, VQSemiFriends* others) override {
        taps.push_back(car->getType() == VQPlayerCarTypeOwn ? "own" : "friends");
        // -1 records a null list, which differs from an empty one: another player's car brings a
        // friends list of length 0 below, while the own car brings no list of other players at
        // all.
        friendCount = friends ? friends->getFriendsNum() : -1;
        otherCount = others ? others->getFriendsNum() : -1;
    }
    std::vector<std::string> taps;
    int friendCount = -2, otherCount = -2;
};

// Compares whole texts, not parts of them, so "12" is found only if some label reads exactly that.
bool seesText(const drive::Look& look, const std::string& text) {
    return std::find(look.texts.begin(), look.texts.end(), text) != look.texts.end();
}

// The node holding the other players' cars. Its children are tagged with their square number, so a
// car is looked up by its square.
engine::Node* friendCars(VQGameMapLayer* view) {
    return view->getChildByTag(VQGameMapLayer::kMapNodeTag)->getChildByTag(VQGameMapLayer::kFriendCarsTag);
}

TEST_F(BoardPlay, OtherPlayersStandOnTheirSquaresAndATapListsThem) {
    VQGameLayer* board = showBoard();
    ASSERT_GT(g_oSemiFriends.getFriendsNum(), 0);
    // Someone at least two squares on, so that his car stands in view beside the player's.
    VQFriendData* other = nullptr;
    // The last match wins. The range 2 to 289 keeps square - 2 on the board and stays clear of the
    // goal. Inside this loop the name player means a friend record and hides the fixture's player.
    for (int i = 0; i < g_oSemiFriends.getFriendsNum(); ++i) {
        VQFriendData* player = g_oSemiFriends.getFriendData(i);
        if (player->getMasu() >= 2 && player->getMasu() < 290) other = player;
    }
    ASSERT_NE(other, nullptr);
    const int square = other->getMasu();
    // The stored square and the one given to the board are kept the same: for a player found on
    // 20, both become 18.
    VQLife::getInstance()->setMasu(square - 2);
    board->changeMap(board->getMainMap(), square - 2);
    player->wait(1.2);
    VQGameMapLayer* view = mapView();
    auto* car = friendCars(view)->getChildByTag<VQFriendCar>(square);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->getScale(), 0.35f);
    EXPECT_EQ(car->getType(), VQPlayerCarTypeFriends);
    // Several players may stand on the chosen square and share one car, so the expected number is
    // counted from the records and not taken to be 1.
    int here = 0;
    for (int i = 0; i < g_oSemiFriends.getFriendsNum(); ++i)
        here += g_oSemiFriends.getFriendData(i)->getMasu() == square;
    EXPECT_EQ(static_cast<int>(car->getFriendsData().size()), here);
    shot("board_friends.png");

    engine::Ref<TapLog> log = engine::make<TapLog>();
    view->setDelegate(log);
    // The car's own origin is turned into a screen position, because the tap works in screen
    // coordinates and the car sits inside the moved map.
    player->tap(car->convertToWorldSpace({0, 0}));
    ASSERT_EQ(log->taps, (std::vector<std::string>{"friends"}));
    EXPECT_EQ(log->friendCount, 0);
    EXPECT_EQ(log->otherCount, here);
    // The map keeps the player's square at the middle of the screen, (240, 160); a point 8 higher
    // lands on the own car.
    player->tap({240, 168});
    EXPECT_EQ(log->taps, (std::vector<std::string>{"friends", "own"}));
    EXPECT_EQ(log->otherCount, -1);
}

TEST_F(BoardPlay, AFriendOnThePlayersSquareStandsAsideAndSeveralShareOneCarWithACount) {
    VQGameLayer* board = showBoard();
    VQFriendData* first = VQFriendData::create();
    first->setMasu(20);
    first->setCar(2);
    first->setSex("f");
    first->setNickName("A");
    VQFriendData* second = VQFriendData::create();
    second->setMasu(20);
    second->setNickName("B");
    // This record comes from the other list and has no nickname. It must still join the shared
    // car, and it shows up as the empty entry in the description below.
    VQSemiFriendData* third = VQSemiFriendData::create();
    third->setMasu(20);
    // Square 90 is half a lap of 140 away from the player, too far for its car to be drawn.
    VQFriendData* far = VQFriendData::create();
    far->setMasu(20 + 70);
    VQFriendData* last = VQFriendData::create();
    last->setMasu(299);
    VQFriendData* lost = VQFriendData::create();
    lost->setMasu(-3);
    g_oFriends.setFriendDatas(VQFriendList{first, second, far, last, lost});
    g_oSemiFriends.setFriendDatas(VQFriendList{third});
    VQLife::getInstance()->setMasu(20);
    board->changeMap(board->getMainMap(), 20);
    VQGameMapLayer* view = mapView();
    engine::Node* cars = friendCars(view);
    // Six records, yet one car: the three on square 20 share it, while those on 90, 299 and -3 get
    // none.
    ASSERT_EQ(cars->getChildrenCount(), 1u);
    // Held: the board draws the cars again once the move has ended.
    engine::Ref<VQFriendCar> car = cars->getChildByTag<VQFriendCar>(20);
    ASSERT_NE(car.get(), nullptr);
    // Colour and driver come from the first record on the square, the one with car 2 and sex "f".
    EXPECT_EQ(car->getColor(), 2);
    EXPECT_EQ(car->getPin(0), 2);
    EXPECT_TRUE(car->isAvoiding());
    // The friends' names come before those from the other list. Each name is followed by a comma
    // and a space, also the missing third one.
    EXPECT_EQ(car->description(), "A, B, , ");
    auto* badge = car->getChildByTag<engine::Label>(VQFriendCar::kCountTag);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getString(), "×3");
    // Leaving the square, the car goes back to its place.
    const Point aside = car->getPosition();
    // One step takes the player to 21 and frees the square, so the car has no reason left to stand
    // aside. Half a second for the step and 0.2 for the end fit into the wait.
    view->movePlayerCar(1);
    player->wait(1);
    EXPECT_FALSE(car->isAvoiding());
    // The comparison relies on the column directions having lower enum values than the row
    // directions.
    const bool alongColumns = car->getPlayerCarDirection() <= VQGameMapMoveColumnDown;
    // The sideways shift depends on the car's direction, so the way back does too. A car along a
    // column standing aside at (100, 50) returns to (108, 58), one along a row to (92, 58).
    const Point back = alongColumns ? Point{8, 8} : Point{-8, 8};
    EXPECT_EQ(car->getPosition(), aside + back);
}

TEST_F(BoardPlay, ThePlayersCarSeatsTheFamily) {
    showBoard();
    VQLife& life = *VQLife::getInstance();
    life.setMarriage(1);
    life.setSon(2);
    life.setDoughter(1);
    // The car is asked to take its passengers from the life record again, so this has to follow
    // the setters above.
    VQGameLayer::getInstance()->updatePlayerCarPin();
    VQPlayerCar* car = mapView()->getPlayerCar();
    std::vector<int> seats;
    for (int seat = 0; seat < VQPlayerCar::kSeats; ++seat) seats.push_back(car->getPin(seat));
    // Five seats are taken: the driver, the partner and three children, with the daughter's 2
    // between the sons' 1s. 0 marks the seat left empty.
    EXPECT_EQ(seats, (std::vector<int>{1, 2, 1, 2, 1, 0}));
    auto* sprite = car->getChildByTag(VQPlayerCar::kCarSpriteTag);
    int shown = 0;
    for (int seat = 0; seat < VQPlayerCar::kSeats; ++seat) {
        // Pins are tagged one after another from kFirstPinTag, and the empty seat has a hidden pin
        // of its own, so all six can be looked up and the visible ones summed.
        shown += sprite->getChildByTag(VQPlayerCar::kFirstPinTag + seat)->isVisible();
    }
    EXPECT_EQ(shown, 5);
    mapView()->showPlayerCarComment(12);
    player->wait(0.1);
    const auto look = player->look();
    EXPECT_TRUE(seesText(look, "12"));
    EXPECT_TRUE(seesText(look, "マスで人生の岐路です"));
    shot("board_family.png");
    // Together with the wait above this makes 3.3 seconds, after which the comment has gone by
    // itself.
    player->wait(3.2);
    EXPECT_FALSE(seesText(player->look(), "マスで人生の岐路です"));
}

TEST_F(BoardPlay, ASquaresAnswerThatFailsOffersOnlyTheWayBackToTheTitle) {
    VQGameLayer* board = showBoard();
    struct Case {
        std::string answer;
        bool present;
        std::string text;
    };
    // An answer that arrives but cannot be used, with status NG or with no squares, shows 1006; no
    // answer at all shows 1007.
    for (const Case& c :
         {Case{R"({"status":"NG"})", true, "予期せぬエラーが発生しました。[1006]"},
          Case{R"({"status":"OK","masucount":0,"masu":[]})", true, "予期せぬエラーが発生しました。[1006]"},
          Case{"", false, "予期せぬエラーが発生しました。[1007]"}}) {
        auto object = parseAnswerObject(c.answer);
        // For the last case a null pointer is passed and the result of parsing the empty text is
        // not dereferenced.
        board->getMainMapMasuDataCompleted(c.present ? &*object : nullptr, nullptr);
        player->wait(0.5);
        EXPECT_TRUE(seesText(player->look(), c.text)) << c.answer;
        // The first two cases show the same message, so the old one must be gone before the next
        // case, or it would satisfy the check by itself.
        board->removeAllLayer();
        player->wait(0.5);
    }
    // The board keeps the map it had.
    EXPECT_NE(mapView(), nullptr);
    EXPECT_EQ(board->getMainMap()->getMasuNum(), 300);
}

}  // namespace
}  // namespace mirufo::test

namespace mirufo::test {
namespace {

TEST_F(BoardPlay, ACarOfAColourTheSheetLacksDrivesTheFirstAndItsDriverShowsAtTheNextDrawing) {
    showBoard();
    struct Case {
        int colour, stored;
    };
    // The sheet has colours 1 to 6. The values just outside, 0 and 7, and the negative one become
    // 1, while 3 and 6 are kept.
    for (const Case& c : {Case{0, 1}, Case{-4, 1}, Case{7, 1}, Case{6, 6}, Case{3, 3}}) {
        VQPlayerCar* car = VQPlayerCar::createWithColor(c.colour, "f", nullptr);
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->getColor(), c.stored) << c.colour;
        auto* sprite = car->getChildByTag<engine::Sprite>(VQPlayerCar::kCarSpriteTag);
        EXPECT_EQ(sprite->getContentSize(), (engine::Size{84, 84}));
        EXPECT_EQ(car->getPin(0), 2);
        // The driver is already stored in seat 0, but his pin stays hidden until setting a
        // direction draws the car again.
        EXPECT_FALSE(sprite->getChildByTag(VQPlayerCar::kFirstPinTag)->isVisible());
        car->setPlayerCarDirection(VQGameMapMoveRowUp);
        EXPECT_TRUE(sprite->getChildByTag(VQPlayerCar::kFirstPinTag)->isVisible());
    }
    EXPECT_TRUE(player->look().missing.empty());
}

}  // namespace
}  // namespace mirufo::test
