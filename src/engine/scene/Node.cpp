/*
 * Keeps a tree of nodes in which a parent holds its children by Ref and places, draws and enters
 * them. Adding or reordering a child only marks the list unsorted; it is sorted by z and arrival
 * when next read or drawn. Enter, exit and cleanup calls run down the tree over copies of the
 * child lists, since handlers may change them. Drawing hands each node's world transform on to its
 * children. Actions and timers live in the shared ActionManager and Scheduler, filed under the
 * node.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

// One counter for the nodes of every parent, raised whenever a child is added or reordered; it
// settles the order of siblings with equal z.
unsigned nextArrival = 0;

// The address of the static serves as the key, so its value is never read. Every node shares it,
// and the scheduler tells their timers apart by the node passed along with it.
TimerKey updateKey() {
    static constexpr char key = 0;
    return &key;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // A dying parent leaves its children parentless; they may live on in someone else's hands.
    for (const auto& child : m_children) child->setParent(nullptr);
    // The callback from scheduleUpdate holds a bare `this`, so no timer may outlast the node.
    Scheduler::shared().unscheduleAll(this);
}

Node* Node::create() {
    return engine::create<Node>();
}

bool Node::init() {
    return true;
}

// ---- The tree ----------------------------------------------------------------------------------------------

void Node::addChild(Node* child, int z, int tag) {
    if (!child || child == this) return;
    // Moving between parents passes false, so the child's actions and timers carry on. detachChild
    // keeps the child for the frame, so it survives even if the old parent held the only
    // reference.
    if (child->m_parent) child->removeFromParent(false);
    child->m_tag = tag;
    child->m_z = z;
    child->m_arrival = nextArrival++;
    child->setParent(this);
    m_children.emplace_back(child);
    m_childrenUnsorted = true;
    // Runs last, so that the child's handlers find it already linked to its parent. Under a parent
    // that is not running, the child waits for the parent's own onEnter.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int z) {
    if (child) addChild(child, z, child->m_tag);
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->m_z, child->m_tag);
}

// Sorting first settles which child a shared tag finds: the one with the lowest z, and among
// equals the earliest arrival.
Node* Node::getChildByTag(int tag) const {
    const_cast<Node*>(this)->sortChildren();
    for (const auto& child : m_children) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

// The reference is to the live list, so a caller whose loop may add or remove children must copy
// it first, as onEnter does.
const std::vector<Ref<Node>>& Node::getChildren() const {
    const_cast<Node*>(this)->sortChildren();
    return m_children;
}

void Node::removeChild(Node* child, bool cleanup) {
    const auto found =
        std::find_if(m_children.begin(), m_children.end(), [child](const Ref<Node>& c) { return c.get() == child; });
    if (found != m_children.end()) detachChild(static_cast<std::size_t>(found - m_children.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    while (!m_children.empty()) detachChild(m_children.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

// The child exits and is cleaned up while still linked, so its handlers can reach the parent. Only
// then is the link cut and the reference dropped.
void Node::detachChild(std::size_t index, bool cleanup) {
    Node* child = m_children[index];
    // The child outlives this frame's handlers, which may be running inside it.
    child->keepForFrame();
    if (m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // onExit may have changed the children: find the child again.
    const auto found =
        std::find_if(m_children.begin(), m_children.end(), [child](const Ref<Node>& c) { return c.get() == child; });
    // A handler may already have removed the child; erasing at end() would be undefined.
    if (found == m_children.end()) return;
    child->setParent(nullptr);
    m_children.erase(found);
}

// Takes a new arrival even when z stays the same, which puts the child after its equals: with A,
// B, C all at z 0, reordering A to 0 gives B, C, A.
void Node::reorderChild(Node* child, int z) {
    if (!child || child->m_parent != this) return;
    child->m_z = z;
    child->m_arrival = nextArrival++;
    m_childrenUnsorted = true;
}

void Node::sortChildren() {
    if (!m_childrenUnsorted) return;
    m_childrenUnsorted = false;
    std::stable_sort(m_children.begin(), m_children.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
        return a->m_z != b->m_z ? a->m_z < b->m_z : a->m_arrival < b->m_arrival;
    });
}

// ---- Placement and look ------------------------------------------------------------------------------------

void Node::setPosition(Point position) {
    m_position = position;
}

void Node::setAnchorPoint(Point anchor) {
    m_anchor = anchor;
}

Point Node::getAnchorPointInPoints() const {
    return {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchor = ignore;
}

void Node::setContentSize(Size size) {
    m_contentSize = size;
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float x, float y) {
    m_scaleX = x;
    m_scaleY = y;
}

void Node::setScaleX(float x) {
    m_scaleX = x;
}

void Node::setScaleY(float y) {
    m_scaleY = y;
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
}

void Node::setSkew(float degreesX, float degreesY) {
    m_skewX = degreesX;
    m_skewY = degreesY;
}

void Node::setVisible(bool visible) {
    m_visible = visible;
}

void Node::setOpacity(std::uint8_t opacity) {
    m_opacity = opacity;
}

// Climbs only while the parent cascades its opacity. The product is worked out in int and rounded
// down: 128 under a parent showing 128 gives 16384 / 255 = 64.
std::uint8_t Node::getDisplayedOpacity() const {
    if (!m_parent || !m_parent->m_cascadeOpacity) return m_opacity;
    return static_cast<std::uint8_t>(m_opacity * m_parent->getDisplayedOpacity() / 255);
}

void Node::setColor(Color color) {
    m_color = color;
}

// ---- Space -------------------------------------------------------------------------------------------------

Transform Node::nodeToParentTransform() const {
    const Point anchor = getAnchorPointInPoints();
    // With the anchor ignored, the shift added here cancels the final one by -anchor. For position
    // (10, 10) and an anchor of (50, 20) points, an unturned, unscaled node has its corner at (10,
    // 10) rather than (-40, -10).
    const Point origin = m_ignoreAnchor ? m_position + anchor : m_position;
    Transform transform = Transform::translation(origin);
    // The rightmost factor acts first: a point is shifted by the anchor, then scaled, skewed,
    // rotated and moved. Turning and scaling therefore leave the anchor in place.
    if (m_rotation != 0) transform = transform * Transform::rotation(m_rotation);
    if (m_skewX != 0 || m_skewY != 0) transform = transform * Transform::skewing(m_skewX, m_skewY);
    if (m_scaleX != 1 || m_scaleY != 1) transform = transform * Transform::scaling(m_scaleX, m_scaleY);
    return transform * Transform::translation(-anchor);
}

Transform Node::nodeToWorldTransform() const {
    Transform transform = nodeToParentTransform();
    for (const Node* node = m_parent; node; node = node->m_parent)
        transform = node->nodeToParentTransform() * transform;
    return transform;
}

std::optional<Point> Node::convertToNodeSpace(Point world) const {
    const auto inverse = nodeToWorldTransform().inverse();
    // A node scaled to 0 on an axis, or under such an ancestor, has no inverse, so callers must
    // handle the empty result.
    if (!inverse) return std::nullopt;
    return inverse->apply(world);
}

Point Node::convertToWorldSpace(Point local) const {
    return nodeToWorldTransform().apply(local);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect{{0, 0}, m_contentSize});
}

// ---- Life in the running scene -----------------------------------------------------------------------------

void Node::onEnter() {
    // Children first, on a copy: entering may add or remove nodes.
    const auto children = getChildren();
    for (const auto& child : children) {
        if (child->m_parent == this) child->onEnter();
    }
    // Entering the scene wakes a node that was paused before it left.
    m_paused = false;
    m_running = true;
}

void Node::onEnterTransitionDidFinish() {
    const auto children = getChildren();
    for (const auto& child : children) {
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    const auto children = getChildren();
    for (const auto& child : children) {
        if (child->m_parent == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    // Cleared before the children exit, so that addChild does not enter a child that a handler
    // adds meanwhile.
    m_running = false;
    const auto children = getChildren();
    for (const auto& child : children) {
        if (child->m_parent == this) child->onExit();
    }
}

// Unlike the enter and exit calls, this does not check the parent: a child in the copy is cleaned
// up even if it has been detached since.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    const auto children = getChildren();
    for (const auto& child : children) child->cleanup();
}

// ---- Drawing -----------------------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    // Hides the whole subtree, as the children are reached only from here.
    if (!m_visible) return;
    sortChildren();
    const Transform toWorld = parentToWorld * nodeToParentTransform();
    std::size_t i = 0;
    // Drawing changes nothing in the tree, so the children can be walked in place.
    for (; i < m_children.size() && m_children[i]->m_z < 0; ++i) m_children[i]->visit(renderer, toWorld);
    // The node draws between its children: with z of -1, 0 and 2, the first lies beneath it and
    // the other two above.
    draw(renderer, toWorld);
    for (; i < m_children.size(); ++i) m_children[i]->visit(renderer, toWorld);
}

void Node::draw(Renderer&, const Transform&) {}

// Visits a node before its children, and copies the list after the call, so children that the
// function adds to that node are visited too.
void Node::walk(const std::function<void(Node&)>& function) {
    function(*this);
    const auto children = getChildren();
    for (const auto& child : children) child->walk(function);
}

// ---- Actions -----------------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    ActionManager::shared().addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    ActionManager::shared().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    ActionManager::shared().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    ActionManager::shared().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return ActionManager::shared().getActionByTag(tag, this);
}

std::size_t Node::numberOfRunningActions() const {
    return ActionManager::shared().numberOfRunningActionsInTarget(this);
}

// ---- Timers ------------------------------------------------------------------------------------------------

void Node::scheduleUpdate() {
    schedule(updateKey(), [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    unschedule(updateKey());
}

void Node::update(float) {}

void Node::schedule(TimerKey key, std::function<void(float)> callback, float interval, unsigned repeat, float delay) {
    Scheduler::shared().schedule(this, key, std::move(callback), interval, repeat, delay);
}

void Node::unschedule(TimerKey key) {
    Scheduler::shared().unschedule(this, key);
}

bool Node::isScheduled(TimerKey key) const {
    return Scheduler::shared().isScheduled(this, key);
}

void Node::unscheduleAllSelectors() {
    Scheduler::shared().unscheduleAll(this);
}

// Only sets this node's flag: its timers and actions stay registered, and its children's flags are
// untouched.
void Node::pauseSchedulerAndActions() {
    m_paused = true;
}

void Node::resumeSchedulerAndActions() {
    m_paused = false;
}

}  // namespace engine
