/*
 * Backs a node with a zero-filled texture and lets a renderer be redirected into it. The renderer
 * that opens a pass is remembered until it closes it, so a second begin does nothing meanwhile,
 * and drawing or ending through another renderer is ignored.
 */
#include "engine/render/RenderTexture.h"

#include <cmath>

#include "engine/render/ContentScale.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Far beyond any screen of the game; keeps a wrong size from asking for gigabytes.
constexpr int kLargest = 4096;

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    // Qualified, since the plain name would find this class's own function and hide the engine's
    // template.
    return engine::create<RenderTexture>(width, height);
}

bool RenderTexture::init(int width, int height) {
    if (width <= 0 || height <= 0 || width > kLargest || height > kLargest) return false;
    const float scale = contentScaleFactor();
    Pixels pixels;
    // The limit above is in points; the buffer is in pixels, so 101 points at a scale of 1.5 round
    // to 152.
    pixels.width = static_cast<int>(std::lround(static_cast<float>(width) * scale));
    pixels.height = static_cast<int>(std::lround(static_cast<float>(height) * scale));
    pixels.rgba.assign(pixels.byteCount(), 0);
    m_texture = Texture::createWithPixels(std::move(pixels));
    m_sprite = Sprite::createWithTexture(m_texture);
    m_sprite->setAnchorPoint({0, 0});
    addChild(m_sprite);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({width, height});
    return true;
}

void RenderTexture::begin(Renderer& renderer) {
    if (m_drawing) return;
    m_drawing = &renderer;
    renderer.beginTarget(m_texture, std::nullopt, 0);
}

void RenderTexture::beginWithClear(Renderer& renderer, Color color, std::uint8_t alpha) {
    if (m_drawing) return;
    m_drawing = &renderer;
    renderer.beginTarget(m_texture, color, alpha);
}

void RenderTexture::end(Renderer& renderer) {
    if (m_drawing != &renderer) return;
    m_drawing = nullptr;
    renderer.endTarget();
}

void RenderTexture::drawNode(Renderer& renderer, Node* node) {
    // The fresh transform leaves out whatever parents the node has.
    if (node && m_drawing == &renderer) node->visit(renderer, Transform{});
}

}  // namespace engine
