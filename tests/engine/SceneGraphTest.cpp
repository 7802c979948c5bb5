/*
 * Pins down the rules of the scene graph: child order and tags, lifetimes, transforms, actions,
 * timers and scene changes. Each test builds nodes under a fresh running scene, moves the shared
 * Director on by frames of 1/60 second and looks at the state between them. Two timing rules run
 * through the tests: a timed action uses its first step just to start its clock, and a removed
 * node dies when the frame ends. Frame counts are therefore often written as one plus the frames
 * needed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/actions/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60;

/// A running scene of its own for each test, stepped a frame at a time.
class SceneGraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::shared().replaceScene(scene);
    }
    // The nodes must go before the frames run: their actions and timers hold references to locals
    // of the test body, which no longer exist here. The frames then let the removed nodes die
    // before the next test.
    void TearDown() override {
        scene->removeAllChildren();
        frames(2);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            Director::shared().step(kFrame);
            Director::shared().endFrame();
        }
    }
    // The returned pointer does not own the node. The scene does, so the pointer is good while the
    // node stays in the scene, and after a removal until the frame ends.
    Node* addNode() {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }

    Ref<Scene> scene;
};

TEST_F(SceneGraphTest, ChildrenKeepTheirTagsAndInsertionOrderWithinEqualZ) {
    Node* parent = addNode();
    Node* first = Node::create();
    Node* second = Node::create();
    Node* top = Node::create();
    EXPECT_EQ(first->getTag(), kNoTag);
    // Added first but with the largest z, so it must sort last. Its tag 0 is an ordinary tag,
    // distinct from the kNoTag a new node carries.
    parent->addChild(top, INT_MAX, 0);
    parent->addChild(first, 1, 7);
    parent->addChild(second, 1, 7);
    ASSERT_EQ(parent->getChildrenCount(), 3u);
    EXPECT_EQ(parent->getChildren()[0].get(), first);
    EXPECT_EQ(parent->getChildren()[1].get(), second);
    EXPECT_EQ(parent->getChildren()[2].get(), top);
    // Two children share tag 7 and z 1; the one added earlier is found.
    EXPECT_EQ(parent->getChildByTag(7), first);
    EXPECT_EQ(parent->getChildByTag(0), top);
    EXPECT_EQ(parent->getChildByTag(kNoTag), nullptr);
}

TEST_F(SceneGraphTest, AChildReplacedUnderItsTagWithinOneStepIsFoundAsTheNewOne) {
    // A panel that swaps a picture for another of the same tag, from a button or from a deferred step, must find
    // the new one at once, even while the old one lives on to the end of the frame or sorts first by its z.
    for (const bool fromAnAction : {false, true}) {
        // The old picture has z 7. A new z of 7 ties with it, and a new z of 0 sorts before both
        // it and the sibling at z 8.
        for (const int newZ : {7, 0}) {
            Node* parent = addNode();
            Node* old = Node::create();
            parent->addChild(Node::create(), 8, 8);
            parent->addChild(old, 7, 7);
            Weak<Node> oldWatched{old};
            Node* fresh = Node::create();
            // Being hidden marks the new node, so the last check can tell it from the old one,
            // which is visible by default.
            fresh->setVisible(false);
            Node* found = nullptr;
            const auto swap = [&] {
                // A failed ASSERT leaves just this lambda, not the test. The variable found then
                // stays null and the comparison after the swap fails too.
                ASSERT_EQ(parent->getChildByTag(7), old);
                parent->removeChildByTag(7);
                parent->addChild(fresh, newZ, 7);
                found = parent->getChildByTag(7);
            };
            if (fromAnAction) {
                parent->runAction(CallFunc::create(swap));
                // The frame that runs the action also ends here, so the old node may already be
                // gone; that it outlives the removal can be checked only in the direct case.
                frames(1);
            } else {
                swap();
                EXPECT_NE(oldWatched.get(), nullptr) << "kept to the end of the frame";
            }
            const std::string where =
                std::string(fromAnAction ? "in an action" : "at once") + ", z " + std::to_string(newZ);
            EXPECT_EQ(found, fresh) << where;
            EXPECT_EQ(parent->getChildByTag(7), fresh) << where;
            EXPECT_EQ(parent->getChildrenCount(), 2u) << where;
            frames(1);
            EXPECT_EQ(oldWatched.get(), nullptr) << where;
            EXPECT_EQ(parent->getChildByTag(7), fresh) << where;
            EXPECT_FALSE(parent->getChildByTag(7)->isVisible()) << where;
        }
    }
}

TEST_F(SceneGraphTest, ADyingParentLeavesItsChildrenParentless) {
    Ref<Node> child = Node::create();
    {
        Ref<Node> parent = Node::create();
        parent->addChild(child);
        EXPECT_EQ(child->getParent(), parent.get());
    }
    // A frame passes so that whatever still holds the parent until the frame's end lets go as
    // well.
    frames(1);
    EXPECT_EQ(child->getParent(), nullptr);
    child->removeFromParent();  // harmless without a parent
    Node* again = addNode();
    again->addChild(child);
    // The new parent is in the running scene, so the child runs as soon as it is added, without a
    // step.
    EXPECT_TRUE(child->isRunning());
}

TEST_F(SceneGraphTest, ARemovedNodeLivesToTheEndOfTheFrame) {
    Weak<Node> watched;
    {
        Node* node = addNode();
        watched = node;
        node->removeFromParent();
    }
    EXPECT_NE(watched.get(), nullptr);
    frames(1);
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(SceneGraphTest, TransformsRotateClockwiseAroundTheAnchor) {
    Node* node = addNode();
    node->setContentSize({100, 50});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition({240, 160});
    // The anchor of half the size is (50, 25) in the node's own space, and that point lands on the
    // position.
    EXPECT_EQ(node->convertToWorldSpace({50, 25}), (Point{240, 160}));
    node->setRotation(90);
    // This point lies 50 to the right of the anchor. A quarter turn clockwise puts it 50 below, at
    // 160 - 50 = 110, as y grows upwards.
    const Point right = node->convertToWorldSpace({100, 25});
    EXPECT_NEAR(right.x, 240, 1e-3);
    EXPECT_NEAR(right.y, 110, 1e-3);  // clockwise: the right edge turns downwards

    // The position now places the node's origin instead of its anchor, so (0, 0) maps straight to
    // (240, 160).
    node->ignoreAnchorPointForPosition(true);
    node->setRotation(0);
    EXPECT_EQ(node->convertToWorldSpace({0, 0}), (Point{240, 160}));

    // A scale of zero squeezes the node to a point and has no inverse, so the conversion gives an
    // empty result instead of a division by zero.
    node->setScale(0);
    EXPECT_FALSE(node->convertToNodeSpace({240, 160}).has_value());
}

TEST_F(SceneGraphTest, ActionsStartAtTheNextStepInTheOrderStarted) {
    Node* node = addNode();
    std::vector<int> calls;
    node->runAction(CallFunc::create([&] { calls.push_back(1); }));
    node->runAction(Sequence::create({DelayTime::create(0.001f), CallFunc::create([&] { calls.push_back(3); })}));
    node->runAction(CallFunc::create([&] { calls.push_back(2); }));
    EXPECT_TRUE(calls.empty());
    frames(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    frames(1);  // a tiny delay still yields a frame
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST_F(SceneGraphTest, PausingInsideASequenceFreezesItAtOnce) {
    Node* node = addNode();
    int after = 0;
    // Both calls take no time and would run in the same step. The pause inside the first must stop
    // the second, and after resuming the sequence goes on from there without running the first
    // again.
    node->runAction(Sequence::create(
        {CallFunc::create([node] { node->pauseSchedulerAndActions(); }), CallFunc::create([&] { ++after; })}));
    frames(3);
    EXPECT_EQ(after, 0);
    node->resumeSchedulerAndActions();
    frames(1);
    EXPECT_EQ(after, 1);
}

TEST_F(SceneGraphTest, ANodeOutsideTheSceneWaitsUntilItEnters) {
    Ref<Node> node = Node::create();
    int called = 0;
    node->runAction(CallFunc::create([&] { ++called; }));
    node->schedule(Node::timerKey<&Node::update>(), [&](float) { ++called; });
    frames(3);
    EXPECT_EQ(called, 0);
    scene->addChild(node);
    frames(1);
    // One call from the action and one from the timer: neither ran early nor caught up on the
    // three frames it missed.
    EXPECT_EQ(called, 2);
}

TEST_F(SceneGraphTest, MovesEaseAndRotateTheShortWay) {
    Node* node = addNode();
    // From 350 to 10 the short way is 20 degrees forwards, so the angle runs on to 370 instead of
    // turning back or wrapping to 10.
    node->setRotation(350);
    node->runAction(MoveTo::create(0.5f, Point{100, 0}));
    node->runAction(RotateTo::create(0.5f, 10));
    frames(1);
    EXPECT_EQ(node->getPosition(), (Point{0, 0}));  // the first step only starts the clock
    // Half a second is 30 frames, so 15 after the starting one is the middle: x is 50 and the
    // angle 350 + 10 = 360.
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    EXPECT_NEAR(node->getRotation(), 360, 1e-3);
    frames(20);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node->getRotation(), 370, 1e-3);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    EXPECT_NEAR(EaseIn::create(DelayTime::create(1), 2)->getDuration(), 1, 1e-6);
}

TEST_F(SceneGraphTest, ANodeCanRemoveAndReAddItselfFromItsOwnAction) {
    Node* parent = addNode();
    Node* node = Node::create();
    parent->addChild(node);
    int runs = 0;
    node->runAction(CallFunc::create([&, node] {
        ++runs;
        // Removal drops the parent's reference while the node's own action is still running; this
        // one carries the node over to the new addChild.
        Ref<Node> keep{node};
        node->removeFromParent();
        parent->addChild(node);
        // Started after the node is back, so the removal cannot take it away. It needs 6 frames
        // plus the starting one, well within the 12.
        node->runAction(FadeOut::create(0.1f));
    }));
    frames(12);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(node->getParent(), parent);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(SceneGraphTest, TimersRescheduleOnlyChangeTheIntervalAndMayCancelThemselves) {
    Node* node = addNode();
    int ticks = 0;
    // The address is the key and the value does not matter. Being static gives each key an address
    // of its own and lets lambdas use it without capturing it.
    static constexpr char kKey = 0;
    node->schedule(
        &kKey, [&](float) { ++ticks; }, 1.0f);
    node->schedule(
        &kKey, [&](float) { ticks += 100; }, 0.5f);
    frames(1 + 30);
    // The first callback is kept and fires after the new half second. A replaced callback would
    // give 100, and the old interval of one second would give 0.
    EXPECT_EQ(ticks, 1);
    // The key is still scheduled, so this changes the interval and the empty callback is not taken
    // over.
    node->schedule(&kKey, nullptr, 0);
    node->unschedule(&kKey);
    int once = 0;
    static constexpr char kSelf = 0;
    node->schedule(&kSelf, [&, node](float) {
        ++once;
        node->unschedule(&kSelf);
    });
    frames(3);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(node->isScheduled(&kSelf));
}

TEST_F(SceneGraphTest, AnUnpausedTimerRunsForAnObjectInNoScene) {
    Ref<Node> loner = Node::create();
    int pings = 0;
    static constexpr char kPing = 0;
    Scheduler::shared().schedule(
        loner, &kPing, [&](float) { ++pings; }, 10.f, kRepeatForever, 0, TimerPause::never);
    // Ten seconds are 600 frames; one more starts the clock and another leaves room for rounding.
    frames(1 + 601);
    EXPECT_EQ(pings, 1);
    // The timer does not keep its target alive. With the last Ref gone, 700 further frames, more
    // than another ten seconds, bring no second ping.
    loner = nullptr;
    frames(700);
    EXPECT_EQ(pings, 1);
}

TEST_F(SceneGraphTest, ALongStallIsClampedToATenthOfASecond) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1.f, Point{100, 0}));
    frames(1);
    // The five seconds count as 0.1, so a move of 100 in one second gets to 10.
    Director::shared().step(5.f);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
}

TEST_F(SceneGraphTest, AFadeKeepsTheOldSceneRunningAndReportsTheNewOneAsRunning) {
    Node* old = addNode();
    int oldTicks = 0;
    old->runAction(
        RepeatForever::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++oldTicks; })})));
    Scene* next = Scene::create();
    Director::shared().replaceScene(next, {0.3f});
    EXPECT_EQ(Director::shared().getRunningScene(), next);
    EXPECT_TRUE(Director::shared().isInTransition());
    // 15 frames are 0.25 seconds: inside the fade of 0.3, yet long enough for the old scene's 0.1
    // second loop to tick.
    frames(15);
    EXPECT_GT(oldTicks, 0);
    Scene* third = Scene::create();
    Director::shared().replaceScene(third, {0.3f});  // mid-fade
    // The node can still be looked at because the fixture's Ref holds the old scene, although the
    // Director has dropped it from the fade.
    EXPECT_FALSE(old->isRunning());
    frames(20);
    EXPECT_FALSE(Director::shared().isInTransition());
    EXPECT_EQ(Director::shared().getRunningScene(), third);
    // TearDown clears the scene held here, so it has to be the one now running. The old scene is
    // let go at the same time.
    scene = third;
}

}  // namespace
