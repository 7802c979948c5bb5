/*
 * Turns touch callbacks into press events and a background tint, and tests points against a
 * picture's alpha. pressBegan opens a press by setting m_isTouching; the move, end and cancel
 * calls return early unless one is open, and the last two close it. The deriving button supplies
 * the node to tint and receives the events.
 */
#include "toolkit/views/KELPress.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace KelKit {

void KELPress::tint(engine::Color color) {
    if (!m_isTouchDownEffectEnable) return;
    if (engine::Node* background = pressBackground()) background->setColor(color);
}

bool KELPress::pressBegan(bool inside, engine::Touch* touch) {
    if (!m_isTouchEnable || !inside) return false;
    m_isTouching = true;
    m_isTouchInside = true;
    tint(kPressedTint);
    sendPressEvent(KELButtonViewEventTouchDown, touch);
    return true;
}

void KELPress::pressMoved(bool inside, engine::Touch* touch) {
    if (!m_isTouching) return;
    m_isTouchInside = inside;
    tint(inside ? kPressedTint : engine::kWhite);
    sendPressEvent(inside ? KELButtonViewEventDragInside : KELButtonViewEventDragOutside, touch);
}

void KELPress::pressEnded(engine::Touch* touch) {
    if (!m_isTouching) return;
    // Cleared before the event goes out, so a delegate whose reaction leads back here finds no
    // press open.
    m_isTouching = false;
    tint(engine::kWhite);
    sendPressEvent(m_isTouchInside ? KELButtonViewEventTouchUpInside : KELButtonViewEventTouchUpOutside, touch);
}

void KELPress::pressCancelled(engine::Touch* touch) {
    if (!m_isTouching) return;
    m_isTouching = false;
    tint(engine::kWhite);
    sendPressEvent(KELButtonViewEventTouchCancel, touch);
}

void KELPress::clearPressTint() {
    tint(engine::kWhite);
}

bool KELPress::hitsPicture(engine::Point point, engine::Size size) const {
    if (!m_shape) return true;
    const std::vector<std::uint8_t>& alpha = m_shape->alpha();
    const int width = m_shape->getPixelsWide(), height = m_shape->getPixelsHigh();
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Without usable alpha the whole rectangle hits; the negated test on the width also catches
    // NaN before it is divided by.
    if (alpha.empty() || width <= 0 || height <= 0 || alpha.size() < count || !(size.width > 0)) return true;
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(size.height - point.y);  // counted from the top
    // One whole-number scale, rounded from the widths and at least 1, serves both axes. A picture
    // 200 pixels wide on a button of 100 by 50 gives 2.5, cut to 2; the point (30, 10) then reads
    // column 60 and row (50 - 10) * 2 = 80.
    const float ratio = static_cast<float>(width) / size.width + 0.5f;
    const int scale = static_cast<int>(std::clamp(ratio, 1.f, 1024.f));
    // The right and bottom edges belong to the rectangle but lie one pixel past the picture.
    const long column = std::clamp<long>(static_cast<long>(scale) * x, 0, width - 1);
    const long row = std::clamp<long>(static_cast<long>(scale) * y, 0, height - 1);
    return alpha[static_cast<std::size_t>(row * width + column)] != 0;
}

void KELPress::copyPictureAlpha(const std::string& file) {
    // The picture of the cache, which the button's sprite draws: its one decode, when it is first drawn, keeps
    // the alpha for the hit test.
    m_shape = engine::TextureCache::shared().addImage(file);
    if (m_shape) m_shape->keepAlpha();
}

}  // namespace KelKit
