// LOVE time on the board, the full-screen animations and the news ticker, in the real game.

#include <cmath>

#include "api/records/VQLife.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/widgets/VQAvatarTalkLayer.h"
#include "app/widgets/VQManualLayer.h"
#include "board/VQGameTelop.h"
#include "board/VQGameTelopLayer.h"
#include "engine/anim/SuperAnimNode.h"
#include "engine/core/Clock.h"
#include "tests/board-turn/TurnPlay.h"

namespace mirufo::test {
namespace {

class LoveTimePlay : public TurnPlay {
protected:
    VQGameLayer* ready() {
        VQGameLayer* board = showBoard();
        EXPECT_TRUE(waitUntil([board] { return board->getChildByTag(VQGameLayer::kRouletteHandTag) != nullptr; }));
        return board;
    }
    /// The section that the animation view on the board plays now; empty without one.
    static std::string playing(KelKit::KELView* view) {
        auto* node = view ? view->getChildByTag<SuperAnim::SuperAnimNode>(VQGameLayer::kAnimNodeTag) : nullptr;
        return node && node->IsPlaying() && !node->IsPause() ? node->GetCurSectionName() : "";
    }
    KelKit::KELButtonView* loveTimeButton() const {
        return child(VQGameLayer::kDashboardTag)->getChildByTag<KelKit::KELButtonView>(VQGameLayer::kLoveTimeButtonTag);
    }
};

TEST_F(LoveTimePlay, LoveTimeOpeningLightsTheButtonPlaysItsOpeningOnceAndItsClosingIsSaid) {
    VQGameLayer* board = ready();
    VQLife* life = VQLife::getInstance();
    life->setLtOpen(false);
    life->setLtRemain(engine::clock::now() + 100);
    answer("/chkLoveTime.api", R"({"status":"OK","ltremain":3600})");
    board->schedule<&VQGameLayer::sc_checkLoveTime>(1);
    player->wait(3);
    // The deadline lies ahead: nobody asks.
    EXPECT_EQ(asked["/chkLoveTime.api"], 0);

    life->setLtRemain(engine::clock::now() - 1);
    ASSERT_TRUE(waitUntil([&] { return asked["/chkLoveTime.api"] > 0; }, 2));
    player->wait(0.2);
    EXPECT_TRUE(life->getLtOpen());
    EXPECT_EQ(std::any_cast<int>(loveTimeButton()->getUserObject()), 1);
    EXPECT_TRUE(seesPicture("main_btn_lovetime.png"));
    EXPECT_EQ(playing(board->getCurrentView()), "lovetime_start");
    player->wait(0.8);
    shot("lovetime_start.png");
    // The view keeps every touch from the board while it plays.
    player->tap({33, 20});
    player->wait(0.1);
    EXPECT_EQ(board->getLayerWithTag(VQGameLayer::kRouletteViewTag), nullptr);

    ASSERT_TRUE(waitUntil([&] { return board->getCurrentView() == nullptr; }, 6));
    EXPECT_TRUE(VQManualLayer::getInstance()->isShowing());
    EXPECT_TRUE(engine::Settings::getInstance()->getBool("manual_lovetime1"));
    VQManualLayer::getInstance()->hide();
    // The balloon tells of LOVE time once the talk it showed has gone.
    EXPECT_TRUE(waitUntil([&] { return seesPicture("lovetime_info.png"); }, 12));

    // Open already: only the deadline moves.
    life->setLtRemain(engine::clock::now() - 1);
    const int asks = asked["/chkLoveTime.api"];
    ASSERT_TRUE(waitUntil([&] { return asked["/chkLoveTime.api"] > asks; }, 2));
    player->wait(0.2);
    EXPECT_EQ(board->getCurrentView(), nullptr);
    EXPECT_GT(life->getLtRemain(), engine::clock::now() + 3000);

    answer("/chkLoveTime.api", R"({"status":"NG","ltremain":600})");
    life->setLtRemain(engine::clock::now() - 1);
    ASSERT_TRUE(waitUntil([&] { return !life->getLtOpen(); }, 3));
    EXPECT_EQ(std::any_cast<int>(loveTimeButton()->getUserObject()), 0);
    player->wait(0.5);
    EXPECT_TRUE(readsText("LOVEタイムが終了したよ！"));
}

/// A new player's board while LOVE time is shut, with nothing to show at the start of play, so that a tap on the
/// balloon is the first touch the board ever gets.
class LoveTimeShut : public LoveTimePlay {
protected:
    void routeAnswers() override {
        // 05:50:20 of the server's day, in the ten minutes between two LOVE times; the check keeps it shut after.
        engine::clock::simulate(std::floor(engine::clock::preciseNow() / 86400) * 86400 + (5 * 60 + 50) * 60 + 20);
        answer("/chkLoveTime.api", R"({"status":"NG","ltremain":3600})");
    }
    bool talking() const { return !child<VQAvatarTalkLayer>(VQGameLayer::kTalkTag)->isIdle(); }
    std::string said() const {
        return child<VQAvatarTalkLayer>(VQGameLayer::kTalkTag)
            ->getChildByTag<engine::Label>(VQAvatarTalkLayer::kText)
            ->getString();
    }
    /// Taps the balloon 3 s into a talk, as a player's finger would: the talk fades out at once.
    void tapBalloonThreeSecondsIn() {
        player->wait(3);
        ASSERT_TRUE(talking());
        ASSERT_TRUE(seesPicture("talk_back.png"));
        player->tap({80, 262});
        player->wait(VQAvatarTalkLayer::kFadeSeconds + 0.05);
        EXPECT_FALSE(talking()) << said();
        EXPECT_FALSE(seesPicture("talk_back.png"));
    }
};

TEST_F(LoveTimeShut, TheFirstHintEndsAtTheFirstTapAndTheBoardHearsTheEndOnceItListens) {
    VQGameLayer* board = showBoard();
    ASSERT_FALSE(VQLife::getInstance()->getLtOpen());
    // The first talk ever is the fixed text, at once; the first hint comes with the talk timer.
    EXPECT_EQ(said(), VQAvatarTalkLayer::sharedListFixed()[0]);
    ASSERT_TRUE(waitUntil([&] { return !talking(); }, 12));
    ASSERT_TRUE(waitUntil([&] { return talking(); }, 300));
    const auto& hints = VQAvatarTalkLayer::sharedListRandom();
    EXPECT_NE(std::find(hints.begin(), hints.end(), said()), hints.end()) << said();
    ASSERT_NO_FATAL_FAILURE(tapBalloonThreeSecondsIn());

    // Told of the end, the board waits its 300 s from there for the next talk.
    board->interruptTalk("ありがとう！");
    player->wait(VQAvatarTalkLayer::kFadeSeconds);
    ASSERT_EQ(said(), "ありがとう！");
    ASSERT_NO_FATAL_FAILURE(tapBalloonThreeSecondsIn());
    EXPECT_FALSE(waitUntil([&] { return talking(); }, 299));
    EXPECT_TRUE(waitUntil([&] { return talking(); }, 2));
}

TEST_F(LoveTimePlay, TheOpeningWaitsForAScreenOfTheMainMenu) {
    VQGameLayer* board = ready();
    VQAvatarLayer::getInstance()->addLayer(KelKit::KELView::create());
    board->showLoveTimeStartAnim();
    EXPECT_TRUE(VQLife::getInstance()->getLtOpenReserve());
    EXPECT_EQ(board->getCurrentView(), nullptr);
    VQAvatarLayer::getInstance()->removeAllLayer();
    player->wait(0.5);
    board->showLoveTimeStartAnim();
    EXPECT_FALSE(VQLife::getInstance()->getLtOpenReserve());
    EXPECT_EQ(playing(board->getCurrentView()), "lovetime_start");
}

TEST_F(LoveTimePlay, ALoveAlertDuringTheOpeningWaitsItsTurnAndBothLeaveTheBoard) {
    VQGameLayer* board = ready();
    board->showLoveTimeStartAnim();
    player->wait(0.5);
    board->startTelop("LOVEタイムだよ", "L");
    ASSERT_TRUE(waitUntil([&] { return playing(board->getCurrentView()) == "lovetime_alert"; }, 6));
    ASSERT_TRUE(waitUntil([&] { return board->getCurrentView() == nullptr; }, 6));
    EXPECT_EQ(board->getQueueCount(), 0);
    // The board takes taps again.
    ASSERT_TRUE(player->press("menu_game_roulette.png"));
    player->wait(0.2);
    EXPECT_NE(board->getLayerWithTag(VQGameLayer::kRouletteViewTag), nullptr);
}

TEST_F(LoveTimePlay, TheTickerRunsItsMessagesOneAfterAnotherAndALoveMessagePlaysTheAlert) {
    answer("/getTelop.api", R"({"status":"OK","telop":[{"type":"f","content":"ともだちがゴールしたよ"},
        {"type":"o","content":""},{"type":"L","content":"LOVEタイムがはじまったよ"}]})");
    VQGameLayer* board = ready();
    auto* ticker = child<VQGameTelopLayer>(VQGameLayer::kTelopTag);
    ASSERT_NE(ticker, nullptr);
    engine::Node* strip = ticker->getChildByTag(VQGameTelopLayer::kStripTag);
    engine::Node* run = strip->getChildByTag(VQGameTelopLayer::kTextViewTag);
    ASSERT_TRUE(waitUntil([&] { return run->getChildrenCount() > 0; }, 10));
    auto* first = dynamic_cast<engine::Label*>(run->getChildren().front().get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getString(), "ともだちがゴールしたよ");
    EXPECT_EQ(first->getColor(), (engine::Color{110, 251, 25}));
    player->wait(0.3);
    EXPECT_EQ(strip->getOpacity(), 255);
    shot("ticker.png");
    // The empty message is passed over: the LOVE message follows when the first is 30 points ahead.
    const double gap = (first->getContentSize().width + 30) / 30;
    ASSERT_TRUE(waitUntil([&] { return ticker->getShownCount() == 2; }, gap + 1));
    auto* second = dynamic_cast<engine::Label*>(run->getChildren().back().get());
    EXPECT_EQ(second->getString(), "LOVEタイムがはじまったよ");
    EXPECT_EQ(second->getColor(), (engine::Color{255, 105, 180}));
    EXPECT_EQ(playing(board->getCurrentView()), "lovetime_alert");
    player->wait(0.6);
    shot("lovetime_alert.png");
    ASSERT_TRUE(waitUntil([&] { return ticker->getShownCount() == 0; }, 30));
    player->wait(0.3);
    EXPECT_EQ(strip->getOpacity(), 0);
}

TEST_F(LoveTimePlay, ABoardTakenDownForALoginAgainLeavesTheNewsToTheNextBoard) {
    answer("/getTelop.api", R"({"status":"OK","telop":[{"type":"o","content":"ひとつめのおしらせ"},
        {"type":"o","content":"ふたつめのおしらせ"}]})");
    VQGameLayer* board = ready();
    const engine::Weak<VQGameTelopLayer> ticker = child<VQGameTelopLayer>(VQGameLayer::kTelopTag);
    ASSERT_TRUE(waitUntil([&] { return ticker->getShownCount() == 1; }, 10));
    VQGameTelopManager* news = VQGameTelopManager::getInstance();
    ASSERT_EQ(news->getQueueCount(), 1u);
    // A login again takes the board off the scene, and the title lets it go.
    board->removeFromParent();
    VQGameLayer::resetInstance();
    player->wait(15);
    // The old ticker runs no more: the second message waits for the next board.
    EXPECT_EQ(ticker.get(), nullptr);
    EXPECT_EQ(news->getQueueCount(), 1u);
    while (news->dequeue()) {
    }
}

TEST(Telop, TheHistoryKeepsTheLastFiftyOldestFirst) {
    VQGameTelopManager* manager = VQGameTelopManager::getInstance();
    for (int i = 1; i <= 51; ++i) {
        VQGameTelop* message = VQGameTelop::create();
        message->setContent(std::to_string(i));
        manager->enqueue(message);
    }
    while (manager->dequeue()) {
    }
    const auto& history = manager->getDequeuedTelops();
    ASSERT_EQ(history.size(), 50u);
    EXPECT_EQ(history.front()->getContent(), "2");
    EXPECT_EQ(history.back()->getContent(), "51");
    engine::Object::endFrame();
}

}  // namespace
}  // namespace mirufo::test
