#pragma once

#include <cstdint>
#include <functional>

#include "toolkit/views/KELView.h"

namespace KelKit {

class KELScrollView;

/// Hears of a scroll view's motion.
class KELScrollViewDelegate : public virtual engine::Watchable {
public:
    /// The content position changed.
    virtual void kelScrollViewDidScroll(KELScrollView*) {}
    /// A throw or a spring-back has just come to rest.
    virtual void kelScrollViewDidMotion(KELScrollView*) {}
};

/// The scrolling list area of the game's screens: one content view that the finger drags and throws, springing
/// back when pulled past its bounds, optionally snapping to whole pages. Buttons in the content keep working
/// until the finger has moved more than 5 points, when the press is cancelled and the drag begins.
///
/// Speeds are points per frame and the friction is applied once a frame; only the springs follow the frame time.
class KELScrollView : public KELView {
public:
    static KELScrollView* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    bool viewTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void viewTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void viewTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void viewTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    /// Moves the content to `point` over `seconds`, a fixed share of the way each frame, then calls `done` on
    /// the next action step. A touch, or leaving the scene, stops it without the call.
    virtual void scrollTo(engine::Point point, float seconds, std::function<void()> done = {});
    virtual void scrollToUpdate(float dt);
    virtual void addView(engine::Node* node);
    virtual void addView(engine::Node* node, int z);
    virtual void addView(engine::Node* node, int z, int tag);
    virtual engine::Node* getViewByTag(int tag) const;
    /// The content position; setting it tells the delegate nothing and leaves any motion running.
    virtual void setViewOffset(engine::Point offset);
    virtual engine::Point getViewOffset() const;
    /// The scrollable size.
    virtual void setViewSize(engine::Size size);
    virtual engine::Size getViewSize() const;
    virtual void setPage(int page) { m_page = page; }
    virtual int getPage() const { return m_page; }

    /// Holds the cells; its position is the scroll offset and its content size the scrollable size.
    engine::Ref<KELView> m_contentView;
    bool m_isBounceX = true;
    bool m_isBounceY = true;
    bool m_isPaging = false;
    engine::Weak<KELScrollViewDelegate> m_delegate;

    /// How far the finger must move before a touch becomes a drag.
    static constexpr float kDragThreshold = 5;

private:
    struct Axis {
        float& position;
        float& velocity;
        std::int8_t& direction;
        float& target;
        float viewSize;
        float contentSize;
        bool bounce;
    };

    /// One frame of an axis that moves on its own: springing to its target, or gliding and slowing down.
    void stepAxis(Axis axis, float dt);
    void springToTarget(Axis axis, float dt);
    /// A paging list aims at the page the throw leads to.
    void aimAtPage(Axis axis);
    /// Free flight: a bouncing list that passes an edge springs back to it, another stops there.
    void glide(Axis axis);
    void cancelChildren(engine::Touch* touch, engine::Event* event);
    void didScroll();
    void stopScrollTo();

    engine::Point m_lastTouch;
    engine::Point m_previousTouch;
    engine::Point m_velocity;
    std::int8_t m_bounceDirectionX = 0;
    std::int8_t m_bounceDirectionY = 0;
    engine::Point m_bounceTarget;
    float m_scrollStepX = 0;
    float m_scrollStepY = 0;
    engine::Point m_scrollTarget;
    std::function<void()> m_scrollDone;
    bool m_isDragging = false;
    int m_page = 0;
};

}  // namespace KelKit
