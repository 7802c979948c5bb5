/*
 * Checks how views route touches and clip their drawing. The touch tests build trees of probes
 * that append to one shared log, send fingers through the dispatcher and compare the log in full,
 * so that a missing, extra or misplaced call fails. The clipping test visits the scene with a
 * renderer that draws nothing and records the scissor box each drawing node finds; the same
 * recorder notes how a render texture is cleared.
 */
#include "engine/render/Renderer.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/views/KELRenderTexture.h"

using namespace engine;
using namespace KelKit;
using mirufo::test::Finger;

namespace {

/// A view that writes down what reaches it and then routes as any view does.
class Probe : public KELView {
public:
    // The probe keeps a pointer to the log, which must outlive it; the fixture's log is a member
    // and so lasts until after TearDown has emptied the scene.
    static Probe* create(std::string name, std::vector<std::string>& log, Rect rect, bool accepts = true) {
        Probe* probe = engine::create<Probe>();
        probe->m_name = std::move(name);
        probe->m_log = &log;
        probe->m_accepts = accepts;
        probe->setPosition(rect.origin);
        probe->setContentSize(rect.size);
        return probe;
    }
    bool viewTouchBegan(Touch* touch, Event* event) override {
        m_log->push_back(m_name + " began");
        // The base call stands first so that it runs whatever m_accepts says: the other way round,
        // an accepting probe would cut the || short and its children would hear nothing.
        return KELView::viewTouchBegan(touch, event) || m_accepts;
    }
    void viewTouchMoved(Touch* touch, Event* event) override {
        m_log->push_back(m_name + " moved");
        KELView::viewTouchMoved(touch, event);
    }
    void viewTouchEnded(Touch* touch, Event* event) override {
        m_log->push_back(m_name + " ended");
        KELView::viewTouchEnded(touch, event);
    }

private:
    std::string m_name;
    std::vector<std::string>* m_log = nullptr;
    bool m_accepts = true;
};

using Log = std::vector<std::string>;

class ViewTest : public mirufo::test::ToolkitTest {
protected:
    Probe* add(Node* parent, const std::string& name, Rect rect = {0, 0, 480, 320}, bool accepts = true) {
        Probe* probe = Probe::create(name, log, rect, accepts);
        parent->addChild(probe);
        return probe;
    }
    Log log;
};

TEST_F(ViewTest, ASecondFingerIsSwallowedByTheRootThatFollowsTheFirst) {
    Probe* root = add(scene, "root");
    add(root, "child");
    Finger first({10, 10});
    // Nothing the second finger does reaches the log, nor is it passed on to the child: root holds
    // the first finger until that lifts.
    Finger second({20, 20});
    second.moveTo({30, 30});
    second.lift();
    first.lift();
    EXPECT_EQ(log, (Log{"root began", "child began", "root ended", "child ended"}));
    EXPECT_EQ(root->getHeldTouch(), nullptr);
}

TEST_F(ViewTest, UntouchableViewsAreSkipped) {
    Probe* below = add(scene, "below");
    Probe* frozen = add(scene, "frozen");
    // Frozen lies on top and would otherwise be asked first; skipped, it lets the touch through to
    // the root below.
    frozen->m_isTouchable = false;
    add(below, "lower child");
    Probe* upper = add(below, "upper child");
    // The grandchild is touchable itself but is skipped along with its parent.
    upper->m_isTouchable = false;
    add(upper, "grandchild");
    Finger({5, 5}).lift();
    EXPECT_EQ(log, (Log{"below began", "lower child began", "below ended", "lower child ended"}));
}

TEST_F(ViewTest, AClippingRootSwallowsATouchOutsideItselfAndHoldsNothing) {
    Probe* underneath = add(scene, "underneath");
    Probe* root = add(scene, "root", {100, 100, 50, 50});
    root->m_isClip = true;
    add(root, "child");
    // Root spans 100 to 150 both ways, so this is outside it. Underneath covers the point but
    // hears nothing, as the touch stops at root.
    Finger outside({10, 10});
    EXPECT_EQ(root->getHeldTouch(), nullptr);
    outside.lift();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(underneath->getHeldTouch(), nullptr);
}

TEST_F(ViewTest, ANestedClippingViewTakesItsEdgesAndRefusesOutside) {
    Probe* root = add(scene, "root");
    add(root, "below");
    Probe* clipped = add(root, "clipped", {100, 100, 50, 50});
    clipped->m_isClip = true;
    tap({150, 150});  // the far corner is inside
    // One point past 100 + 50: clipped refuses, and the sibling beneath gets the touch.
    tap({151, 150});
    EXPECT_EQ(log, (Log{"root began", "clipped began", "root ended", "clipped ended",  //
                        "root began", "below began", "root ended", "below ended"}));
}

TEST_F(ViewTest, AViewThatRefusesStillFollowsTheTouchItHolds) {
    Probe* root = add(scene, "root");
    add(root, "below");
    // It answers false, so the touch is offered on to the sibling below, yet it keeps hold of the
    // touch itself.
    Probe* refusing = add(root, "refusing", {0, 0, 480, 320}, false);
    Finger finger({10, 10});
    EXPECT_EQ(refusing->getHeldTouch(), finger.touch());
    finger.moveTo({12, 12});
    finger.lift();
    // The broadcast reaches both; only the one that holds the touch acts on it, top-most first.
    EXPECT_EQ(log, (Log{"root began", "refusing began", "below began", "root moved", "refusing moved", "below moved",
                        "root ended", "refusing ended", "below ended"}));
    EXPECT_EQ(refusing->getHeldTouch(), nullptr);
}

TEST_F(ViewTest, TheUpperOfTwoOverlappingChildrenTakesTheTouchEvenHidden) {
    Probe* root = add(scene, "root");
    Probe* high = Probe::create("high", log, {0, 0, 480, 320});
    root->addChild(high, 5);
    add(root, "later but lower");
    add(root, "equal, added last")->setVisible(false);
    // Among children of equal z the last added is asked first. That would be this one, until
    // reordering high to the z it already has puts high on top.
    Probe* equal = Probe::create("equal, added first", log, {0, 0, 480, 320});
    root->addChild(equal, 5);
    root->reorderChild(high, 5);  // now the last one added at z 5
    tap({1, 1});
    EXPECT_EQ(log, (Log{"root began", "high began", "root ended", "high ended"}));
}

TEST_F(ViewTest, TheRootThatEnteredLastTakesEveryTouch) {
    add(scene, "first");
    add(scene, "second");
    tap({1, 1});
    EXPECT_EQ(log, (Log{"second began", "second ended"}));
}

TEST_F(ViewTest, AViewThatLeavesTheSceneLetsGoOfItsTouch) {
    Probe* root = add(scene, "root");
    Probe* child = add(root, "child");
    Finger finger({1, 1});
    ASSERT_EQ(child->getHeldTouch(), finger.touch());
    // Keeps the child alive while it is out of the tree, so that it can be added back.
    const Ref<Probe> keep{child};
    child->removeFromParent();
    EXPECT_EQ(child->getHeldTouch(), nullptr);
    root->addChild(child);
    finger.lift();
    // Cleared only after the lift, so that the log compared below comes from the next tap alone.
    log.clear();
    tap({2, 2});
    EXPECT_EQ(log, (Log{"root began", "child began", "root ended", "child ended"}));
}

TEST_F(ViewTest, AHandlerMayRemoveItsOwnScreenMidTouch) {
    struct Closing : KELView {
        bool viewTouchBegan(Touch*, Event*) override {
            // Takes the screen out while the screen's own viewTouchBegan is still on the call
            // stack, waiting for this answer; the screen must live until that call returns.
            getParent()->removeFromParent();
            return true;
        }
    };
    Probe* screen = add(scene, "screen");
    Weak<Probe> watched{screen};
    screen->addChild(engine::create<Closing>());
    Finger finger({1, 1});
    finger.moveTo({3, 3});
    finger.lift();
    // By the next frame the screen must be gone: the Weak reference keeps nothing alive and so has
    // to read as null.
    frames(1);
    EXPECT_EQ(watched.get(), nullptr);
    EXPECT_EQ(log, (Log{"screen began"}));
}

// ---- Clipping ----------------------------------------------------------------------------------------------

/// Draws nothing; remembers the scissor box in force whenever a probe is drawn.
class ScissorRecorder : public Renderer {
public:
    void drawTriangles(Texture*, std::span<const Vertex>, std::span<const int>) override {}
    // Kept so that a clipping view can read the box in force and put it back after its children.
    void setScissor(std::optional<Rect> box) override { m_box = box; }
    std::optional<Rect> getScissor() const override { return m_box; }
    void beginTarget(Texture*, std::optional<Color> clear, std::uint8_t alpha) override {
        clears.emplace_back(clear, alpha);
    }
    void endTarget() override {}

    std::vector<std::pair<std::string, std::optional<Rect>>> drawn;
    std::vector<std::pair<std::optional<Color>, std::uint8_t>> clears;

private:
    std::optional<Rect> m_box;
};

struct DrawProbe : Node {
    static DrawProbe* create(std::string name) {
        auto* probe = engine::make<DrawProbe>();
        probe->name = std::move(name);
        return probe;
    }
    void draw(Renderer& renderer, const Transform&) override {
        // The cast holds only while the scene is visited with a ScissorRecorder, as the test below
        // does.
        static_cast<ScissorRecorder&>(renderer).drawn.emplace_back(name, renderer.getScissor());
    }
    std::string name;
};

TEST_F(ViewTest, NestedClipsDrawInTheirOverlapAndRestoreTheOuterBox) {
    KELView* outer = KELView::create();
    outer->setPosition({100, 100});
    outer->setContentSize({200, 100});
    outer->m_isClip = true;
    scene->addChild(outer);
    KELView* inner = KELView::create();
    inner->setPosition({150, 50});  // in the outer view's space: reaches past its right and top edges
    // In the scene this spans 250 to 350 by 150 to 250. The outer view ends at 300 and 200, which
    // leaves 50 by 50 from (250, 150).
    inner->setContentSize({100, 100});
    inner->m_isClip = true;
    inner->setScale(3);  // the view's own scale plays no part
    outer->addChild(inner, 0);
    inner->addChild(DrawProbe::create("inside both"));
    outer->addChild(DrawProbe::create("later sibling"), 1);
    KELView* apart = KELView::create();
    // 100 + 300 = 400 lies right of the outer view's edge at 300: with no overlap, the child is
    // not drawn at all.
    apart->setPosition({300, 0});
    apart->setContentSize({10, 10});
    apart->m_isClip = true;
    apart->addChild(DrawProbe::create("apart"));
    outer->addChild(apart, 2);
    KELView* flat = KELView::create();
    // Without width there is nothing to show; the empty box must not pass for no clipping.
    flat->setContentSize({0, 50});
    flat->m_isClip = true;
    flat->addChild(DrawProbe::create("flat"));
    scene->addChild(flat);
    scene->addChild(DrawProbe::create("unclipped"));

    ScissorRecorder renderer;
    scene->visit(renderer, Transform{});
    using Drawn = std::vector<std::pair<std::string, std::optional<Rect>>>;
    EXPECT_EQ(renderer.drawn, (Drawn{{"inside both", Rect{250, 150, 50, 50}},
                                     {"later sibling", Rect{100, 100, 200, 100}},
                                     {"unclipped", std::nullopt}}));
    // The outer view's left and width, not the inner one's 250 and 50.
    EXPECT_EQ(g_aScissorBox[0], 100);
    EXPECT_EQ(g_aScissorBox[2], 200);
}

TEST(RenderTexture, BeginClearsToTheColourGivenInFractions) {
    EXPECT_EQ(KELRenderTexture::renderTextureWithWidthAndHeight(0, 10), nullptr);
    Ref<KELRenderTexture> target = KELRenderTexture::renderTextureWithWidthAndHeight(20, 10, KELPixelFormatRGB565);
    ASSERT_NE(target.get(), nullptr);
    ScissorRecorder renderer;
    // Fractions are scaled to 255 and rounded: 0.5 gives 127.5, so 128. The alpha of 2 is held to
    // 255. The plain begin below clears too, to black with alpha 0.
    target->beginWithBackColor(renderer, 1, 0.5f, 0, 2);
    target->end(renderer);
    target->begin(renderer);
    target->end(renderer);
    using Clears = std::vector<std::pair<std::optional<Color>, std::uint8_t>>;
    EXPECT_EQ(renderer.clears, (Clears{{Color{255, 128, 0}, 255}, {Color{0, 0, 0}, 0}}));
}

}  // namespace
