// One turn on the board through real taps and flings: the wheel, the move, the pay day, the action chain, and the
// failures that lead back to the title.

#include "api/records/JsonReader.h"
#include "api/records/VQGameEvent.h"
#include "api/records/VQGameLoginEventManager.h"
#include "api/records/VQLife.h"
#include "api/records/VQRoulette.h"
#include "app/scenes/VQTitleScene.h"
#include "app/widgets/VQGameWindow.h"
#include "board/VQGameMap.h"
#include "events/VQGameEventLayer.h"
#include "tests/board-turn/TurnPlay.h"

namespace mirufo::test {
namespace {

/// The first square of that code from `from` on, on the main board.
int squareOf(const std::string& code, int from = 1) {
    VQGameMap* map = VQGameLayer::getInstance()->getMainMap();
    for (int i = from; i < map->getMasuNum(); ++i) {
        if (map->getMasuDataAtIndex(i) == code) return i;
    }
    return -1;
}

bool handShows() {
    return VQGameLayer::getInstance()->getChildByTag(VQGameLayer::kRouletteHandTag) != nullptr;
}

TEST_F(TurnPlay, AFlungWheelMovesTheCarByTheServersSquaresAndTheTurnEndsWithTheHandBack) {
    VQGameLayer* board = showBoard();
    ASSERT_TRUE(waitUntil(handShows));
    EXPECT_EQ(text(VQGameLayer::kMasuCounterTag), "0 / 299マス");
    EXPECT_EQ(text(VQGameLayer::kRemainCountTag), "10");
    ASSERT_TRUE(player->press("menu_game_roulette.png"));
    player->wait(0.2);
    ASSERT_NE(wheel(), nullptr);
    EXPECT_FALSE(handShows());
    shot("board_wheel.png");
    // The wheel shows already: no second one comes.
    VQRouletteLayer* first = wheel();
    board->showRoulette();
    EXPECT_EQ(board->getQueueCount(), 0);
    EXPECT_EQ(wheel(), first);

    fling();
    // The event of the square where the car stops is closed as it shows.
    ASSERT_TRUE(waitUntil(
        [&] {
            if (auto* event = dynamic_cast<VQGameEventLayer*>(board->getCurrentView())) event->end();
            return !wheel() && handShows();
        },
        30));
    const int moved = g_oRoulette.getMovedMasuCount();
    EXPECT_GE(moved, 1);
    EXPECT_LE(moved, 10);
    EXPECT_EQ(VQLife::getInstance()->getMasu(), moved);
    EXPECT_EQ(mapView()->getCurrentMasu(), moved);
    EXPECT_EQ(text(VQGameLayer::kMasuCounterTag), std::to_string(moved) + " / 299マス");
    // The turn's end brought the life again: one spin fewer.
    EXPECT_EQ(text(VQGameLayer::kRemainCountTag), "9");
    EXPECT_EQ(engine::Settings::getInstance()->getInt("roulette_count"), 1);
    EXPECT_FALSE(engine::Settings::getInstance()->has("tutorial_gacha"));
    shot("turn_after_move.png");
}

TEST_F(TurnPlay, TheWheelsBackButtonClosesItWithoutASpin) {
    showBoard();
    ASSERT_TRUE(waitUntil(handShows));
    answer("/onRoulette.api", R"({"status":"OK","action":{"deme":3,"movedmasucount":3}})");
    ASSERT_TRUE(player->press("menu_game_roulette.png"));
    player->wait(0.2);
    ASSERT_TRUE(player->press("menu_game_roulette_back.png"));
    player->wait(0.5);
    EXPECT_EQ(wheel(), nullptr);
    EXPECT_TRUE(handShows());
    EXPECT_EQ(asked["/onRoulette.api"], 0);
    EXPECT_EQ(VQLife::getInstance()->getMasu(), 0);
}

TEST_F(TurnPlay, ARouletteFailureStopsTheWheelAndItsOkButtonGoesBackToTheTitle) {
    struct Case {
        int status;
        std::string body;
        std::string shown;
    };
    for (const Case& c : {Case{200, R"({"status":"NG"})", "予期せぬエラーが発生しました。[1000]"},
                          Case{200, R"({"status":"MAYBE"})", "予期せぬエラーが発生しました。[1000]"},
                          Case{500, "", "Error(100500:500:100)"}}) {
        SCOPED_TRACE(c.shown);
        VQGameLayer* board = showBoard();
        ASSERT_TRUE(waitUntil(handShows));
        answer("/onRoulette.api", c.body, c.status);
        ASSERT_TRUE(player->press("menu_game_roulette.png"));
        player->wait(0.2);
        fling();
        ASSERT_TRUE(waitUntil([&] { return readsText(c.shown); }));
        player->wait(0.5);
        EXPECT_EQ(wheel(), nullptr);
        EXPECT_EQ(VQLife::getInstance()->getMasu(), 0);
        ASSERT_TRUE(player->press("propose_btn_ok.png"));
        ASSERT_TRUE(
            waitUntil([] { return engine::Director::shared().getRunningScene()->getChildByTag(VQTitleScene::kTag); }));
        EXPECT_EQ(board->getParent(), nullptr);
        VQGameLayer::resetInstance();
    }
}

TEST_F(TurnPlay, APayDayWaitsOnlyForAWindowAndOpensOneAMove) {
    VQGameLayer* board = showBoard();
    ASSERT_TRUE(waitUntil(handShows));
    VQGameMapLayer* view = mapView();
    const int payDay = squareOf("$");
    ASSERT_GT(payDay, 0);
    engine::Node* mapNode = view->getChildByTag(VQGameMapLayer::kMapNodeTag);
    const auto step = [&] {
        board->mapLayerWillStartMovePlayerCar(view);
        mapNode->resumeSchedulerAndActions();
        board->mapLayerDidStepPlayerCar(view, payDay);
    };
    const auto window = [&]() -> VQGameEvent* {
        auto* screen = dynamic_cast<VQGameEventLayer*>(board->getLayerWithTag(VQGameLayer::kKyuyoViewTag));
        return screen ? screen->getEvent() : nullptr;
    };

    // Money paid: the pay day's picture with the money, and the car waits.
    g_oRoulette.setRouletteResult(JsonReader(nullptr));
    g_oRoulette.setKyuyoCount(1);
    g_oRoulette.setGot(2500);
    g_oRoulette.setKyuyo(2000);
    step();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->getImageID(), 10);
    EXPECT_EQ(window()->getMoney(), 2500);
    EXPECT_EQ(window()->getType(), VQGameEventTypeKyuyo);
    EXPECT_TRUE(mapNode->isPaused());
    player->wait(1);
    shot("payday.png");
    // A second pay day of the same move opens nothing.
    board->mapLayerDidStepPlayerCar(view, payDay);
    EXPECT_EQ(board->getQueueCount(), 0);
    // The window closes: the car goes on.
    const auto close = [&] {
        if (auto* screen = dynamic_cast<VQGameEventLayer*>(board->getLayerWithTag(VQGameLayer::kKyuyoViewTag))) {
            screen->end();
        }
        player->wait(0.2);
    };
    close();
    EXPECT_EQ(window(), nullptr);
    EXPECT_FALSE(mapNode->isPaused());

    // A salary that paid nothing opens no window, and the car does not wait.
    g_oRoulette.setGot(0);
    step();
    EXPECT_EQ(window(), nullptr);
    EXPECT_FALSE(mapNode->isPaused());
    // No pay day counted: nothing either.
    g_oRoulette.setKyuyoCount(0);
    step();
    EXPECT_EQ(window(), nullptr);
    EXPECT_FALSE(mapNode->isPaused());
    // No salary at all: the window without money, with words only for a grown-up.
    g_oRoulette.setKyuyoCount(1);
    g_oRoulette.setKyuyo(0);
    for (const int stage : {0, 2}) {
        VQLife::getInstance()->setKukanID(stage);
        step();
        ASSERT_NE(window(), nullptr);
        EXPECT_EQ(window()->getImageID(), 11);
        EXPECT_EQ(window()->getContent().empty(), stage == 0);
        player->wait(1);
        shot("payday_none" + std::to_string(stage) + ".png");
        close();
    }
}

TEST_F(TurnPlay, TheStartChainEndsOnceAfterTheLastLoginEvent) {
    answer("/onAction.api", R"({"status":"NG","nextaction":"OnRoulette"})");
    answer("/getTelop.api", R"({"status":"OK","telop":[]})");
    const auto login = parse(R"({"event":[{"description":"ひとつめ"},{"description":"ふたつめ"}]})");
    VQGameLoginEventManager::getInstance()->fill(JsonReader(&login));
    VQGameLayer* board = showBoard();
    // Each login event is closed as it shows.
    for (int i = 0; i < 2; ++i) {
        if (auto* event = dynamic_cast<VQGameEventLayer*>(board->getCurrentView())) event->end();
        player->wait(0.2);
    }
    player->wait(2);
    EXPECT_EQ(asked["/onAction.api"], 1);
    EXPECT_EQ(asked["/getTelop.api"], 1);
    player->wait(30);
    EXPECT_EQ(asked["/getTelop.api"], 2);
    EXPECT_EQ(asked["/onAction.api"], 1);
}

}  // namespace
}  // namespace mirufo::test
