/*
 * Runs a VQLayer through real frames and checks which view it shows, what waits behind it, and
 * which hooks the views' comings and goings set off. HookLayer writes the protected hooks down as
 * strings. The fixture puts one such layer in the scene, makes tagged views and keeps references
 * to them. Tests add or remove views, step frames, then compare the log, the current view and the
 * queue count. Reading the log also empties it, so each comparison covers just what happened since
 * the last one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/widgets/VQLayer.h"
#include "tests/app-widgets/WidgetFixture.h"

namespace mirufo::test {
namespace {

using KelKit::KELView;

// A layer that writes down its hooks: "will+1" is layerWillAppear of the view tagged 1.
class HookLayer : public VQLayer {
public:
    static HookLayer* create() { return engine::create<HookLayer>(); }
    std::vector<std::string> hooks;

protected:
    void layerWillAppear(KELView* view) override { note("will+", view); }
    void layerDidAppear(KELView* view) override { note("did+", view); }
    void layerWillDisappear(KELView* view) override { note("will-", view); }
    void layerDidDisappear(KELView* view) override {
        // The view has left the layer by the time it is told.
        note(view->getParent() ? "did-(still attached)" : "did-", view);
    }

private:
    // The tag is the view's only mark in the log, so views that a test follows through their hooks
    // need different tags.
    void note(const std::string& what, KELView* view) { hooks.push_back(what + std::to_string(view->getTag())); }
};

class LayerTest : public WidgetTest {
protected:
    // The layer is attached to the scene here, before any view is added, so the frames and taps of
    // the tests reach it.
    void SetUp() override {
        WidgetTest::SetUp();
        layer = HookLayer::create();
        scene->addChild(layer);
    }
    // Kept past their removal, to be looked at.
    KELView* view(int tag) {
        KELView* made = KELView::create();
        made->setContentSize({480, 320});
        made->setTag(tag);
        // This reference keeps a view alive after the layer lets it go, so a test can still read
        // its parent, position or scale through the raw pointer it was given.
        m_held.emplace_back(made);
        return made;
    }
    // Both halves matter: the layer may name a view as current while the view hangs elsewhere or
    // nowhere, and a leaving view may still be attached although it is no longer current.
    bool shows(KELView* shown) const { return layer->getCurrentView() == shown && shown->getParent() == layer.get(); }
    std::vector<std::string> hooksSinceLastLook() {
        std::vector<std::string> seen;
        // Swapping with an empty vector hands the entries over and clears the layer's log in one
        // go. A call whose result is dropped is therefore a way to forget earlier hooks.
        seen.swap(layer->hooks);
        return seen;
    }

    engine::Ref<HookLayer> layer;

private:
    std::vector<engine::Ref<KELView>> m_held;
};

using Hooks = std::vector<std::string>;

TEST_F(LayerTest, ViewsComeUpOneAtATimeInTheOrderTheyCame) {
    KELView* first = view(1);
    KELView* second = view(2);
    KELView* third = view(3);
    // True means the view came up at once, false that it has to wait.
    EXPECT_TRUE(layer->addLayer(first));
    EXPECT_FALSE(layer->addLayer(second));
    EXPECT_FALSE(layer->addLayer(third));
    // The appearing view has been told at once, and is told it has appeared only at the next step.
    EXPECT_EQ(hooksSinceLastLook(), Hooks{"will+1"});
    EXPECT_TRUE(shows(first));
    EXPECT_EQ(first->getZOrder(), INT_MAX);
    EXPECT_EQ(layer->getQueueCount(), 2);
    frames(1);
    EXPECT_EQ(hooksSinceLastLook(), Hooks{"did+1"});

    layer->removeLayer(first);
    // Removing the shown view brings up the next one within the same call: both "will" hooks are
    // logged before any frame has run.
    EXPECT_EQ(hooksSinceLastLook(), (Hooks{"will-1", "will+2"}));
    EXPECT_TRUE(shows(second));
    EXPECT_EQ(layer->getQueueCount(), 1);
    frames(1);
    Hooks did = hooksSinceLastLook();
    // The order of the two "did" hooks within a step is left open, so they are sorted first. '+'
    // sorts before '-', which puts "did+2" ahead of "did-1".
    std::sort(did.begin(), did.end());
    EXPECT_EQ(did, (Hooks{"did+2", "did-1"}));
    EXPECT_EQ(first->getParent(), nullptr);

    layer->removeLayer(second);
    EXPECT_TRUE(shows(third));
    layer->removeLayer(third);
    frames(1);
    EXPECT_EQ(layer->getCurrentView(), nullptr);
    EXPECT_EQ(layer->getQueueCount(), 0);
    EXPECT_TRUE(layer->getChildren().empty());
}

TEST_F(LayerTest, WaitingViewsLeaveQuietlyAndRemovingTheCurrentOneAloneAdvancesNothing) {
    KELView* first = view(1);
    KELView* second = view(2);
    KELView* third = view(3);
    layer->addLayer(first);
    layer->addLayer(second);
    layer->addLayer(third);
    frames(1);
    // Drops "will+1" and "did+1", so that the next look shows only what the removals cause.
    hooksSinceLastLook();

    layer->removeLayer(second);
    EXPECT_TRUE(hooksSinceLastLook().empty());
    EXPECT_TRUE(shows(first));
    EXPECT_EQ(layer->getQueueCount(), 1);
    // Added again, the second view now waits behind the third. That order decides which one comes
    // up further down.
    layer->addLayer(second);

    // Unlike removeLayer on the shown view, this leaves the queue alone: both waiting views are
    // still there afterwards and nothing is current.
    layer->removeCurrentLayer();
    frames(1);
    EXPECT_EQ(hooksSinceLastLook(), (Hooks{"will-1", "did-1"}));
    EXPECT_EQ(layer->getCurrentView(), nullptr);
    EXPECT_EQ(layer->getQueueCount(), 2);

    // An idle layer shows a newcomer at once, ahead of the views that still wait.
    KELView* fourth = view(4);
    EXPECT_TRUE(layer->addLayer(fourth));
    // Removing the fourth view through removeLayer does advance the queue, and the third view, now
    // the longest waiting, comes up.
    layer->removeLayer(fourth);
    EXPECT_TRUE(shows(third));

    layer->removeAllLayer();
    frames(1);
    EXPECT_EQ(layer->getCurrentView(), nullptr);
    EXPECT_EQ(layer->getQueueCount(), 0);
}

TEST_F(LayerTest, AnInsertedViewIsNextAndTagsFindTheShownViewFirst) {
    // Two views share tag 7 on purpose, one shown and one waiting, to tell which of them a lookup
    // by tag prefers.
    KELView* shown = view(7);
    KELView* waiting = view(7);
    KELView* inserted = view(8);
    EXPECT_TRUE(layer->insertLayer(view(9), 0));  // nothing shown: nothing done
    EXPECT_EQ(layer->getCurrentView(), nullptr);

    layer->addLayer(shown);
    layer->addLayer(waiting);
    EXPECT_FALSE(layer->insertLayer(inserted, 0));
    // The 0 given to insertLayer is found in the view's own dictionary while it waits. It must be
    // stored as an int, since any_cast throws for another type.
    EXPECT_EQ(std::any_cast<int>(inserted->getUserDictionary().at(VQLayer::kAnimationKey)), 0);
    EXPECT_EQ(layer->getLayerWithTag(7), shown);
    EXPECT_EQ(layer->getLayerWithTag(8), inserted);
    EXPECT_EQ(layer->getLayerWithTag(5), nullptr);

    // The inserted view overtakes the one queued before it, which is still found waiting under tag
    // 7.
    layer->removeLayer(shown);
    EXPECT_TRUE(shows(inserted));
    EXPECT_EQ(layer->getLayerWithTag(7), waiting);

    // By tag: the shown view when it bears it, else every waiting one.
    layer->addLayer(view(7));
    // The shown view bears tag 8, so it stays, and both waiting views tagged 7 go: the queue falls
    // from two to none.
    layer->removeLayerWithTag(7);
    EXPECT_TRUE(shows(inserted));
    EXPECT_EQ(layer->getQueueCount(), 0);
    layer->removeLayerWithTag(8);
    EXPECT_EQ(layer->getCurrentView(), nullptr);
}

TEST_F(LayerTest, AViewShownAgainAsItLeavesStays) {
    KELView* first = view(1);
    layer->addLayer(first);
    frames(1);
    // The same view is at once the one replaced and the one shown. Detaching is left to a later
    // step, so the two frames below give a leftover removal the chance to take the view away
    // wrongly.
    EXPECT_TRUE(layer->addLayer(first, VQLayerShowTypeReplace));
    frames(2);
    EXPECT_TRUE(shows(first));
}

TEST_F(LayerTest, ShowTypesReplaceOrDrop) {
    KELView* first = view(1);
    layer->addLayer(first);
    layer->addLayer(view(2));
    // With a view already shown, this type drops the newcomer instead of queueing it: the count
    // stays at one.
    EXPECT_FALSE(layer->addLayer(view(3), VQLayerShowTypeIfIdle));
    EXPECT_EQ(layer->getQueueCount(), 1);

    KELView* replacing = view(4);
    // Replacing also throws away the waiting view, which is why the queue is empty right after the
    // call.
    EXPECT_TRUE(layer->addLayer(replacing, VQLayerShowTypeReplace));
    EXPECT_TRUE(shows(replacing));
    EXPECT_EQ(layer->getQueueCount(), 0);
    frames(1);
    EXPECT_EQ(first->getParent(), nullptr);
}

// Offsets are relative to the view's own position. From below at {10, 20}, a view starts at {10,
// -300} and, when hidden with the same animation, moves on upwards to {10, 340}.
struct Animated {
    VQLayerAnimationType animation;
    engine::Point startOffset;  // where the view starts, from its place
    engine::Point endOffset;    // where it has gone when hidden
};

TEST_F(LayerTest, AnimationsBringAViewToItsPlaceAndScaleAndTakeItAway) {
    const Animated cases[] = {
        {VQLayerAnimationTypeFromBelow, {0, -320}, {0, 320}},
        {VQLayerAnimationTypeFromAbove, {0, 320}, {0, -320}},
        {VQLayerAnimationTypeFromRight, {480, 0}, {-480, 0}},
        {VQLayerAnimationTypeFromLeft, {-480, 0}, {480, 0}},
    };
    const engine::Point place{10, 20};
    for (const Animated& each : cases) {
        SCOPED_TRACE(each.animation);
        KELView* sliding = view(1);
        sliding->setPosition(place);
        layer->addLayer(sliding, VQLayerShowTypeQueue, each.animation);
        EXPECT_EQ(sliding->getPosition(), place + each.startOffset);
        frames(12);
        // This look takes "will+1" out of the log, so the one after the next twelve frames must
        // find "did+1" alone.
        EXPECT_TRUE(hooksSinceLastLook().size() == 1);  // not yet appeared
        frames(12);
        EXPECT_EQ(hooksSinceLastLook(), Hooks{"did+1"});
        EXPECT_EQ(sliding->getPosition(), place);

        layer->removeCurrentLayer(each.animation);
        frames(24);
        EXPECT_EQ(hooksSinceLastLook(), (Hooks{"will-1", "did-1"}));
        EXPECT_NEAR(sliding->getPositionX(), place.x + each.endOffset.x, 0.01);
        EXPECT_NEAR(sliding->getPositionY(), place.y + each.endOffset.y, 0.01);
    }

    KELView* popping = view(2);
    // A scale other than 1 shows that the animation works from the view's own scale: the peak is
    // 0.5 × 1.3 = 0.65, and it settles at 0.5, not 1.
    popping->setScale(0.5f);
    layer->addLayer(popping, VQLayerShowTypeQueue, VQLayerAnimationTypeScale);
    EXPECT_EQ(popping->getScale(), 0);
    frames(7);
    EXPECT_NEAR(popping->getScale(), 0.65, 0.01);  // swollen to 1.3 times its own scale
    frames(10);
    EXPECT_FLOAT_EQ(popping->getScale(), 0.5f);
    layer->removeCurrentLayer(VQLayerAnimationTypeScale);
    frames(17);
    EXPECT_EQ(popping->getScale(), 0);
    EXPECT_EQ(popping->getParent(), nullptr);
}

TEST_F(LayerTest, TheShownViewTakesTapsAboveTheLayersOwnChildren) {
    EventLog log;
    // This area covers the whole layer and would take the tap at {120, 120} too. The log holds tag
    // 2 alone, so the shown view's button is served first and the tap goes no further.
    hitArea(layer, {0, 0, 480, 320}, 1, &log);
    KELView* shown = view(5);
    hitArea(shown, {100, 100, 50, 50}, 2, &log);
    layer->addLayer(shown);
    tap({120, 120});
    EXPECT_EQ(log.entries, (std::vector<std::string>{"2:1", "2:3"}));
}

}  // namespace
}  // namespace mirufo::test
