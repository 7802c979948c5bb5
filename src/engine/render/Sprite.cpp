#include "engine/render/Sprite.h"

#include "engine/render/ContentScale.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect, bool rotated, Point offset, Size originalSize) {
    return make<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame::SpriteFrame(Texture* texture, Rect rect, bool rotated, Point offset, Size originalSize)
    : m_texture(texture),
      m_rect(rect),
      m_rotated(rotated),
      m_offset(offset),
      m_originalSize(originalSize == Size{} ? rect.size : originalSize) {}

// ---- Sprite ------------------------------------------------------------------------------------------------

Sprite* Sprite::create() {
    return engine::create<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    Texture* texture = TextureCache::shared().addImage(file);
    auto* sprite = make<Sprite>();
    return sprite->initWithTexture(texture, texture ? Rect{{}, texture->getContentSize()} : Rect{}) ? sprite : nullptr;
}

Sprite* Sprite::create(const std::string& file, Rect rect) {
    auto* sprite = make<Sprite>();
    return sprite->initWithTexture(TextureCache::shared().addImage(file), rect) ? sprite : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithTexture(texture, texture ? Rect{{}, texture->getContentSize()} : Rect{});
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect rect) {
    auto* sprite = make<Sprite>();
    return sprite->initWithTexture(texture, rect) ? sprite : nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = make<Sprite>();
    if (!sprite->initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return nullptr;
    sprite->setDisplayFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::shared().spriteFrameByName(name));
}

bool Sprite::init() {
    return initWithTexture(nullptr, Rect{});
}

bool Sprite::initWithTexture(Texture* texture, Rect rect, bool rotated) {
    m_texture = texture;
    m_pictureName = texture ? texture->getName() : std::string();
    setAnchorPoint({0.5f, 0.5f});
    setTextureRect(rect, rotated);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    m_texture = texture;
    m_pictureName = texture ? texture->getName() : std::string();
}

void Sprite::setTextureRect(Rect rect, bool rotated, Size untrimmedSize) {
    m_rect = rect;
    m_rotated = rotated;
    m_frameOffset = {};
    setContentSize(untrimmedSize == Size{} ? rect.size : untrimmedSize);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    m_texture = frame->getTexture();
    m_pictureName = frame->getName();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // The sheet's offset is from the centre of the untrimmed picture to the centre of the trimmed one.
    const Size original = frame->getOriginalSize();
    const Size trimmed = frame->getRect().size;
    m_frameOffset = {(original.width - trimmed.width) / 2 + frame->getOffset().x,
                     (original.height - trimmed.height) / 2 + frame->getOffset().y};
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == m_texture.get() && frame->getRect() == m_rect;
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (!m_texture || m_rect.isEmpty()) return;
    const Size shown = m_rect.size;
    float left = m_frameOffset.x, bottom = m_frameOffset.y;
    float right = left + shown.width, top = bottom + shown.height;
    if (m_flipX) std::swap(left, right);
    if (m_flipY) std::swap(bottom, top);
    const Point corners[4] = {toWorld.apply(Point{left, bottom}), toWorld.apply(Point{right, bottom}),
                              toWorld.apply(Point{left, top}), toWorld.apply(Point{right, top})};
    const Size size = m_texture->getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    // A rotated frame lies in the texture with its sides swapped.
    const Size stored = m_rotated ? Size{shown.height, shown.width} : shown;
    const Rect uv{m_rect.origin.x / size.width, m_rect.origin.y / size.height, stored.width / size.width,
                  stored.height / size.height};
    renderer.annotate(Renderer::Content::picture, m_pictureName);
    renderer.drawQuad(m_texture, corners, uv, getColor(), getDisplayedOpacity(), m_rotated);
}

// ---- LayerColor --------------------------------------------------------------------------------------------

LayerColor* LayerColor::create(Color color, std::uint8_t opacity, Size size) {
    auto* layer = engine::create<LayerColor>();
    layer->setColor(color);
    layer->setOpacity(opacity);
    layer->setContentSize(size);
    return layer;
}

LayerColor* LayerColor::create(Color color, std::uint8_t opacity) {
    return create(color, opacity, {480, 320});
}

bool LayerColor::init() {
    ignoreAnchorPointForPosition(true);
    return true;
}

void LayerColor::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.fillRect(toWorld, Rect{{}, getContentSize()}, getColor(), getDisplayedOpacity());
}

}  // namespace engine
