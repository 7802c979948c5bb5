/*
 * Routes touches down a tree of nested views and clips drawing to a view's rectangle. Only a view
 * with no KELView above it registers with the dispatcher; the others get their touches from their
 * parent. The touch methods decide whether this view follows the touch, using m_heldTouch, and
 * then call the overridable viewTouch methods, which by default pass it on to the children.
 * Clipping happens in visit, where nested boxes are intersected.
 */
#include "toolkit/views/KELView.h"

#include <algorithm>

#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"

namespace KelKit {

// The last box set through setScissorInPoint. It keeps its values after clipping is lifted, so it
// does not tell whether a scissor is active.
float g_aScissorBox[4] = {0, 0, 0, 0};

void setScissorInPoint(engine::Renderer& renderer, float x, float y, float width, float height) {
    renderer.setScissor(engine::Rect{x, y, width, height});
    g_aScissorBox[0] = x;
    g_aScissorBox[1] = y;
    g_aScissorBox[2] = width;
    g_aScissorBox[3] = height;
}

void getScissorInPoints(float& x, float& y, float& width, float& height) {
    x = g_aScissorBox[0];
    y = g_aScissorBox[1];
    width = g_aScissorBox[2];
    height = g_aScissorBox[3];
}

namespace {

/// Asks each touch-receiving child, top-most first, through `ask`; stops at the first that says true.
template <class Ask>
bool askChildren(engine::Node& parent, Ask ask) {
    // On a copy: a handler may remove children, its own view included, while the walk goes on.
    const std::vector<engine::Ref<engine::Node>> children = parent.getChildren();
    // Backwards, because later children are drawn over earlier ones.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // An earlier handler may have removed this child or moved it to another parent.
        if ((*child)->getParent() != &parent) continue;
        auto* receiver = dynamic_cast<engine::TouchReceiver*>(child->get());
        if (receiver && ask(*receiver)) return true;
    }
    return false;
}

}  // namespace

KELView* KELView::create() {
    return engine::create<KELView>();
}

bool KELView::init() {
    if (!Node::init()) return false;
    m_isClip = false;
    m_isTouchable = true;
    m_enclosingView = nullptr;
    m_heldTouch = nullptr;
    setAnchorPoint({0, 0});
    // The position now means the lower-left corner, which the clip box in visit relies on.
    ignoreAnchorPointForPosition(true);
    return true;
}

void KELView::onEnter() {
    Node::onEnter();
    m_enclosingView = nullptr;
    for (Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (auto* view = dynamic_cast<KELView*>(ancestor)) {
            m_enclosingView = view;
            break;
        }
    }
    // A nested view that registered as well would get the same touch twice, from the dispatcher
    // and from its parent.
    if (!m_enclosingView) engine::TouchDispatcher::shared().addTargetedDelegate(this, 0, true);
}

void KELView::onExit() {
    engine::TouchDispatcher::shared().removeDelegate(this);
    m_enclosingView = nullptr;
    // Its end will never come here: a view that came back still holding it would swallow every later touch.
    m_heldTouch = nullptr;
    Node::onExit();
}

std::optional<engine::Point> KELView::locationOf(engine::Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

// ---- Touches -----------------------------------------------------------------------------------------------

bool KELView::touchBegan(engine::Touch* touch, engine::Event* event) {
    if (!m_isTouchable) return false;
    // A second finger is swallowed by the view that follows the first.
    if (m_heldTouch) return true;
    const engine::Ref<KELView> keep{this};
    // Asked before any handler runs, since one may take the view out of the scene.
    const bool root = isRootView();
    bool taken = false;
    // An unclipped view accepts touches anywhere, as its children may lie outside its own
    // rectangle; a clipped one refuses those outside, and those with no location.
    bool inside = !m_isClip;
    if (m_isClip) {
        const auto local = locationOf(touch);
        inside = local && engine::Rect{{0, 0}, getContentSize()}.contains(*local);
    }
    if (inside) {
        // Set even if no child takes the touch, so the view still follows it until its end or
        // cancel.
        m_heldTouch = touch;
        taken = viewTouchBegan(touch, event);
    }
    // A root claims the touch even when it fell outside or nothing took it, which keeps it from
    // what lies beneath.
    return root || taken;
}

void KELView::touchMoved(engine::Touch* touch, engine::Event* event) {
    // Parents pass moves to every child, so each view drops touches it does not hold. The null
    // test keeps a null touch from matching an empty m_heldTouch.
    if (!touch || m_heldTouch.get() != touch) return;
    const engine::Ref<KELView> keep{this};
    viewTouchMoved(touch, event);
}

void KELView::touchEnded(engine::Touch* touch, engine::Event* event) {
    if (!touch || m_heldTouch.get() != touch) return;
    const engine::Ref<KELView> keep{this};
    viewTouchEnded(touch, event);
    // Checked again because the handler may have let go of the touch already, for instance through
    // onExit.
    if (m_heldTouch.get() == touch) m_heldTouch = nullptr;
}

void KELView::touchCancelled(engine::Touch* touch, engine::Event* event) {
    if (!touch || m_heldTouch.get() != touch) return;
    const engine::Ref<KELView> keep{this};
    viewTouchCancelled(touch, event);
    if (m_heldTouch.get() == touch) m_heldTouch = nullptr;
}

bool KELView::viewTouchBegan(engine::Touch* touch, engine::Event* event) {
    // The first child to take the touch ends the walk, so those below it never hear of it; the
    // later phases go to all children.
    return askChildren(*this, [&](engine::TouchReceiver& child) { return child.touchBegan(touch, event); });
}

void KELView::viewTouchMoved(engine::Touch* touch, engine::Event* event) {
    askChildren(*this, [&](engine::TouchReceiver& child) {
        child.touchMoved(touch, event);
        return false;
    });
}

void KELView::viewTouchEnded(engine::Touch* touch, engine::Event* event) {
    askChildren(*this, [&](engine::TouchReceiver& child) {
        child.touchEnded(touch, event);
        return false;
    });
}

void KELView::viewTouchCancelled(engine::Touch* touch, engine::Event* event) {
    askChildren(*this, [&](engine::TouchReceiver& child) {
        child.touchCancelled(touch, event);
        return false;
    });
}

// ---- Clipping ----------------------------------------------------------------------------------------------

void KELView::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
    if (!m_isClip) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    if (!isVisible()) return;
    // The view's own scale and rotation play no part: the box is its plain rectangle in its parent's space.
    const engine::Point position = getPosition();
    const engine::Size size = getContentSize();
    const engine::Point a = parentToWorld.apply(position);
    const engine::Point b = parentToWorld.apply(position + engine::Point{size.width, size.height});
    // The transform may flip an axis, so the corners are sorted before use.
    const engine::Point low{std::min(a.x, b.x), std::min(a.y, b.y)};
    const engine::Point high{std::max(a.x, b.x), std::max(a.y, b.y)};

    if (const auto enclosing = renderer.getScissor()) {
        const engine::Point from{std::max(low.x, enclosing->left()), std::max(low.y, enclosing->bottom())};
        const engine::Point to{std::min(high.x, enclosing->right()), std::min(high.y, enclosing->top())};
        // With no overlap the whole subtree is skipped. An enclosing box from 0 to 100 and an own
        // one from 50 to 150 leave 50 to 100, a width of 50.
        if (!(to.x - from.x > 0 && to.y - from.y > 0)) return;
        setScissorInPoint(renderer, from.x, from.y, to.x - from.x, to.y - from.y);
        Node::visit(renderer, parentToWorld);
        // Puts the outer box back, so that siblings drawn afterwards are clipped to it and not to
        // this view.
        setScissorInPoint(renderer, enclosing->origin.x, enclosing->origin.y, enclosing->size.width,
                          enclosing->size.height);
        return;
    }
    if (!(high.x - low.x > 0 && high.y - low.y > 0)) return;
    setScissorInPoint(renderer, low.x, low.y, high.x - low.x, high.y - low.y);
    Node::visit(renderer, parentToWorld);
    renderer.setScissor(std::nullopt);
}

}  // namespace KelKit
