#pragma once

#include <any>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Action;
class Renderer;

inline constexpr int kNoTag = -1;
inline constexpr unsigned kRepeatForever = UINT_MAX - 1;

/// A key that names one timer of a target: one per callback, so that scheduling again finds the same timer.
using TimerKey = const void*;

namespace detail {
template <auto Method>
struct MethodKey {
    static constexpr char id = 0;
};
template <class>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
    using type = C;
};
}  // namespace detail

/// The scene graph's element: a place, a size and a look, children drawn in z order, actions and timers.
///
/// Positions are design points, the origin at the lower left. The anchor is a fraction of the content size;
/// the position says where the anchor lies in the parent, unless the node ignores its anchor for positioning,
/// in which case the position is that of its lower-left corner. Rotation is clockwise, in degrees.
class Node : public Object {
public:
    Node();
    ~Node() override;

    static Node* create();
    virtual bool init();

    // The tree. A child is held by its parent; lookups by tag take the first direct child that bears it.
    virtual void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z);
    void addChild(Node* child);
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    const std::vector<Ref<Node>>& getChildren() const;
    std::size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    /// Takes the child out of the tree; with `cleanup` its actions and timers end too. A removed node lives
    /// on to the end of the frame, so a handler may remove the very node that is calling it.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    /// Does nothing for a node that has no parent.
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int z);

    // Placement and look.
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int getZOrder() const { return m_z; }
    /// The depth of the node's corners, for a renderer that tests depth, as an isometric map's pieces may use to
    /// stand behind the tiles in front of them. The renderers here draw in tree and z order and test no depth, so
    /// it changes no picture.
    float getVertexZ() const { return m_vertexZ; }
    void setVertexZ(float z) { m_vertexZ = z; }
    Point getPosition() const { return m_position; }
    virtual void setPosition(Point position);
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    Point getAnchorPoint() const { return m_anchor; }
    virtual void setAnchorPoint(Point anchor);
    Point getAnchorPointInPoints() const;
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    void ignoreAnchorPointForPosition(bool ignore);
    Size getContentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size);
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    void setScale(float scale);
    void setScale(float x, float y);
    void setScaleX(float x);
    void setScaleY(float y);
    float getRotation() const { return m_rotation; }
    void setRotation(float degrees);
    float getSkewX() const { return m_skewX; }
    float getSkewY() const { return m_skewY; }
    void setSkew(float degreesX, float degreesY);
    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible);
    std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t opacity);
    /// The opacity that this node is drawn with: its own, times its parent's when the parent passes its own on.
    std::uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    Color getColor() const { return m_color; }
    virtual void setColor(Color color);
    /// Anything that other code wants to keep with the node: a text, a number, a record.
    const std::any& getUserObject() const { return m_userObject; }
    void setUserObject(std::any object) { m_userObject = std::move(object); }

    // Space.
    /// The map from this node's space to its parent's.
    virtual Transform nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    /// Empty when the node is flattened (scale 0), so that nothing can hit it.
    std::optional<Point> convertToNodeSpace(Point world) const;
    Point convertToWorldSpace(Point local) const;
    /// The node's rectangle in its parent's space.
    Rect boundingBox() const;

    // Life in the running scene. Each may be overridden; an override calls the base.
    bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Ends the node's actions and timers, and those of its subtree.
    virtual void cleanup();

    // Drawing: `visit` walks the subtree in z order and calls `draw` for the node itself.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    virtual void draw(Renderer& renderer, const Transform& toWorld);
    /// Runs `function` on this node and every node below it, parents first.
    void walk(const std::function<void(Node&)>& function);

    // Actions. An action starts at the next step, never inside the call.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // Timers. A node's timers and actions wait while it is outside the running scene or paused.
    /// Calls `update` every step.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    /// Calls `callback` every `interval` seconds (every step for 0). Scheduling the same key again only
    /// changes the interval.
    void schedule(TimerKey key, std::function<void(float)> callback, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void unschedule(TimerKey key);
    bool isScheduled(TimerKey key) const;
    void unscheduleAllSelectors();
    /// The usual form: `schedule<&VQGameLayer::updateRoulette>(1.0f)`.
    template <auto Method>
    void schedule(float interval = 0, unsigned repeat = kRepeatForever, float delay = 0) {
        using Owner = typename detail::MemberOf<decltype(Method)>::type;
        auto* owner = static_cast<Owner*>(this);
        schedule(
            timerKey<Method>(), [owner](float dt) { (owner->*Method)(dt); }, interval, repeat, delay);
    }
    template <auto Method>
    void unschedule() {
        unschedule(timerKey<Method>());
    }
    template <auto Method>
    bool isScheduled() const {
        return isScheduled(timerKey<Method>());
    }
    template <auto Method>
    static TimerKey timerKey() {
        return &detail::MethodKey<Method>::id;
    }

    /// Freezes the node's actions and timers at once (not its children's), also from inside one of them.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();
    /// True while the node's actions and timers wait.
    bool isPaused() const { return m_paused || !m_running; }

private:
    friend class Director;

    void setParent(Node* parent) { m_parent = parent; }
    void detachChild(std::size_t index, bool cleanup);
    void sortChildren();

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    bool m_childrenUnsorted = false;
    int m_tag = kNoTag;
    int m_z = 0;
    float m_vertexZ = 0;
    unsigned m_arrival = 0;
    Point m_position;
    Point m_anchor;
    bool m_ignoreAnchor = false;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    float m_skewX = 0;
    float m_skewY = 0;
    bool m_visible = true;
    std::uint8_t m_opacity = 255;
    bool m_cascadeOpacity = false;
    Color m_color = kWhite;
    std::any m_userObject;
    bool m_running = false;
    bool m_paused = false;
};

}  // namespace engine
