#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/input/Touch.h"
#include "engine/render/Texture.h"

namespace engine {
class Node;
}

namespace KelKit {

/// What a button tells its delegate about a press. Values 0 and 2 are never sent.
enum KELButtonViewEvent : std::int32_t {
    KELButtonViewEventTouchDown = 1,
    KELButtonViewEventTouchUpInside = 3,
    KELButtonViewEventTouchUpOutside = 4,
    KELButtonViewEventDragInside = 5,
    KELButtonViewEventDragOutside = 6,
    KELButtonViewEventTouchCancel = 7,
};

/// The life of one press, shared by both kinds of button: which events a touch produces and when the background
/// shows the pressed tint.
///
/// Idle → pressed (touch down) → drags inside or outside, as often as the finger moves → idle with a release
/// inside, outside, or a cancel. Disabling only refuses new presses: one already running goes on to its end.
class KELPress {
protected:
    KELPress() = default;
    ~KELPress() = default;

    /// Starts a press when the button is enabled and the point is inside; false when refused.
    bool pressBegan(bool inside, engine::Touch* touch);
    void pressMoved(bool inside, engine::Touch* touch);
    /// Inside or outside as at the last begin or move: the point of the release itself is not looked at.
    void pressEnded(engine::Touch* touch);
    void pressCancelled(engine::Touch* touch);
    /// The background as the button leaves the scene: never left grey.
    void clearPressTint();

    virtual engine::Node* pressBackground() const = 0;
    virtual void sendPressEvent(KELButtonViewEvent event, engine::Touch* touch) = 0;

    /// Whether `point` (relative to the rectangle's lower-left corner, in points) hits the picture, read from a
    /// copy of its alpha; true without a copy.
    bool hitsPicture(engine::Point point, engine::Size size) const;
    /// Keeps a copy of the alpha of the picture for hitsPicture, taken from the cache's decode of it; without
    /// one, the whole rectangle hits.
    void copyPictureAlpha(const std::string& file);

    bool m_isTouching = false;
    bool m_isTouchInside = false;
    bool m_isTouchEnable = true;
    bool m_isTouchDownEffectEnable = true;

    /// The picture whose alpha the hit test reads.
    engine::Ref<engine::Texture> m_shape;

private:
    void tint(engine::Color color);
};

/// The pressed tint of a background.
inline constexpr engine::Color kPressedTint{166, 166, 166};

}  // namespace KelKit
