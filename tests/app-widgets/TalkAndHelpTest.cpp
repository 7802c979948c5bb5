/*
 * Exercises the talk balloon and the full-screen help overlay by stepping frames and reading back
 * the visible texts and pictures. TalkTest puts a fresh balloon into the fixture's scene with LOVE
 * time off, and its tests follow a talk through fade-in, stay and fade-out up to the report to the
 * delegate. HelpTest hangs the shared help over an area that logs touches, which shows whether a
 * tap was swallowed or let through. The overlay outlives a single test, so its TearDown takes it
 * out of the scene before the base class cleans up.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "api/records/VQLife.h"
#include "app/widgets/VQAvatarTalkLayer.h"
#include "app/widgets/VQManualLayer.h"
#include "engine/storage/Settings.h"
#include "tests/app-widgets/WidgetFixture.h"

namespace mirufo::test {
namespace {

using Texts = std::vector<std::string>;

class TalkTest : public WidgetTest {
protected:
    // Counts instead of setting a flag, so that a second report for the same talk shows up as 2.
    struct Ends : engine::Object, VQAvatarTalkLayerDelegate {
        void didEndTalk() override { ++ended; }
        int ended = 0;
    };

    void SetUp() override {
        WidgetTest::SetUp();
        // The flag sits in a shared object: left open by an earlier test, it would put the notice
        // in place of the texts.
        VQLife::getInstance()->setLtOpen(false);
        balloon = VQAvatarTalkLayer::create();
        balloon->setPosition({50, 252});
        scene->addChild(balloon);
    }
    // 60 frames make a second; adding 0.5 rounds to the nearest frame, so 0.3 s is 18 frames even
    // if the float product falls just short.
    void seconds(float time) { frames(static_cast<int>(time * 60 + 0.5f)); }
    Texts said() const { return textsOf(balloon); }
    bool noticeShown() const { return contains(picturesOf(balloon), "lovetime_info.png"); }

    engine::Ref<VQAvatarTalkLayer> balloon;
    Ends ends;
};

TEST_F(TalkTest, ATextFadesInStaysTenSecondsAndFadesOutTellingTheDelegateOnce) {
    balloon->setDelegate(&ends);
    balloon->talk("こんにちは！");
    seconds(0.3f);
    EXPECT_EQ(said(), Texts{"こんにちは！"});
    EXPECT_EQ(balloon->getChildByTag(VQAvatarTalkLayer::kText)->getOpacity(), 255);
    EXPECT_TRUE(contains(picturesOf(balloon), "talk_back.png"));
    // 9.8 s after the start the text must still stand; the next 0.8 s takes it past the ten
    // seconds and the fade.
    seconds(9.5f);
    EXPECT_EQ(said(), Texts{"こんにちは！"});
    seconds(0.8f);
    EXPECT_TRUE(said().empty());
    EXPECT_TRUE(balloon->isIdle());
    EXPECT_EQ(ends.ended, 1);

    // Told once for each setDelegate.
    balloon->talk("またね");
    seconds(11);
    EXPECT_EQ(ends.ended, 1);
}

TEST_F(TalkTest, ATalkDuringATalkWaitsForTheFadeAndOnlyTheLastEndIsTold) {
    balloon->setDelegate(&ends);
    balloon->talk("ひとつめ");
    seconds(3);
    balloon->talk("ふたつめ");
    // The old text is still fading 0.1 s after the second call, and the new one stands at 0.4 s.
    // The cut-off talk is not reported.
    seconds(0.1f);
    EXPECT_EQ(said(), Texts{"ひとつめ"});  // fading
    seconds(0.3f);
    EXPECT_EQ(said(), Texts{"ふたつめ"});
    EXPECT_EQ(ends.ended, 0);
    seconds(10.5f);
    EXPECT_EQ(ends.ended, 1);
    EXPECT_TRUE(balloon->isIdle());
}

TEST_F(TalkTest, ATapEndsTheTalkAtOnce) {
    balloon->setDelegate(&ends);
    balloon->talk("タップしてね");
    seconds(3);
    tap(centreOf(balloon->getChildByTag(VQAvatarTalkLayer::kBack)));
    seconds(0.3f);
    EXPECT_TRUE(balloon->isIdle());
    EXPECT_EQ(ends.ended, 1);
    // Idle, it takes no taps.
    EventLog below;
    // The area covers the whole screen, so an entry in its log means that the balloon let the tap
    // through.
    hitArea(scene, {0, 0, 480, 320}, 1, &below);
    scene->reorderChild(balloon, 1);
    tap(centreOf(balloon->getChildByTag(VQAvatarTalkLayer::kBack)));
    EXPECT_FALSE(below.entries.empty());
}

TEST_F(TalkTest, FixedAndRandomTexts) {
    balloon->fixedTalk(1);
    balloon->fixedTalk(-1);
    EXPECT_TRUE(balloon->isIdle());
    balloon->fixedTalk(0);
    seconds(0.3f);
    EXPECT_EQ(said(), Texts{"さっそく左下の\nルーレットを回そう！"});

    // The loop's half second covers the fade of the talk it interrupts, so exactly one text is
    // visible at each reading. No text may follow itself.
    ASSERT_EQ(VQAvatarTalkLayer::sharedListRandom().size(), 38u);
    std::string last;
    std::set<std::string> heard;
    for (int i = 0; i < 200; ++i) {
        balloon->randomTalk();
        seconds(0.5f);
        const Texts now = said();
        ASSERT_EQ(now.size(), 1u);
        EXPECT_NE(now[0], last);
        last = now[0];
        heard.insert(last);
    }
    // 200 draws give each of the 38 texts about five chances; asking for more than 30 leaves room
    // for those that chance skips.
    EXPECT_GT(heard.size(), 30u);
}

TEST_F(TalkTest, DuringLoveTimeEveryTalkShowsTheNotice) {
    balloon->setDelegate(&ends);
    balloon->talk("ふつうの話");
    seconds(1);
    VQLife::getInstance()->setLtOpen(true);
    balloon->randomTalk();
    seconds(0.5f);
    EXPECT_TRUE(noticeShown());
    EXPECT_TRUE(said().empty());
    seconds(10.5f);
    EXPECT_TRUE(balloon->isIdle());
    // Two talks, one report: the ordinary one was cut off by the notice.
    EXPECT_EQ(ends.ended, 1);

    VQLife::getInstance()->setLtOpen(false);
    balloon->endLoveTimeTalk();
    seconds(0.3f);
    EXPECT_EQ(said(), Texts{"LOVEタイムが終了したよ！"});
    EXPECT_FALSE(noticeShown());
}

class HelpTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        hitArea(scene, {0, 0, 480, 320}, 1, &below);
        scene->addChild(help, VQManualLayer::kZOrder, VQManualLayer::kTag);
    }
    void TearDown() override {
        help->removeFromParent();
        WidgetTest::TearDown();
    }
    void seconds(float time) { frames(static_cast<int>(time * 60 + 0.5f)); }

    VQManualLayer* help = VQManualLayer::getInstance();
    EventLog below;
};

TEST_F(HelpTest, APictureFadesInAndTheFirstTapTakesItAwayWithoutReachingTheScene) {
    tap({240, 160});
    EXPECT_EQ(below.entries.size(), 2u);  // nothing shown: every touch goes through
    below.entries.clear();

    help->show("tutorial_job.png");
    help->show("tutorial_post.png");  // not queued
    EXPECT_EQ(picturesOf(help), Texts{"tutorial_job.png"});
    seconds(1.1f);
    tap({30, 30});
    // Had this been queued, a picture would be showing after the 0.3 s below.
    help->show("tutorial_post.png");  // still fading away
    EXPECT_EQ(picturesOf(help), Texts{"tutorial_job.png"});
    seconds(0.3f);
    EXPECT_FALSE(help->isShowing());
    EXPECT_TRUE(picturesOf(help).empty());
    EXPECT_TRUE(below.entries.empty());

    // Moved to another scene, it is the same overlay.
    help->removeFromParent();
    engine::Object::endFrame();
    EXPECT_EQ(VQManualLayer::getInstance(), help);
    scene->addChild(help, VQManualLayer::kZOrder, VQManualLayer::kTag);
    help->show("tutorial_start.png");
    EXPECT_TRUE(help->isShowing());
}

TEST_F(HelpTest, AHelpShownOnceIsRememberedOnTheDevice) {
    VQManualLayer::showOnce("manual_lovegame2", "tutorial_lovegame2.png");
    EXPECT_TRUE(help->isShowing());
    EXPECT_TRUE(engine::Settings::getInstance()->getBool("manual_lovegame2", false));
    // Hidden first, so that a showing picture could only come from the second showOnce.
    help->hide();
    VQManualLayer::showOnce("manual_lovegame2", "tutorial_lovegame2.png");
    EXPECT_FALSE(help->isShowing());

    // Every help picture is there.
    for (const char* picture : {"tutorial_start.png", "tutorial_lovetime1.png", "tutorial_job.png", "tutorial_post.png",
                                "tutorial_lovetime2.png", "tutorial_lovegame1.png", "tutorial_lovegame3.png"}) {
        help->show(picture);
        help->walk([&](engine::Node& node) {
            auto* sprite = dynamic_cast<engine::Sprite*>(&node);
            if (sprite && sprite->getPictureName() == picture) {
                EXPECT_EQ(sprite->getContentSize(), (engine::Size{480, 320})) << picture;
            }
        });
        // A show while another picture is up is dropped, so each one has to go before the next.
        help->hide();
    }
}

}  // namespace
}  // namespace mirufo::test
