/*
 * Tests the small building blocks that screens share: message windows, a timed picture notice,
 * fading out, deferred calls, a scrolling list that attaches just the rows in view, and a queue of
 * animation sections. Nearly all of them finish their work over several frames, so the tests act,
 * let a stretch of time pass and look again on both sides of the moment that matters. Button
 * handlers and the animation listener record what they are told, and those records are what is
 * compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/widgets/Placing.h"
#include "app/widgets/VQAnimQueue.h"
#include "app/widgets/VQGameWindow.h"
#include "app/widgets/VQNotices.h"
#include "app/widgets/VQRowWindow.h"
#include "app/widgets/VQSoundManager.h"
#include "engine/anim/SuperAnimNode.h"
#include "engine/text/DigitLabel.h"
#include "tests/app-widgets/WidgetFixture.h"
#include "toolkit/views/KELScrollView.h"

namespace mirufo::test {
namespace {

using KelKit::KELButtonView;
using Texts = std::vector<std::string>;

class SharedWidgetsTest : public WidgetTest {
protected:
    // Sixty steps make a second. The half rounds to the nearest step, so 1.9 s becomes 114 steps.
    void seconds(float time) { frames(static_cast<int>(time * 60 + 0.5f)); }
};

// A screen's button handler, written the usual way.
struct Handler : engine::Object, KelKit::KELButtonViewDelegate {
    // A tap reports more than one event, yet handled gains one tag per tap: the helper calls the
    // function for the release alone. What the function returns decides whether the sound is
    // played.
    void buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) override {
        onReleaseInside(button, event, [this](int tag) {
            handled.push_back(tag);
            return tag != 99;  // 99 is no button of this screen: no sound
        });
    }
    std::vector<int> handled;
};

TEST_F(SharedWidgetsTest, NoticesQuestionsAndWaitingWindows) {
    Handler handler;
    VQGameWindow* notice = makeNotice("アイテムボックスがいっぱいです。", &handler, 6);
    scene->addChild(notice);
    EXPECT_EQ(notice->getType(), VQGameWindowTypeText);
    EXPECT_EQ(textsOf(notice), Texts{"アイテムボックスがいっぱいです。"});
    ASSERT_NE(notice->getButton(6), nullptr);
    EXPECT_EQ(picturesOf(notice->getButton(6)), Texts{"propose_btn_ok.png"});

    const auto before = VQSoundManager::getInstance()->getEffectID(VQSoundEffectButtonOpen);
    tap(centreOf(notice->getButton(6)));
    EXPECT_EQ(handler.handled, std::vector<int>{6});
    const auto after = VQSoundManager::getInstance()->getEffectID(VQSoundEffectButtonOpen);
    EXPECT_NE(after, before);
    tap({10, 10});  // the backdrop answers nothing
    EXPECT_EQ(handler.handled.size(), 1u);

    VQGameWindow* question = makeQuestion("イベント投稿せずに次に進みますか？", &handler, 12, 99);
    scene->addChild(question);
    EXPECT_EQ(picturesOf(question->getButtonView()), (Texts{"loveevent_btn_yes.png", "loveevent_btn_no.png"}));
    // The refusal is handled like any button, but the handler returns false for 99, so the effect
    // ID must stay as it was after the first tap.
    tap(centreOf(question->getButton(99)));
    EXPECT_EQ(handler.handled.back(), 99);
    EXPECT_EQ(VQSoundManager::getInstance()->getEffectID(VQSoundEffectButtonOpen), after);

    // A waiting window takes no handler and is checked without being added to the scene.
    VQGameWindow* waiting = makeWaiting("相手の反応を待っています...");
    EXPECT_EQ(waiting->getType(), VQGameWindowTypeWaiting);
    EXPECT_TRUE(contains(picturesOf(waiting), "common_loading_ic.png"));
    EXPECT_EQ(textsOf(waiting), Texts{"相手の反応を待っています..."});
}

TEST_F(SharedWidgetsTest, APictureNoticeLocksTheButtonsForTwoSecondsAndGivesBackWhatEachHad) {
    EventLog log;
    KelKit::KELView* box = KelKit::KELView::create();
    scene->addChild(box);
    KELButtonView* receive = hitArea(box, {0, 0, 100, 40}, 1, &log);
    KELButtonView* received = hitArea(box, {200, 0, 100, 40}, 2, &log);
    // Already locked before the notice comes. Unlocking both buttons at the end would be wrong:
    // this one has to stay locked.
    received->setTouchEnable(false);
    int done = 0;
    engine::Node* notice =
        showPictureNotice(box, "common_avatar_get_close.png", {240, 160}, {receive, received}, 4, 0, [&] { ++done; });
    EXPECT_EQ(notice->getTag(), 4);
    tap({50, 20});
    EXPECT_TRUE(log.entries.empty());
    // Looks on both sides of the two seconds: 114 steps are still short of 120, and the 12 that
    // follow pass it. The callback must run once, together with the unlocking.
    seconds(1.9f);
    EXPECT_FALSE(receive->getTouchEnable());
    EXPECT_EQ(done, 0);
    seconds(0.2f);
    EXPECT_TRUE(receive->getTouchEnable());
    EXPECT_FALSE(received->getTouchEnable());
    EXPECT_EQ(done, 1);
    seconds(0.5f);
    // The notice removes itself some time after the buttons are back, with no call from the owner.
    EXPECT_EQ(box->getChildByTag(4), nullptr);
    tap({50, 20});
    EXPECT_EQ(log.entries.size(), 2u);
}

TEST_F(SharedWidgetsTest, ClosingByFadingFadesEachKindOfChildThenCallsAndGoes) {
    EventLog log;
    // Both this view and the popping button leave the tree during the test, so references keep
    // them alive for the checks that follow.
    const engine::Ref<KelKit::KELView> view = KelKit::KELView::create();
    scene->addChild(view);
    // One child of each kind, since sprites, labels, digits and buttons all have to fade.
    placeSprite(view, "item_coin1.png", {100, 100});
    placeLabel(view, "さようなら", {}, {200, 100});
    placeDigits(view, "12", "main_status_num_miryoku.png", {10, 13}, ',', {10, 10});
    KELButtonView* fading = placeButton(view, "propose_btn_ok.png", &log, {0, 200}, 102);
    const engine::Ref<KELButtonView> popping = placeButton(view, "loveevent_btn_no.png", &log, {200, 200}, 103);
    bool called = false;
    fadeOutChildrenAndRemove(view,
                             {.before = 0.1f, .after = 0.5f, .poppingTags = {103}, .then = [&] { called = true; }});
    // At 0.45 s the fading is over but the 0.1 + 0.5 s given above are not, so the view is still
    // there. The next 0.2 s go past that point.
    seconds(0.45f);
    EXPECT_FALSE(fading->getTouchEnable());
    // A button fades through its sprite and not through its own opacity, which is why the loop
    // below passes over buttons.
    EXPECT_EQ(fading->getSprite()->getOpacity(), 0);
    EXPECT_EQ(popping->getParent(), nullptr);
    for (const auto& child : view->getChildren()) {
        if (!dynamic_cast<KELButtonView*>(child.get())) {
            EXPECT_EQ(child->getOpacity(), 0);
        }
    }
    EXPECT_FALSE(called);
    seconds(0.2f);
    EXPECT_TRUE(called);
    EXPECT_EQ(view->getParent(), nullptr);
}

TEST_F(SharedWidgetsTest, CallingAtTheNextStepIsNeverInsideTheCall) {
    int calls = 0;
    callNextStep(scene, [&] { ++calls; });
    // Still zero right after the request. This is what lets a button handler ask for its own
    // screen's removal without pulling it down in the middle of the event.
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
}

class RowWindowTest : public WidgetTest {
protected:
    // Twenty rows 75 high, 4 apart, in a view 180 high, placed from the bottom of the content up.
    void build(int count) {
        list = KelKit::KELScrollView::create();
        list->setContentSize({275, 180});
        scene->addChild(list);
        std::vector<engine::Ref<engine::Node>> rows;
        for (int i = 0; i < count; ++i) {
            engine::Node* row = engine::Node::create();
            row->setContentSize({275, 75});
            // Row 0 is at the top. With 20 rows it sits at 79 × 19 = 1501 and row 19 at 0.
            row->setPosition({0, 79.f * static_cast<float>(count - 1 - i)});
            row->setTag(i);
            rows.emplace_back(row);
        }
        window.setRows(std::move(rows));
        // How far the content can scroll: 20 rows take 1500 + 76 = 1576, less the 180 in view
        // leaves 1396. Four rows leave 132.
        excess = static_cast<int>(75.f * count + 4.f * (count - 1)) - 180;
        list->setViewSize({275, static_cast<float>(excess + 180)});
        // An offset of minus the excess shows the top of the content, so the list starts at row 0.
        list->setViewOffset({0, static_cast<float>(-excess)});
        window.attach(list, 0);
    }
    std::vector<int> attached() const {
        std::vector<int> tags;
        // A row counts as attached when it has a parent. The window holds all rows throughout,
        // including those now out of the tree.
        for (const auto& row : window.getRows()) {
            if (row->getParent()) tags.push_back(row->getTag());
        }
        return tags;
    }
    void scrollTo(float rows) {
        // Counts from the top in rows: 7.2 rows are 568.8, so the offset goes from -1396 to
        // -827.2. The list does not report the change by itself here, so the window is told next.
        list->setViewOffset({0, -static_cast<float>(excess) + 79 * rows});
        window.follow(list, excess, 4);
    }

    engine::Ref<KelKit::KELScrollView> list;
    // The step is a row's height plus the gap, 75 + 4. It must match the spacing in build, or the
    // window would drift away from what is on screen.
    VQRowWindow window{{.attached = 4, .step = 79}};
    int excess = 0;
};

TEST_F(RowWindowTest, OnlyTheRowsInViewAreAttachedWhereverTheListIs) {
    build(20);
    std::vector<int> checked;
    // Set after build, so the first four rows are not reported.
    window.setOnAttach([&](engine::Node* row) { checked.push_back(row->getTag()); });
    EXPECT_EQ(attached(), (std::vector<int>{0, 1, 2, 3}));
    scrollTo(7.2f);  // several rows in one report
    EXPECT_EQ(attached(), (std::vector<int>{7, 8, 9, 10}));
    EXPECT_EQ(window.getFirst(), 7);
    // Rows 4 to 6 were skipped by the jump but still passed through the window, and each was
    // reported once as it was attached.
    EXPECT_EQ(checked, (std::vector<int>{4, 5, 6, 7, 8, 9, 10}));
    scrollTo(30);  // past the end: the window stops with the last row
    // The scroll is cut at the excess: 1396 / 79 is 17.67, so row 17 is first, and just three rows
    // are left from there.
    EXPECT_EQ(attached(), (std::vector<int>{17, 18, 19}));
    scrollTo(-2);  // pulled past the top: nothing moves
    EXPECT_EQ(attached(), (std::vector<int>{17, 18, 19}));
    scrollTo(0);
    EXPECT_EQ(attached(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(RowWindowTest, AShortListNeverMoves) {
    build(4);
    // All four rows fit into the window's four places, so there is nothing to swap even when the
    // list is pulled beyond its 132 of excess.
    scrollTo(3);
    EXPECT_EQ(attached(), (std::vector<int>{0, 1, 2, 3}));
}

class AnimQueueTest : public WidgetTest, public SuperAnim::SuperAnimNodeListener {
protected:
    void OnAnimSectionEnd(int, const std::string& section) override {
        ended.push_back(section);
        // The queue moves on from inside the callback, as a screen would do it. With nothing left
        // to play, this call must not disturb a running loop.
        queue.playNext();
    }
    void seconds(float time) { frames(static_cast<int>(time * 60 + 0.5f)); }
    VQAnimQueue queue;
    std::vector<std::string> ended;
};

TEST_F(AnimQueueTest, SectionsPlayInTurnAndTheLoopKeepsGoing) {
    // A section is a loop by its "-loop" ending; what comes before it does not matter.
    EXPECT_TRUE(isLoopSection("warp-loop"));
    EXPECT_TRUE(isLoopSection("ef_kira-loop"));
    EXPECT_FALSE(isLoopSection("ef_kira"));

    SuperAnim::SuperAnimNode* node = makeFullScreenAnimation("ground_demo.sam", 34, this);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getPosition(), (engine::Point{120, 80}));
    scene->addChild(node);
    // Without a node the result tests as false; otherwise it is the name of the section started.
    EXPECT_FALSE(queue.playNext());  // no node yet
    queue.reset(node);
    queue.push({"demo_start", "demo-loop"});
    EXPECT_EQ(queue.playNext(), "demo_start");
    seconds(1.2f);
    EXPECT_EQ(ended, std::vector<std::string>{"demo_start"});
    EXPECT_EQ(node->GetCurSectionName(), "demo-loop");
    seconds(2.1f);
    // One end of "demo_start" and two of the loop within 3.3 s. The queue is empty by then, so the
    // loop repeats without being pushed again.
    EXPECT_EQ(ended.size(), 3u);  // the loop reports every cycle and plays on
    EXPECT_TRUE(node->IsPlaying());
    EXPECT_TRUE(queue.empty());

    // Played once each, when the screen never loops.
    queue.reset(node);
    queue.push("demo-loop");
    // Passing false plays a loop section as an ordinary one: it ends once and the node stops,
    // although the listener asks for the next section.
    queue.playNext(false);
    // Cleared so that the ends counted above do not mix with this run.
    ended.clear();
    seconds(1.1f);
    EXPECT_EQ(ended, std::vector<std::string>{"demo-loop"});
    EXPECT_FALSE(node->IsPlaying());
}

}  // namespace
}  // namespace mirufo::test
