/*
 * Moves a content view by three drivers: the finger, the per-frame update that runs throws and
 * springs, and the scheduled step of scrollTo. A touch-down halts the other two, and scrollTo
 * clears any throw before it starts. Offsets run from 0 down to view size minus content size, a
 * negative number for content larger than the view. The per-axis helpers receive an Axis of
 * references, so what they write lands directly in the caller's position and in the velocity,
 * direction and target members.
 */
#include "toolkit/views/KELScrollView.h"

#include <cmath>

#include "engine/actions/Action.h"
#include "engine/scene/Director.h"

namespace KelKit {
namespace {

constexpr float kDragResistance = 3.2f;  // past a bound the content follows the finger at this fraction
constexpr float kFriction = 0.93f;
constexpr float kRestingSpeed = 0.01f;
constexpr float kPageThrowSpeed = 7;
constexpr float kSpringTime = 0.1f;
constexpr float kBrakeTime = 0.15f;
constexpr float kRebound = 0.55f;

}  // namespace

KELScrollView* KELScrollView::create() {
    return engine::create<KELScrollView>();
}

bool KELScrollView::init() {
    if (!KELView::init()) return false;
    // The cells go under this one view, so moving it scrolls them all; being a KELView itself, it
    // also hands touches on to them.
    m_contentView = KELView::create();
    addChild(m_contentView);
    m_isBounceX = m_isBounceY = true;
    m_isPaging = false;
    m_delegate = nullptr;
    m_lastTouch = m_previousTouch = m_velocity = {};
    m_bounceDirectionX = m_bounceDirectionY = 0;
    m_isDragging = false;
    m_page = 0;
    return true;
}

void KELScrollView::onEnter() {
    KELView::onEnter();
    scheduleUpdate();
}

void KELScrollView::onExit() {
    stopScrollTo();
    unscheduleUpdate();
    KELView::onExit();
}

// ---- The content -------------------------------------------------------------------------------------------

void KELScrollView::addView(engine::Node* node) {
    if (node) addView(node, node->getZOrder(), node->getTag());
}

void KELScrollView::addView(engine::Node* node, int z) {
    if (node) addView(node, z, node->getTag());
}

void KELScrollView::addView(engine::Node* node, int z, int tag) {
    m_contentView->addChild(node, z, tag);
}

engine::Node* KELScrollView::getViewByTag(int tag) const {
    return m_contentView->getChildByTag(tag);
}

void KELScrollView::setViewOffset(engine::Point offset) {
    m_contentView->setPosition(offset);
}

engine::Point KELScrollView::getViewOffset() const {
    return m_contentView->getPosition();
}

void KELScrollView::setViewSize(engine::Size size) {
    m_contentView->setContentSize(size);
}

engine::Size KELScrollView::getViewSize() const {
    return m_contentView->getContentSize();
}

void KELScrollView::didScroll() {
    if (KELScrollViewDelegate* delegate = m_delegate) delegate->kelScrollViewDidScroll(this);
}

void KELScrollView::cancelChildren(engine::Touch* touch, engine::Event* event) {
    // Called by its qualified name to pass over this class's own override, which would also clear
    // the velocity. The scroll view still holds the touch and keeps following it, while the
    // content view lets go of it and ignores its later moves and its end.
    KELView::viewTouchCancelled(touch, event);
}

// ---- The finger --------------------------------------------------------------------------------------------

bool KELScrollView::viewTouchBegan(engine::Touch* touch, engine::Event* event) {
    m_lastTouch = m_previousTouch = locationOf(touch).value_or(m_lastTouch);
    // Whatever was moving stops where it is.
    m_velocity = {};
    m_bounceDirectionX = m_bounceDirectionY = 0;
    // The result is dropped: the scroll view takes the touch even when no cell wants it, since a
    // drag may start anywhere.
    KELView::viewTouchBegan(touch, event);
    m_isDragging = false;
    // Comes after the children have heard of the touch, so a scrollTo begun by one of their
    // handlers is stopped too.
    stopScrollTo();
    return true;
}

void KELScrollView::viewTouchMoved(engine::Touch* touch, engine::Event* event) {
    // The delegate and the children are called below and may drop the last other reference to this
    // view.
    const engine::Ref<KELScrollView> keep{this};
    const engine::Point at = locationOf(touch).value_or(m_lastTouch);
    if (!m_isDragging) {
        if ((at - m_lastTouch).length() > kDragThreshold) {
            cancelChildren(touch, event);
            setViewOffset(getViewOffset());
            didScroll();
            // The last point stays the touch-down point, so the next move carries the content all the way.
            m_isDragging = true;
        }
    } else {
        engine::Point position = getViewOffset();
        const engine::Point start = position;
        const engine::Size view = getContentSize();
        const engine::Size content = getViewSize();
        auto drag = [](float& p, float delta, float lowest, bool bounce) {
            // At or past a bound the finger's step is divided by 3.2: a step of 16 moves the
            // content by 5, but by the full 16 in between. The bound itself counts, so the first
            // step inward from 0 is slowed too.
            p += (p >= 0 || p <= lowest) ? delta / kDragResistance : delta;
            if (!bounce) {
                if (p > 0) {
                    p = 0;
                } else if (p < lowest) {
                    p = lowest;
                }
            }
        };
        drag(position.x, at.x - m_lastTouch.x, view.width - content.width, m_isBounceX);
        drag(position.y, at.y - m_lastTouch.y, view.height - content.height, m_isBounceY);
        if (position != start) {
            cancelChildren(touch, event);
            setViewOffset(position);
            didScroll();
        }
        // Keeps the point before last, from which the release works out its speed.
        m_previousTouch = m_lastTouch;
        m_lastTouch = at;
    }
    KELView::viewTouchMoved(touch, event);
}

void KELScrollView::viewTouchEnded(engine::Touch* touch, engine::Event* event) {
    const engine::Point at = locationOf(touch).value_or(m_lastTouch);
    // A paging list needs a speed even after a mere tap, because the touch-down may have stopped
    // it between two pages.
    if (m_isDragging || m_isPaging) {
        // Nudged off zero, so that the next frame always looks at the bounds and the pages.
        auto release = [](float speed) { return speed > 0 ? speed + kRestingSpeed : speed - kRestingSpeed; };
        // Half the way covered since the point before last, roughly the mean of two steps: from
        // 100 by way of 108 to 114 gives 7, nudged to 7.01. A finger at rest gives -0.01, which
        // still passes the resting test of stepAxis.
        m_velocity = {release((at.x - m_previousTouch.x) / 2), release((at.y - m_previousTouch.y) / 2)};
    } else {
        m_velocity = {};
    }
    // The speed is set before the children hear of the release, so a button whose handler calls
    // scrollTo clears it again and its move wins.
    KELView::viewTouchEnded(touch, event);
}

void KELScrollView::viewTouchCancelled(engine::Touch* touch, engine::Event* event) {
    m_velocity = {};
    KELView::viewTouchCancelled(touch, event);
}

// ---- Motion ------------------------------------------------------------------------------------------------

void KELScrollView::update(float dt) {
    const engine::Point start = getViewOffset();
    const engine::Point startVelocity = m_velocity;
    engine::Point position = start;
    const engine::Size view = getContentSize();
    const engine::Size content = getViewSize();
    // With paging on both axes, the page number follows the later one, y.
    stepAxis({position.x, m_velocity.x, m_bounceDirectionX, m_bounceTarget.x, view.width, content.width, m_isBounceX},
             dt);
    stepAxis({position.y, m_velocity.y, m_bounceDirectionY, m_bounceTarget.y, view.height, content.height, m_isBounceY},
             dt);
    if (position != start) {
        setViewOffset(position);
        didScroll();
    }
    // Both axes must be at rest, and only the frame in which the speed falls to zero reports it.
    if (startVelocity != engine::Point{} && m_velocity == engine::Point{}) {
        if (KELScrollViewDelegate* delegate = m_delegate) delegate->kelScrollViewDidMotion(this);
    }
}

void KELScrollView::stepAxis(Axis axis, float dt) {
    // A running spring goes first and ignores the resting test, since its speed passes through
    // zero when it turns round.
    if (axis.direction != 0) {
        springToTarget(axis, dt);
        return;
    }
    // Negated so that a NaN speed also counts as rest.
    if (!(std::fabs(axis.velocity) >= kRestingSpeed)) {
        axis.velocity = 0;
        return;
    }
    if (m_isPaging && axis.viewSize > 0) aimAtPage(axis);
    glide(axis);
}

void KELScrollView::springToTarget(Axis axis, float dt) {
    float& p = axis.position;
    float& v = axis.velocity;
    std::int8_t& d = axis.direction;
    const float t = axis.target;
    // The springs are the only terms that follow the frame time; a step of 0 leaves them still.
    const float spring = dt > 0 ? kSpringTime / dt : INFINITY;
    const float brake = dt > 0 ? kBrakeTime / dt : INFINITY;
    // True once the content lies on the side from which `direction` leads to the target. Motion
    // away from the target is braked; after that each frame covers a sixth of the remaining way at
    // 60 frames a second: 12 points off gives a speed of 2, then 10 points off gives 1.67. Below
    // the resting speed it lands exactly on the target.
    if (p * d < t * d) {
        p += v;
        if (v * d < 0) {
            v += (t - p) / brake;
        } else {
            v = (t - p) / spring;
            if (std::fabs(v) < kRestingSpeed) {
                p = t;
                d = 0;
                v = 0;
            }
        }
    } else {
        // The run-up from the other side aims one point beyond the target, so that it crosses it
        // and the branch above can settle it. From -100 to 0 with direction -1 and no speed, the
        // first step is 101 / 6, about 16.8.
        p = p + (t - p - d) / spring + v;
        v *= kRebound;
    }
}

void KELScrollView::aimAtPage(Axis axis) {
    const float p = axis.position;
    float& v = axis.velocity;
    std::int8_t& d = axis.direction;
    float& t = axis.target;
    const float s = axis.viewSize;
    // The nearest page, unless the throw is fast enough to choose by its direction. With pages of
    // 320 and the content at -200, this gives 360 / 320, page 1; a throw faster than 7 gives page
    // 0 towards positive offsets and page 1 the other way.
    int page = static_cast<int>((s / 2 - p) / s);
    if (v > kPageThrowSpeed) {
        page = static_cast<int>(-p / s);
    } else if (v < -kPageThrowSpeed) {
        page = static_cast<int>(-p / s + 1);
    }
    // The 1 taken off keeps an exact multiple from adding an empty page: 960 points in pages of
    // 320 end at page 2, not 3.
    const int last = static_cast<int>((axis.contentSize - 1) / s);
    if (page < 0) {
        page = 0;
    } else if (last < page) {
        page = last;
    }
    t = -s * static_cast<float>(page);
    if (p == t) {
        v = 0;
    } else if (axis.bounce) {
        // Pointing away from the target selects the run-up branch of springToTarget, which
        // overshoots and returns; the other case points towards it and eases in without crossing.
        d = p < t ? -1 : 1;
    } else {
        d = p < t ? 1 : -1;
        v = 0;
    }
    // An axis without bounce still snaps but leaves the number alone, so it cannot overwrite the
    // page of the other axis.
    if (axis.bounce) m_page = page;
}

void KELScrollView::glide(Axis axis) {
    float& p = axis.position;
    float& v = axis.velocity;
    const float lowest = axis.viewSize - axis.contentSize;
    // A throw at 10 points a frame goes 10, 9.3, 8.65 and so on, about 143 points in all if no
    // edge stops it.
    p += v;
    if (axis.bounce) {
        if (p > 0) {
            // The speed is kept, so the content flies on a little past the edge while the spring
            // brakes it.
            axis.target = 0;
            axis.direction = -1;
        } else if (p < lowest) {
            axis.target = lowest;
            axis.direction = 1;
        }
    } else {
        if (p > 0) {
            p = 0;
            v = 0;
        } else if (p < lowest) {
            p = lowest;
            v = 0;
        }
    }
    v *= kFriction;
}

// ---- Animated moves ----------------------------------------------------------------------------------------

void KELScrollView::scrollTo(engine::Point point, float seconds, std::function<void()> done) {
    m_velocity = {};
    m_bounceDirectionX = m_bounceDirectionY = 0;
    // Must come before the new callback is stored, because it empties m_scrollDone.
    stopScrollTo();
    const engine::Point from = getViewOffset();
    m_scrollTarget = point;
    m_scrollDone = std::move(done);
    if (!(seconds > 0)) {
        // No time at all: straight there.
        m_scrollStepX = point.x - from.x;
        m_scrollStepY = point.y - from.y;
    } else {
        // With an interval of 1/60 and half a second the share is 1/30, so a way of 300 points
        // goes in steps of 10.
        const float share = engine::Director::shared().getAnimationInterval() / seconds;
        m_scrollStepX = (point.x - from.x) * share;
        m_scrollStepY = (point.y - from.y) * share;
    }
    schedule<&KELScrollView::scrollToUpdate>();
}

void KELScrollView::scrollToUpdate(float) {
    engine::Point q = getViewOffset() + engine::Point{m_scrollStepX, m_scrollStepY};
    auto arrive = [](float& value, float& step, float target) {
        // The comparison follows the sign of the step, so an overshoot lands exactly on the
        // target. A step of 0 marks an axis that has arrived; when both have, the move is over.
        if ((step > 0 && target <= value) || (step < 0 && target >= value) || step == 0) {
            value = target;
            step = 0;
        }
    };
    arrive(q.x, m_scrollStepX, m_scrollTarget.x);
    arrive(q.y, m_scrollStepY, m_scrollTarget.y);
    setViewOffset(q);
    if (m_scrollStepX == 0 && m_scrollStepY == 0) {
        // Run as an action rather than called here: a callback that starts another scrollTo would
        // otherwise have its new schedule removed by the next line.
        if (m_scrollDone) runAction(engine::CallFunc::create(std::exchange(m_scrollDone, {})));
        unschedule<&KELScrollView::scrollToUpdate>();
    }
    didScroll();
}

void KELScrollView::stopScrollTo() {
    unschedule<&KELScrollView::scrollToUpdate>();
    m_scrollDone = {};
}

}  // namespace KelKit
