// What the three love games share: the header texts, the waiting window, the partner's mark, the result panel
// and its ending, and the container that hands the server's events on.

#include <gmock/gmock.h>

#include "app/widgets/VQSoundManager.h"
#include "tests/love-screens/GameFixture.h"

namespace mirufo::test {
namespace {

using Kind = VQBridalResultLines::Kind;
using testing::ElementsAre;

TEST(ResultLines, SayTheHeartsAndTheAllowanceReachedOrStillToReach) {
    struct Case {
        int heart;
        int total;
        double upve;
        int next;
        double nextUpve;
        Kind kind;
        std::string first;
        std::string second;
    };
    // An allowance reached now is named before the next one. Otherwise the hearts still missing
    // are counted, as 10 - 7 = 3 in the first row. With neither, the hearts gained stand alone,
    // and the text passed in is used when there are none of those either, as in the fourth row.
    const Case cases[] = {
        {3, 7, 0, 10, 0.05, Kind::toReach, "が3つ増えたよ！", "3つで配偶者手当が5％にアップ！"},
        {3, 7, 0.1, 10, 0.2, Kind::reached, "が3つ増えたよ！", "配偶者手当が10％にアップ！"},
        {2, 4, 0, 0, 0, Kind::hearts, "が2つ増えたよ！", ""},
        {0, 4, 0, 0, 0, Kind::text, "ことば", ""},
        {0, 4, 0, 8, 0.3, Kind::toReach, "が0つ増えたよ！", "4つで配偶者手当が30％にアップ！"},
        // Percentages are cut: 0.29 of a hundred is a little under 29.
        {1, 1, 0.29, 0, 0, Kind::reached, "が1つ増えたよ！", "配偶者手当が28％にアップ！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + " " + c.second);
        const auto lines = VQBridalResultLines::of("ことば", c.heart, c.total, c.upve, c.next, c.nextUpve);
        EXPECT_EQ(lines.kind, c.kind);
        EXPECT_EQ(lines.first, c.first);
        EXPECT_EQ(lines.second, c.second);
    }
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class GameFrameTest : public GameTest {};

TEST_F(GameFrameTest, AResultShowsTheHeartsOfThePairAndEndsSevenSecondsLater) {
    struct Case {
        int before;
        int heart;
        int filled;
        std::string count;
    };
    // The panel adds the hearts won to those the manager held. 8 + 2 = 10 still fits as ten
    // pictures, 9 + 2 = 11 becomes one picture with a number, and 120 + 5 = 125 is shown as 99.
    // The total of 9 in the message is not used here, or the last row would not show 3.
    const Case cases[] = {{8, 2, 10, ""}, {9, 2, 1, "×11"}, {120, 5, 1, "×99"}, {2, 1, 3, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        heard.clear();
        // Replaces the 4 that the fixture set, and has to be in place before the result arrives.
        VQSocketManager::getInstance()->setHeart(c.before);
        auto* game = start<VQGameBridalGameStopWatchLayer>(VQBridalGameTypeStopWatch);
        ASSERT_TRUE(game);
        say(R"({"type":"stopwatch_start"})");
        say(result("stopwatch_result", c.heart, 0, R"(,"time":8.5,"partnertime":9.25,"averagetime":8.8)"));
        engine::Node* panel = game->getChildByTag(game->getGame().tags.result);
        const auto pictures = picturesOf(panel);
        EXPECT_EQ(std::count_if(pictures.begin(), pictures.end(),
                                [](const auto& name) { return name.ends_with("lovegame_heart.png"); }),
                  c.filled);
        if (!c.count.empty()) {
            EXPECT_TRUE(contains(textsOf(panel), c.count));
        }
        // Times are shown as seconds and hundredths, so 8.5 reads 08:50 and 9.25 reads 09:25.
        EXPECT_TRUE(contains(digitsOf(panel), "08:50"));
        EXPECT_TRUE(contains(digitsOf(panel), "09:25"));
        EXPECT_FALSE(game->getChildByTag(game->getGame().tags.body)->isVisible());
        std::vector<std::string> sections{"result_start"};
        // A single heart has an extra section between the start and the loop, which makes three
        // sections where other numbers have two.
        if (c.heart == 1) sections.push_back("result_heart1");
        sections.push_back("result_heart" + std::to_string(c.heart) + "-loop");
        // The section now playing has already left the queue, hence the one added: two hearts
        // leave one waiting, one heart leaves two.
        EXPECT_EQ(game->getAnimQueue().size() + 1, sections.size());
        if (c.before == 2) shot("game_result");
        frames(6 * 60);
        EXPECT_TRUE(told("stopwatch_end").empty());
        // 360 + 61 = 421 frames, just past the seven seconds, while nothing had been sent after
        // six.
        frames(61);
        EXPECT_EQ(told("stopwatch_end").size(), 1u);
        EXPECT_FALSE(onOverlay(game));
        EXPECT_EQ(mainRole->proposals, 0);
        // The container is a child of the host and does not go with the game screen, so it is
        // taken out before the next one starts.
        container->removeFromParent();
        frames(2);
    }
}

TEST_F(GameFrameTest, ThePairCanProposeOnlyWithTheFlagAndOtherwiseThePartnerIsForgottenAtOnce) {
    VQSocketManager* manager = VQSocketManager::getInstance();
    auto* game = start<VQGameBridalGameStopWatchLayer>(VQBridalGameTypeStopWatch);
    say(R"({"type":"stopwatch_start"})");
    say(result("stopwatch_result", 3, 1, R"(,"time":8,"partnertime":8,"averagetime":8)"));
    // The partner is kept while a proposal is still to come, since that screen needs to know who
    // it is, and stays known even after the game has closed.
    EXPECT_EQ(manager->getPartnerNickName(), "はなこ");
    frames(7 * 60 + 1);
    EXPECT_EQ(mainRole->proposals, 1);
    EXPECT_EQ(manager->getPartnerNickName(), "はなこ");
    EXPECT_FALSE(onOverlay(game));
    container->removeFromParent();

    game = start<VQGameBridalGameStopWatchLayer>(VQBridalGameTypeStopWatch);
    say(R"({"type":"stopwatch_start"})");
    say(result("stopwatch_result", 3, 0, R"(,"time":8,"partnertime":8,"averagetime":8)"));
    // Without the flag the manager's record of the partner is reset as soon as the result arrives,
    // before the panel has run its time.
    EXPECT_EQ(manager->getPartnerNickName(), "");
    EXPECT_EQ(manager->getPartnerItemID(), -1);
    EXPECT_EQ(manager->getHeart(), -1);
    EXPECT_EQ(manager->getType(), VQBridalGameTypeNone);
    frames(7 * 60 + 1);
    // The count is still the 1 from the first game, so the second asked for no proposal.
    EXPECT_EQ(mainRole->proposals, 1);
}

TEST_F(GameFrameTest, AResultWithNothingToShowEndsTheGameAtOnce) {
    // The result closes the game at once, so a reference is held to look at the panel afterwards.
    engine::Ref<VQGameBridalGameStopWatchLayer> game = start<VQGameBridalGameStopWatchLayer>(VQBridalGameTypeStopWatch);
    say(R"({"type":"stopwatch_start"})");
    // A heart count of -1 leaves nothing to show, unlike 0, which can still have a line of text.
    say(result("stopwatch_result", -1, 0, R"(,"time":8,"partnertime":8,"averagetime":8)"));
    // No frames pass before this check: the end message goes out while the result is being
    // handled.
    EXPECT_EQ(told("stopwatch_end").size(), 1u);
    EXPECT_FALSE(onOverlay(game));
    EXPECT_TRUE(picturesOf(game->getChildByTag(game->getGame().tags.result)).empty());
}

TEST_F(GameFrameTest, TheWaitingWindowIsReplacedNotStackedAndTheMarkFollowsThePartner) {
    auto* game = start<VQGameBridalGameQuestionLayer>(VQBridalGameTypeQuestion);
    ASSERT_TRUE(game);
    EXPECT_TRUE(contains(textsOf(game), "相手が来るまでお待ちください..."));
    EXPECT_EQ(VQSoundManager::getInstance()->getBGM(), VQSoundBGMLoveGame);
    shot("game_waiting");
    game->setLoadingString("いち");
    game->setLoadingString("に");
    int windows = 0;
    for (const auto& child : game->getChildren()) windows += child->getTag() == game->getGame().tags.waiting;
    // The second text must replace the window of the first; two children with this tag would mean
    // that they pile up.
    EXPECT_EQ(windows, 1);
    game->setLoadingString("");
    EXPECT_FALSE(waitingOf(game));
    VQSocketManager::getInstance()->setPartnerCPU(1);
    say(R"({"type":"gamedisconnect"})");
    // The mark is a fixed part of the players' row. Losing and regaining the partner switches its
    // visibility and does not add or remove the node.
    engine::Node* players = game->getChildByTag(104)->getChildByTag(105);
    EXPECT_TRUE(players->getChildByTag(114)->isVisible());
    say(R"({"type":"gameconnect"})");
    EXPECT_FALSE(players->getChildByTag(114)->isVisible());
}

TEST_F(GameFrameTest, EachGameShowsItsFirstRunHelpOnce) {
    // Marks only the stopwatch game's help as not yet seen, so starting the question game first
    // must not bring it up.
    engine::Settings::getInstance()->setBool("manual_lovegame2", false);
    start<VQGameBridalGameQuestionLayer>(VQBridalGameTypeQuestion);
    EXPECT_FALSE(VQManualLayer::getInstance()->isShowing());
    container->removeFromParent();
    start<VQGameBridalGameStopWatchLayer>(VQBridalGameTypeStopWatch);
    EXPECT_TRUE(VQManualLayer::getInstance()->isShowing());
    // The default is false, so true here means that showing the help stored the flag, which keeps
    // it from coming up a second time.
    EXPECT_TRUE(engine::Settings::getInstance()->getBool("manual_lovegame2", false));
}

TEST_F(GameFrameTest, TheContainerHandsOnOnlyTheEventsOfItsOwnGame) {
    auto* stopwatch = start<VQGameBridalGameStopWatchLayer>(VQBridalGameTypeStopWatch);
    say(R"({"type":"question_send","no":0,"qid":3})");
    // The stopwatch game ignores the question event, so its waiting window stays until its own
    // start message arrives.
    EXPECT_TRUE(waitingOf(stopwatch));
    say(R"({"type":"stopwatch_start"})");
    EXPECT_FALSE(waitingOf(stopwatch));
    // A second game takes the role over; the first hears nothing more.
    engine::Ref<VQGameBridalGameLayer> first = container;
    // Clears the first game's screen from the overlay, where the second would otherwise have to
    // wait behind it.
    VQAvatarLayer::getInstance()->removeAllLayer();
    auto* question = start<VQGameBridalGameQuestionLayer>(VQBridalGameTypeQuestion);
    say(R"({"type":"question_send","no":0,"qid":3})");
    EXPECT_EQ(question->getAnswers(), (std::vector<std::string>{"アウトドア", "インドア"}));
    // The manager has one game delegate at a time, and it is now the second container.
    EXPECT_EQ(VQSocketManager::getInstance()->getDelegateGame(), container.get());
    // A game that waits behind another view on the overlay comes up when that view goes.
    first = nullptr;
}

TEST_F(GameFrameTest, AGameWaitsBehindAViewThatTheOverlayShows) {
    engine::Ref<KelKit::KELView> other = KelKit::KELView::create();
    // The overlay shows one view at a time, so this one must be added before the game starts to
    // make the game wait.
    VQAvatarLayer::getInstance()->addLayer(other);
    auto* game = start<VQGameBridalGameMeetingLayer>(VQBridalGameTypeMeeting);
    EXPECT_FALSE(onOverlay(game));
    VQAvatarLayer::getInstance()->removeLayer(other);
    // The waiting game is checked after two frames, which gives the overlay time to bring it up.
    frames(2);
    EXPECT_TRUE(onOverlay(game));
}

}  // namespace
}  // namespace mirufo::test
