// The event screen on the board: plain events, choices, wheels, the pay day and the windows after the result,
// played through real taps, with the outcome from the server or from the test.

#include <gtest/gtest.h>

#include <limits>

#include "api/records/VQAvatar.h"
#include "api/records/VQFriends.h"
#include "api/records/VQLife.h"
#include "api/records/VQRoulette.h"
#include "app/widgets/VQGameWindow.h"
#include "app/widgets/VQRouletteLayer.h"
#include "events/VQGameEventLayer.h"
#include "tests/events/play/ScreenPlay.h"

namespace mirufo::test {
namespace {

// Turns JSON text into an event, shows its screen on the board and reads back what its current
// window says. Each test then taps its way through and compares the windows, the player's life and
// the number of requests made.
class EventScreen : public ScreenPlay {
protected:
    /// The screen is the test's to hold: it may leave the board before the test looks at it.
    engine::Ref<VQGameEventLayer> play(VQGameEvent* event) { return show(VQGameEventLayer::createWithEvent(event)); }

    // Builds an event from JSON. The type is worked out from the fields, so calcType has to follow
    // the reading. The reader points into the local object, which lives until this function
    // returns.
    static VQGameEvent* eventFrom(const std::string& json, VQGameEventTiming timing = VQGameEventTimingBoard) {
        auto object = parse(json);
        VQGameEvent* event = VQGameEvent::create();
        event->setWithPicoValue(JsonReader(&object));
        event->calcType();
        event->setTiming(timing);
        return event;
    }

    // Gives "(none)" when there is no window or it has no text label, so a wrong state shows up as
    // a failed comparison and not as a crash.
    std::string windowText(VQGameEventLayer* screen) const {
        VQGameWindow* window = screen->getCurrentWindow();
        auto* label =
            window ? window->getContentView()->getChildByTag<engine::Label>(VQGameWindow::kContentTag) : nullptr;
        return label ? label->getString() : "(none)";
    }
};

TEST_F(EventScreen, APlainEventShowsItsChangesAndTheyReachTheLifeWhenItCloses) {
    VQLife* life = VQLife::getInstance();
    const int intelligence = life->getChiryoku();
    const std::int64_t money = life->getMoney();
    engine::Ref<VQGameEventLayer> screen = play(eventFrom(R"({"description":"図書館で勉強した。","imageid":3,
        "chiryoku":3,"money":5000,"coin":30,"poster":{"date":"2024/5/1","nickname":"はな"}})"));
    // The changes follow the description on a new line, each with its own sentence. The 30 coins
    // are not among them; the pictures checked next stand for them.
    EXPECT_EQ(windowText(screen), "図書館で勉強した。\n知力が3アップ！お金を$5,000手に入れた！");
    EXPECT_TRUE(seesPicture("event3.png"));
    // A coin reward: the gain's banner and its sparkles.
    EXPECT_TRUE(seesPicture("item_coin2.png"));
    EXPECT_TRUE(seesPicture("event_plus.png"));
    EXPECT_TRUE(readsText("2024/5/1 投稿者:はな"));
    shot("event_plain.png");
    // The card of the idea's poster opens the poster's popup on the main menu, and its closing takes it away.
    ASSERT_TRUE(player->press("common_game_event_post.png"));
    player->wait(0.1);
    auto* popup = dynamic_cast<VQFriendAddDetailGameLayer*>(VQAvatarLayer::getInstance()->getCurrentView());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPlayer()->getNickName(), "はな");
    // Calls the screen's own close handler instead of tapping, with the popup that the card
    // opened.
    screen->friendAddDetailGameOnClose(popup);
    player->wait(0.1);
    EXPECT_EQ(rewardPopups(), 0);
    // Nothing has changed before the window is closed.
    EXPECT_EQ(life->getChiryoku(), intelligence);
    ASSERT_TRUE(player->press("common_game_btn_close.png"));
    player->wait(0.3);
    EXPECT_FALSE(onBoard(screen));
    EXPECT_EQ(life->getChiryoku(), intelligence + 3);
    EXPECT_EQ(life->getMoney(), money + 5000);
    // The coins are the account's once the server says so; the popup tells of them now.
    EXPECT_EQ(rewardPopups(), 1);
}

TEST_F(EventScreen, ChangesAsLargeAsTheirNumbersHoldSaturateTheLifeInsteadOfWrappingRound) {
    // Only 10 is left below the largest amount, and three sons are there already, so even a gain
    // cut down to its type's range would overflow when added. Both the reading and the adding have
    // to saturate. Abilities stop at 0 and 99.
    VQLife* life = VQLife::getInstance();
    life->setMoney(std::numeric_limits<std::int64_t>::max() - 10);
    life->setSon(3);
    engine::Ref<VQGameEventLayer> screen = play(eventFrom(R"({"description":"宝くじ","imageid":3,
        "chiryoku":1e300,"tairyoku":-1e300,"miryoku":1e300,"money":1e300,"childrenm":1e300,"childrenf":-1e300})"));
    ASSERT_TRUE(player->press("common_game_btn_close.png"));
    player->wait(0.3);
    EXPECT_FALSE(onBoard(screen));
    EXPECT_EQ(life->getChiryoku(), 99);
    EXPECT_EQ(life->getTairyoku(), 0);
    EXPECT_EQ(life->getMiryoku(), 99);
    EXPECT_EQ(life->getMoney(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(life->getSon(), std::numeric_limits<int>::max());
}

TEST_F(EventScreen, SoldAssetsNotesAndABuriedItemFollowInTheirOrderAndTheMoneyIsTheServers) {
    // 3000 less 50000 would be -47000. The event's lifemoney of 0 is the balance after sales and
    // notes, and that is what the life must hold at the end.
    VQLife::getInstance()->setMoney(3000);
    engine::Ref<VQGameEventLayer> screen = play(eventFrom(R"({"description":"事故にあった。","imageid":2,"money":-50000,
        "lifemoney":0,"notecount":2,"soldpropertynames":"家,株","abandonitemid":202,"abandonitemname":"栄養ドリンク"})"));
    const std::vector<std::string> expected = {
        "お金が足りないので持っている資産を３割の価格で売りました。",
        "お金が足りないので約束手形を2枚発行しました。",
        "アイテムボックスがいっぱいなので、栄養ドリンクは埋めた。",
    };
    const char* shots[] = {"event_sold.png", "event_notes.png", "event_buried.png"};
    // Each tap closes one window and brings the next: the first leaves the event's own text, and
    // the one after the loop closes the last notice and with it the screen.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The body of each window goes on as its close button does.
        player->tap({240, 200});
        player->wait(0.2);
        EXPECT_EQ(windowText(screen), expected[i]);
        shot(shots[i]);
    }
    player->tap({240, 200});
    player->wait(0.3);
    EXPECT_FALSE(onBoard(screen));
    EXPECT_EQ(VQLife::getInstance()->getMoney(), 0);
}

TEST_F(EventScreen, AChoiceAsksAOrBAndTheServersOutcomeIsShownAboveItsChanges) {
    // The outcome carries a choiceA of its own. It must not make the result ask again, nor replace
    // the text and choices of the event that was played.
    answer("/onEventSelection.api", R"({"status":"OK","action":{"description":"右の道で友だちに会った。",
        "miryoku":2,"choiceA":"ちがう","imageid":4}})");
    // A plain pointer is enough, as the screen stays on the board until the test ends.
    VQGameEventLayer* screen =
        play(eventFrom(R"({"description":"分かれ道だ。","imageid":20,"choiceA":"右","choiceB":"左"})"));
    EXPECT_EQ(windowText(screen), "分かれ道だ。");
    EXPECT_TRUE(seesPicture("event.png"));
    shot("event_choice.png");
    player->tap({240, 200});
    player->wait(0.2);
    EXPECT_EQ(windowText(screen), "A：右\nB：左");
    shot("event_choice_answer.png");
    // The answer window's body leads nowhere.
    player->tap({240, 200});
    player->wait(0.2);
    EXPECT_EQ(asked["/onEventSelection.api"], 0);
    ASSERT_TRUE(player->press("common_avatar_btn_a.png"));
    player->wait(0.3);
    EXPECT_EQ(asked["/onEventSelection.api"], 1);
    EXPECT_EQ(windowText(screen), "右の道で友だちに会った。\n魅力が2アップ！");
    // The result is shown from the server's action, while the event itself keeps its question and
    // its first choice.
    EXPECT_EQ(screen->getEvent()->getContent(), "分かれ道だ。");
    EXPECT_EQ(screen->getEvent()->getSelectItem1(), "右");
    shot("event_choice_result.png");
}

TEST_F(EventScreen, ARefusedOrFailedSelectionOffersTheWayBackToTheTitle) {
    // Two ways to fail: a proper reply that refuses, and a server error whose body is not JSON.
    // Each has its own notice, and the second one names the status 500.
    for (const auto& [body, status] :
         {std::pair{std::string(R"({"status":"NG"})"), 200}, std::pair{std::string("broken"), 500}}) {
        answer("/onEventSelection.api", body, status);
        engine::Ref<VQGameEventLayer> screen = play(eventFrom(R"({"description":"?","choiceA":"A","choiceB":"B"})"));
        player->tap({240, 200});
        player->wait(0.2);
        ASSERT_TRUE(player->press("common_avatar_btn_b.png"));
        player->wait(0.3);
        EXPECT_TRUE(readsText(status == 200 ? "予期せぬエラーが発生しました。" : "Error(100701:500:100)"));
        EXPECT_TRUE(screen->getChildByTag(VQGameEventLayer::kSelectionErrorTag));
        // Nothing but the notice is left to tap.
        EXPECT_EQ(screen->getCurrentWindow(), nullptr);
        EXPECT_FALSE(seesPicture("common_avatar_btn_a.png"));
        if (status == 200) shot("event_selection_error.png");
        // Clears the failed screen away, so that the next round and its picture checks start from
        // an empty board.
        board->removeAllLayer();
        player->wait(0.3);
    }
    // The answer set in the last round, the broken one with status 500, still holds, so this
    // selection fails as well and brings up the notice with its OK button.
    engine::Ref<VQGameEventLayer> screen = play(eventFrom(R"({"description":"?","choiceA":"A","choiceB":"B"})"));
    player->tap({240, 200});
    player->wait(0.2);
    player->press("common_avatar_btn_a.png");
    player->wait(0.3);
    ASSERT_TRUE(player->press("propose_btn_ok.png"));
    // The board leaves the scene, and the title logs in again.
    EXPECT_TRUE(waitUntil([this] { return atTheTitle(); }));
}

TEST_F(EventScreen, ARouletteStopsOnItsNumberAndThenAsksForTheOutcome) {
    answer("/onEventSelection.api", R"({"status":"OK","action":{"description":"3等が当たった！","money":3000}})");
    engine::Ref<VQGameEventLayer> screen = play(eventFrom(R"({"description":"くじびき","imageid":21,"roulette":7})"));
    // The line break after the description has nothing behind it, since the changes are not known
    // until the wheel has stopped.
    EXPECT_EQ(windowText(screen), "くじびき\n");
    shot("event_roulette.png");
    ASSERT_TRUE(player->press("common_game_btn_next.png"));
    player->wait(0.2);
    shot("event_roulette_wheel.png");
    auto* wheel = screen->getCurrentWindow()->getChildByTag<VQRouletteLayer>(VQGameEventLayer::kWheelTag);
    ASSERT_NE(wheel, nullptr);
    // The number is fixed by the event before the wheel is spun; the fling sets it going but does
    // not decide the result.
    EXPECT_EQ(wheel->getDeme(), 7);
    EXPECT_EQ(asked["/onEventSelection.api"], 0);
    fling();
    // The request is the sign that the wheel has come to rest, so the test waits for it, with a
    // generous limit, instead of for a fixed time.
    ASSERT_TRUE(waitUntil([&] { return asked["/onEventSelection.api"] == 1; }, 30));
    player->wait(0.3);
    EXPECT_EQ(windowText(screen), "3等が当たった！\nお金を$3,000手に入れた！");
    shot("event_roulette_result.png");
}

TEST_F(EventScreen, ALoginPointRouletteTellsItsPointsWithoutAskingTheServer) {
    // A trap: were the server asked after all, this refusal would put up the error notice in place
    // of the points.
    answer("/onEventSelection.api", R"({"status":"NG"})");
    engine::Ref<VQGameEventLayer> screen =
        play(eventFrom(R"({"description":"ボーナス","roulette":5,"point":25})", VQGameEventTimingLogin));
    EXPECT_TRUE(readsText("5"));
    EXPECT_TRUE(seesPicture("pointbouns.png"));
    shot("event_point_roulette.png");
    player->tap({240, 200});
    player->wait(0.2);
    fling();
    // Waits for the start of the text, as the length of the spin is not fixed, and compares the
    // whole text afterwards. A roll of 5 at 5 points each makes the event's 25.
    ASSERT_TRUE(waitUntil([&] { return windowText(screen).starts_with("ルーレット"); }, 30));
    EXPECT_EQ(windowText(screen), "ルーレットの出た目×5ポイントをゲット！\n25ポイント手に入れた！\n");
    EXPECT_EQ(asked["/onEventSelection.api"], 0);
    EXPECT_TRUE(seesPicture("pointbouns.png"));
    shot("event_login_points.png");
}

TEST_F(EventScreen, ALoginEventWearsTheLoginBannerAndItsAnswerWindowNoFigure) {
    engine::Ref<VQGameEventLayer> plain =
        play(eventFrom(R"({"description":"ログインありがとう！","imageid":1,"money":1000})", VQGameEventTimingLogin));
    EXPECT_TRUE(seesPicture("login_bonus.png"));
    EXPECT_FALSE(seesPicture("event_plus.png"));
    shot("event_login.png");
    // The first screen has to go before the second is shown, or its banner could satisfy the check
    // meant for the second.
    board->removeAllLayer();
    player->wait(0.3);
    engine::Ref<VQGameEventLayer> choice =
        play(eventFrom(R"({"description":"どっちにする？","choiceA":"朝","choiceB":"夜"})", VQGameEventTimingLogin));
    EXPECT_TRUE(seesPicture("login_bonus.png"));
    EXPECT_FALSE(seesPicture("event.png"));
    player->tap({240, 200});
    player->wait(0.2);
    EXPECT_EQ(windowText(choice), "A：朝\nB：夜");
    EXPECT_FALSE(seesPicture("window_avatar.png"));
    shot("event_login_choice_answer.png");
}

TEST_F(EventScreen, APayDayShowsItsTableAndPaysWhenItOpensNotAgainWhenItCloses) {
    // The table takes its figures from this global, not from the event, so they are set before the
    // screen is built. They agree with the event: 11000 and 1000 for the child make the 12000
    // paid. Sums of zero are shown as なし.
    g_oRoulette.setGot(12000);
    g_oRoulette.setKyuyo(10000);
    g_oRoulette.setGotKyuyo(11000);
    g_oRoulette.setBonus(0);
    g_oRoulette.setGotMarriageKyuyo(0);
    g_oRoulette.setGotChildKyuyo(1000);
    VQLife* life = VQLife::getInstance();
    life->setKukanID(2);
    const std::int64_t money = life->getMoney();
    // Put together by hand without calcType, so the type that makes it a pay day is set directly.
    VQGameEvent* payDay = VQGameEvent::create();
    payDay->setImageID(10);
    payDay->setMoney(12000);
    payDay->setType(VQGameEventTypeKyuyo);
    engine::Ref<VQGameEventLayer> screen = play(payDay);
    // Unlike a plain event, which changes the life on closing, this one has paid by the time its
    // window is up. The same sum is expected after closing; a second payment would show as 24000
    // more.
    EXPECT_EQ(life->getMoney(), money + 12000);
    for (const char* text : {"$10,000", "$1,000", "なし"}) EXPECT_TRUE(readsText(text)) << text;
    EXPECT_TRUE(seesPicture("payday_line.png"));
    shot("event_pay_day.png");
    ASSERT_TRUE(player->press("common_game_btn_close.png"));
    player->wait(0.3);
    EXPECT_FALSE(onBoard(screen));
    EXPECT_EQ(life->getMoney(), money + 12000);
}

TEST_F(EventScreen, ALossPopsNoRewardButAGainDoes) {
    VQAvatar::getInstance()->setCoin(50);
    // Two losses and one gain, so a popup for each change would count three.
    engine::Ref<VQGameEventLayer> screen =
        play(eventFrom(R"({"description":"落とした","coin":-5,"point":-3,"loveticket":2})"));
    shot("event_love_tickets.png");
    ASSERT_TRUE(player->press("common_game_btn_close.png"));
    player->wait(0.3);
    EXPECT_FALSE(onBoard(screen));
    // Only the tickets, which came, pop up.
    EXPECT_EQ(rewardPopups(), 1);
    // The loss of 5 coins is not taken off here either, so the balance stays at 50.
    EXPECT_EQ(VQAvatar::getInstance()->getCoin(), 50);
}

}  // namespace
}  // namespace mirufo::test
