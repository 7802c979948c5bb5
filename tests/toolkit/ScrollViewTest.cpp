/*
 * Drives a scroll list with simulated fingers and checks where its content comes to rest and what
 * its delegate hears. Every test starts from a fresh scene with a 320-point window on 1000 points
 * of content. A finger's moves act on the list at once, while throws, spring-backs and scrollTo
 * advance as frames() steps the director, so a test lets frames pass before it reads where they
 * end. Moving a finger up raises the offset towards 0, the bottom of the list.
 */
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/views/KELScrollView.h"

using namespace engine;
using namespace KelKit;
using mirufo::test::EventLog;
using mirufo::test::Finger;

namespace {

using Log = std::vector<std::string>;

struct Watcher : Object, KELScrollViewDelegate {
    void kelScrollViewDidScroll(KELScrollView*) override { ++scrolls; }
    void kelScrollViewDidMotion(KELScrollView*) override { ++motions; }
    int scrolls = 0;
    int motions = 0;
};

/// A full-screen list, 1000 points tall, showing its top.
class ScrollViewTest : public mirufo::test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        screen = KELView::create();
        scene->addChild(screen);
        list = KELScrollView::create();
        // The content size is the window that shows; the view size set below is what scrolls
        // behind it.
        list->setContentSize({480, 320});
        list->m_isClip = true;
        list->setViewSize({480, 1000});
        list->setViewOffset({0, kTop});
        // The fixture's Ref keeps the watcher alive until after TearDown has emptied the scene.
        watcher = engine::make<Watcher>();
        list->m_delegate = watcher.get();
        screen->addChild(list);
    }
    /// Drags in steps of `step` points a frame, then lifts.
    void drag(Point from, Point to, float step) {
        Finger finger(from);
        const Point way = to - from;
        // Rounded down but at least one: 80 points by 40 make 2 moves. Each point is reckoned from
        // `from`, so the last lands on `to` without gathered rounding.
        const int steps = std::max(1, static_cast<int>(way.length() / step));
        for (int i = 1; i <= steps; ++i) {
            finger.moveTo(from + way * (static_cast<float>(i) / steps));
            frames(1);
        }
        finger.lift();
    }
    float y() const { return list->getViewOffset().y; }

    // The offset that lines the content's top up with the window's: 320 - 1000 = -680.
    static constexpr float kTop = 320 - 1000;
    KELView* screen = nullptr;
    KELScrollView* list = nullptr;
    Ref<Watcher> watcher;
};

TEST_F(ScrollViewTest, ATapReachesAButtonInTheListAndAMoveOfMoreThanFivePointsCancelsIt) {
    Ref<EventLog> log = engine::make<EventLog>();
    mirufo::test::hitArea(list->m_contentView, {0, 900, 480, 50}, 4, log);  // shown from 220 to 270
    tap({100, 240});
    Finger finger({100, 240});
    finger.moveTo({100, 245});
    finger.moveTo({100, 250});
    EXPECT_EQ(y(), kTop);  // the drag starts from the touch-down point with the next move
    finger.moveTo({100, 270});
    finger.lift();
    EXPECT_EQ(log->entries, (Log{"4:1", "4:3", "4:1", "4:5", "4:7"}));
    EXPECT_FLOAT_EQ(y(), kTop + 30 / 3.2f);  // at its bound, the list resists
}

TEST_F(ScrollViewTest, PulledPastABoundItFollowsAtAThirdAndSpringsBackOnce) {
    Finger finger({240, 200});
    finger.moveTo({240, 190});
    finger.moveTo({240, 168});
    EXPECT_FLOAT_EQ(y(), kTop - 32 / 3.2f);
    finger.lift();
    frames(120);
    EXPECT_EQ(y(), kTop);
    EXPECT_EQ(watcher->motions, 1);
}

TEST_F(ScrollViewTest, LongFramesCountAsATenthOfASecondAndStillSettleOnTheBound) {
    drag({240, 200}, {240, 120}, 40);
    frames(60, 1.0f);
    EXPECT_EQ(y(), kTop);
    EXPECT_EQ(watcher->motions, 1);
}

TEST_F(ScrollViewTest, WithoutBounceTheContentNeverLeavesItsBounds) {
    list->m_isBounceY = false;
    // Both start at the opposite bound, so that real samples replace them; a single frame beyond a
    // bound then shows in the final comparison.
    float lowest = 0;
    float highest = kTop;
    auto track = [&] {
        lowest = std::min(lowest, y());
        highest = std::max(highest, y());
    };
    Finger finger({240, 200});
    for (float at = 195; at > 100; at -= 10) {
        finger.moveTo({240, at});
        track();
    }
    finger.lift();
    for (int i = 0; i < 60; ++i) frames(1), track();
    for (int i = 0; i < 4; ++i) {  // hard throws towards the bottom of the list
        drag({240, 20}, {240, 300}, 40);
        for (int j = 0; j < 200; ++j) frames(1), track();
    }
    EXPECT_EQ(lowest, kTop);
    EXPECT_EQ(highest, 0);
    EXPECT_EQ(y(), 0);
}

TEST_F(ScrollViewTest, ATapCatchesASpringBackWhereItIs) {
    drag({240, 200}, {240, 100}, 50);
    frames(2);
    // Two frames must not finish the spring-back: with the list already at its bound, the tap
    // would have nothing to catch.
    const float caught = y();
    ASSERT_LT(caught, kTop);
    tap({240, 160});  // no drag, no paging: the content stays even beyond its bound
    frames(60);
    EXPECT_EQ(y(), caught);
    drag({240, 160}, {240, 180}, 10);
    frames(120);
    EXPECT_EQ(y(), kTop);
}

TEST_F(ScrollViewTest, ContentSmallerThanTheViewRestsAtEitherEnd) {
    // The top's offset is now 320 - 100 = 220, above the bottom's 0, so the bounds have changed
    // places: a drag down from 0 ends at 220, a drag up from there at 0.
    list->setViewSize({480, 100});
    list->setViewOffset({0, 0});
    drag({240, 200}, {240, 150}, 10);
    frames(120);
    EXPECT_EQ(y(), 220);
    drag({240, 100}, {240, 200}, 10);  // drags it above 0... now from 220 upwards
    frames(120);
    EXPECT_EQ(y(), 0);
}

TEST_F(ScrollViewTest, PagingSnapsToTheNearestPageOrOneFurtherOnAFastThrow) {
    list->setViewSize({480 * 3, 320});
    list->setViewOffset({0, 0});
    list->m_isPaging = true;
    list->m_isBounceY = false;
    auto settle = [&] {
        frames(180);
        return list->getViewOffset().x;
    };
    // Half a page is 240 points: 190 falls back, 270 goes on.
    drag({300, 100}, {110, 100}, 5);  // less than half a page, slowly
    EXPECT_EQ(settle(), 0);
    drag({300, 100}, {30, 100}, 5);  // more than half
    EXPECT_EQ(settle(), -480);
    EXPECT_EQ(list->getPage(), 1);
    // Only 50 points, but 25 a frame: here speed turns the page, from -480 to -960.
    drag({300, 100}, {250, 100}, 25);  // a short flick
    EXPECT_EQ(settle(), -960);
    drag({300, 100}, {250, 100}, 25);  // nothing beyond the last page
    EXPECT_EQ(settle(), -960);
    EXPECT_EQ(list->getPage(), 2);
    drag({100, 100}, {150, 100}, 25);
    EXPECT_EQ(settle(), -480);
    drag({100, 100}, {150, 100}, 25);
    EXPECT_EQ(settle(), 0);
    drag({100, 100}, {150, 100}, 25);  // nothing before the first page
    EXPECT_EQ(settle(), 0);
    EXPECT_EQ(list->getPage(), 0);
}

TEST_F(ScrollViewTest, ScrollToMovesATwelfthAFrameAndATouchStopsItWithoutTheCall) {
    bool done = false;
    // 0.2 s is 12 frames of 1/60 s, so 120 points pass at 10 a frame.
    list->scrollTo({0, kTop + 120}, 0.2f, [&] { done = true; });
    frames(1);
    EXPECT_FLOAT_EQ(y(), kTop + 10);
    frames(11, 0.5f);  // whatever the real frame time
    EXPECT_FLOAT_EQ(y(), kTop + 120);
    EXPECT_EQ(watcher->scrolls, 12);
    EXPECT_TRUE(done);
    frames(2);
    EXPECT_EQ(watcher->scrolls, 12);

    done = false;
    list->scrollTo({0, kTop}, 0.2f, [&] { done = true; });
    // Three of twelve steps back: 120 - 30 leaves 90. Holding and lifting must not resume the
    // move.
    frames(3);
    Finger finger({240, 160});
    frames(30);
    finger.lift();
    frames(2);
    EXPECT_FLOAT_EQ(y(), kTop + 90);
    EXPECT_FALSE(done);
}

}  // namespace
