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
    if (m_alphaImage.empty() || m_imageWidth <= 0 || m_imageHeight <= 0 || !(size.width > 0)) return true;
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(size.height - point.y);  // counted from the top
    const float ratio = static_cast<float>(m_imageWidth) / size.width + 0.5f;
    const int scale = static_cast<int>(std::clamp(ratio, 1.f, 1024.f));
    // The right and bottom edges belong to the rectangle but lie one pixel past the picture.
    const long column = std::clamp<long>(static_cast<long>(scale) * x, 0, m_imageWidth - 1);
    const long row = std::clamp<long>(static_cast<long>(scale) * y, 0, m_imageHeight - 1);
    return m_alphaImage[static_cast<std::size_t>(row * m_imageWidth + column)] != 0;
}

void KELPress::copyPictureAlpha(const std::string& file) {
    m_alphaImage.clear();
    m_imageWidth = m_imageHeight = 0;
    engine::Ref<engine::Texture> texture = engine::Texture::createWithFile(engine::Texture::resolvePath(file));
    if (!texture || texture->isPlaceholder()) return;
    const engine::Pixels& pixels = texture->pixels();
    const std::size_t count = static_cast<std::size_t>(pixels.width) * pixels.height;
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgba.size() < count * 4) return;
    // Only the alpha is asked for: one byte a pixel.
    m_alphaImage.resize(count);
    for (std::size_t i = 0; i < count; ++i) m_alphaImage[i] = pixels.rgba[i * 4 + 3];
    m_imageWidth = pixels.width;
    m_imageHeight = pixels.height;
}

}  // namespace KelKit
