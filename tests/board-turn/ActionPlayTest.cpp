// The action answer on the board: the screens it opens and in which order, the end of a turn with its one step
// after, the end of a life, the trophies, and the failures.

#include "api/records/VQAvatar.h"
#include "api/records/VQGameKiro.h"
#include "api/records/VQLife.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/scenes/VQStartScene.h"
#include "app/widgets/VQGameWindow.h"
#include "daily/property/VQGamePropertyShopLayer.h"
#include "engine/core/Clock.h"
#include "events/VQGameEventLayer.h"
#include "settlement/VQGameKessanLayer.h"
#include "settlement/VQGameKiroLayer.h"
#include "tests/board-turn/TurnPlay.h"

namespace mirufo::test {
namespace {

// Hands answers straight to the board, without a request or a spin, and reads the result from the
// board's current view and from the shared records.
class ActionPlay : public TurnPlay {
protected:
    // Waits for the hand on the roulette, which shows that the board is ready for a turn. The
    // check is an EXPECT because the ASSERT macros return without a value and cannot stand in a
    // method that returns a pointer.
    VQGameLayer* ready() {
        VQGameLayer* board = showBoard();
        EXPECT_TRUE(waitUntil([board] { return board->getChildByTag(VQGameLayer::kRouletteHandTag) != nullptr; }));
        return board;
    }
    // The parsed answer lives only as long as the call, so whatever the screens need later has to
    // be taken from it before onActionCompleted returns.
    void act(VQGameLayer* board, const std::string& body) {
        auto answer = parse(body);
        board->onActionCompleted(&answer, nullptr);
    }
    // Null both when no view is open and when the open one is of another type, so a test for null
    // also checks which screen came first.
    template <class T>
    T* shown(VQGameLayer* board) const {
        return dynamic_cast<T*>(board->getCurrentView());
    }
};

TEST_F(ActionPlay, EachKindOfAnAnswerQueuesItsScreenInTheFixedOrder) {
    VQGameLayer* board = ready();
    // The crossroads stands before the event in this text, yet the event opens first: the order
    // comes from the board and not from the answer.
    act(board, R"({"status":"OK",
        "kiro":{"default":{"jobid":3,"jobname":"パン屋さん"},"tutorial":0,
                "list":[{"itemid":2,"itemname":"体操服","itemtype":"1","jobid":11,"jobname":"大学"}]},
        "event":{"description":"いいことがあった","money":500}})");
    auto* event = shown<VQGameEventLayer>(board);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->getTag(), VQGameLayer::kActionViewTag);
    EXPECT_EQ(event->getEvent()->getContent(), "いいことがあった");
    EXPECT_EQ(event->getEvent()->getMoney(), 500);
    // The event is already the current view, so only the crossroads is still waiting.
    ASSERT_EQ(board->getQueueCount(), 1);
    // The event closes by itself here, and the crossroads follows it.
    player->wait(1.0 / 60);
    EXPECT_NE(shown<VQGameKiroLayer>(board), nullptr);
    // The default choice is kept apart from the list, which therefore holds one entry and not two.
    ASSERT_NE(g_oKiro.getDefaultItemData(), nullptr);
    EXPECT_EQ(g_oKiro.getDefaultItemData()->getJobName(), "パン屋さん");
    ASSERT_EQ(g_oKiro.getItemData().size(), 1u);
    EXPECT_EQ(g_oKiro.getItemData()[0]->getJobName(), "大学");

    // A kind that is no object opens nothing.
    VQGameLayer::getInstance()->removeAllLayer();
    player->wait(0.5);
    act(board, R"({"status":"OK","event":null,"kessan":5})");
    EXPECT_EQ(board->getCurrentView(), nullptr);

    act(board, R"({"status":"OK","propertyshop":{"list":[
        {"id":1,"name":"小さな家","price":3000,"remain":0},{"id":2,"name":"株","price":10000,"remain":-1}]}})");
    auto* shop = shown<VQGamePropertyShopLayer>(board);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getTag(), VQGameLayer::kActionViewTag);
    VQGameLayer::getInstance()->removeAllLayer();
    player->wait(0.5);

    act(board, R"({"status":"OK","kessan":{"money":12000,"stockmoney":500,"totalmoney":99000,"rank":3}})");
    auto* settlement = shown<VQGameKessanLayer>(board);
    ASSERT_NE(settlement, nullptr);
    // The settlement has a tag of its own, unlike the event and the shop, which share
    // kActionViewTag.
    EXPECT_EQ(settlement->getTag(), VQGameLayer::kKessanViewTag);
    EXPECT_EQ(settlement->getKessan()->getMoney(), 12000);
    EXPECT_EQ(settlement->getKessan()->getStockMoney(), 500);
    // The total is taken as sent and not added up: 12000 and 500 would make 12500.
    EXPECT_EQ(settlement->getKessan()->getTotal(), 99000);
    // The settlement closes by itself here, and the credits roll on the main menu.
    player->wait(0.5);
    EXPECT_NE(VQAvatarLayer::getInstance()->getCurrentView(), nullptr);
}

TEST_F(ActionPlay, AFailedOrBrokenAnswerOffersOnlyTheWayBack) {
    VQGameLayer* board = ready();
    struct Case {
        std::string body;
        std::string shown;
    };
    // A nextaction that is a number and one that is absent count alike as a broken answer and give
    // 1002. No answer at all, passed as null further down, gives 1003.
    for (const Case& c : {Case{R"({"status":"NG","nextaction":1})", "予期せぬエラーが発生しました。[1002]"},
                          Case{R"({"status":"NG"})", "予期せぬエラーが発生しました。[1002]"}}) {
        act(board, c.body);
        ASSERT_TRUE(waitUntil([&] { return readsText(c.shown); })) << c.body;
        EXPECT_NE(dynamic_cast<VQGameWindow*>(board->getCurrentView())->getButton(VQGameLayer::kActionErrorOkTag),
                  nullptr);
        board->removeAllLayer();
        player->wait(0.5);
    }
    board->onActionCompleted(nullptr, nullptr);
    EXPECT_TRUE(waitUntil([&] { return readsText("予期せぬエラーが発生しました。[1003]"); }));
    board->removeAllLayer();
    player->wait(0.5);
    // Another status, or another next action, does nothing.
    act(board, R"({"status":"WAIT"})");
    // Here nextaction is a text, only not a known one, and is passed over; the number 1 above
    // ended in an error.
    act(board, R"({"status":"NG","nextaction":"OnSomethingElse"})");
    EXPECT_EQ(board->getCurrentView(), nullptr);
}

TEST_F(ActionPlay, TheEndOfATurnTakesTheRecordsAndRunsOneStepAfter) {
    VQGameLayer* board = ready();
    answer("/getTrophy.api", R"({"status":"OK","trophy":[{"id":1,"name":"A","description":"a"},
        {"id":2,"name":"B","description":"b"},{"id":3,"name":"C","description":"c"}]})");
    board->stopRouletteClickAnimation();
    VQAvatarLayer* menu = VQAvatarLayer::getInstance();
    // Counts the popups still queued plus the one on screen, so the sum is the same whether or not
    // the first has already opened.
    const auto popups = [menu] { return menu->getQueueCount() + (menu->getCurrentView() ? 1 : 0); };
    // The menu may hold popups already, so the trophies are measured as a difference.
    const int before = popups();
    act(board, R"({"status":"NG","nextaction":"OnRoulette",
        "avatar":{"nickname":"ななこ","coin":77,"point":12,"loveticket":5,"itemid":2,"fitemid":102},
        "life":{"sex":"f","chiryoku":150,"money":-30,"masu":12,"job":"パン屋さん","roulette":7,"remain":100,
                "nextdeme":3,"ltopen":1,"ltremain":3600}})");
    EXPECT_EQ(text(VQGameLayer::kNickNameTag), "ななこ");
    EXPECT_EQ(text(VQGameLayer::kCoinTag), "77");
    // The life holds its stats to 99.
    EXPECT_TRUE(readsText("99"));
    // The life was sent with -30, and the board shows a debt as 0.
    EXPECT_EQ(text(VQGameLayer::kMoneyTag), "0");
    EXPECT_EQ(text(VQGameLayer::kJobNameTag), "パン屋さん");
    EXPECT_EQ(text(VQGameLayer::kMasuCounterTag), "12 / 299マス");
    // The counter shows the field roulette, 7, and not remain, which is 100 in the same answer.
    EXPECT_EQ(text(VQGameLayer::kRemainCountTag), "7");
    // The 3600 seconds sent are kept as a point in time, now plus 3600. The check allows one
    // second less because the clock may move on between the answer and this line.
    EXPECT_GE(VQLife::getInstance()->getLtRemain(), engine::clock::now() + 3599);
    EXPECT_TRUE(seesPicture("menu_game_roulette_ticket3.png"));
    EXPECT_TRUE(seesPicture("main_btn_lovetime.png"));
    EXPECT_NE(child(VQGameLayer::kRouletteHandTag), nullptr);
    // The trophies come one after another on the main menu.
    ASSERT_TRUE(waitUntil([&] { return asked["/getTrophy.api"] == 1; }));
    player->wait(0.2);
    EXPECT_EQ(popups(), before + 3);
}

// Goes through the steps by rank: the gacha tutorial, then a waiting warp, then the new day, and
// last the trophies. Only one of them runs after a turn.
TEST_F(ActionPlay, TheStepAfterATurnIsTheFirstThatIsDue) {
    VQGameLayer* board = ready();
    answer("/getTrophy.api", R"({"status":"OK","trophy":[]})");
    engine::Settings* settings = engine::Settings::getInstance();

    // A new day, with no message of its own.
    act(board, R"({"status":"NG","nextaction":"OnRoulette","life":{"relogin":1,"reloginmessage":""}})");
    EXPECT_TRUE(waitUntil([&] { return readsText("日付が変わりました。"); }));
    // The new day used up the one step, so the trophies were not asked for.
    EXPECT_EQ(asked["/getTrophy.api"], 0);
    board->removeAllLayer();
    player->wait(0.5);

    // A warp waits first, even on a new day.
    board->setWarp(true);
    act(board, R"({"status":"NG","nextaction":"OnRoulette","life":{"relogin":1,"masu":20}})");
    // Starting the warp takes the flag back, so it runs once.
    EXPECT_FALSE(board->getWarp());
    // The window for the new day would need a moment to appear, so its absence is checked only
    // after a wait.
    player->wait(0.5);
    EXPECT_FALSE(readsText("日付が変わりました。"));

    // The gacha tutorial comes before everything while it is due, and the warp waits for a later turn.
    settings->setBool("tutorial_gacha", false);
    board->setWarp(true);
    act(board, R"({"status":"NG","nextaction":"OnRoulette"})");
    EXPECT_TRUE(board->getWarp());
    EXPECT_EQ(asked["/getTrophy.api"], 0);
    // With the tutorial done, the warp withdrawn and relogin sent as 0, after the 1 of the answer
    // before, nothing stands ahead of the trophies.
    settings->setBool("tutorial_gacha", true);
    board->setWarp(false);
    act(board, R"({"status":"NG","nextaction":"OnRoulette","life":{"relogin":0}})");
    EXPECT_TRUE(waitUntil([&] { return asked["/getTrophy.api"] == 1; }));
}

TEST_F(ActionPlay, AnEndedLifeLeavesForTheStartOfTheNext) {
    VQGameLayer* board = ready();
    act(board, R"({"status":"NG","nextaction":"OnStartSelection"})");
    player->wait(0.1);
    // The scene does not change at once: after a tenth of a second the board is still there, and
    // the start scene has to follow within the limit of the next wait.
    EXPECT_EQ(engine::Director::shared().getRunningScene()->getChildByTag(VQStartScene::kTag), nullptr);
    EXPECT_TRUE(
        waitUntil([] { return engine::Director::shared().getRunningScene()->getChildByTag(VQStartScene::kTag); }, 2));
}

}  // namespace
}  // namespace mirufo::test
