#include "engine/render/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <span>

#include "engine/render/ContentScale.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShownParts.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {
namespace {

constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};
/// As many parts as the art ever says of a picture.
constexpr std::size_t kMostParts = 64;
/// As many bands as those parts make, taken out to whole blocks of texels.
constexpr std::size_t kMostBands = 2 * kMostParts;

/// The most texels that may land on one pixel of a picture drawn only where it shows.
constexpr int kMostTexelsAPixel = 4;

/// How many texels of a picture land on a pixel, along each side, where a node's points map to the screen's
/// unturned, unmirrored and scaled by a whole part (a half, a third): then each block of that many texels lands
/// on one pixel, and a part that starts and ends on a block's edge is copied exactly as the whole picture would
/// be. Zero for any other map.
int texelsAPixel(const Transform& toWorld) {
    if (toWorld.b != 0 || toWorld.c != 0 || toWorld.a != toWorld.d || !(toWorld.a > 0 && toWorld.a <= 1)) return 0;
    const int texels = static_cast<int>(std::lround(1 / toWorld.a));
    return texels <= kMostTexelsAPixel && toWorld.a * static_cast<float>(texels) == 1 ? texels : 0;
}

/// The parts, bands of whole rows one under another as the art says them, taken out to the edges of the blocks of
/// `texels` texels, in pixels of the picture, into `bands`: where two bands come to share a row of blocks, that row
/// is a band of its own as wide as both, so that no pixel is drawn twice. Returns how many bands there are; none
/// for parts that are not bands one under another.
std::size_t inBlocks(std::span<const Rect> parts, int texels, std::span<Rect> bands) {
    const auto block = static_cast<float>(texels);
    std::size_t count = 0;
    for (const Rect& part : parts) {
        const float left = std::floor(part.left() / block) * block, right = std::ceil(part.right() / block) * block;
        float from = std::floor(part.bottom() / block) * block;
        const float to = std::ceil(part.top() / block) * block;
        if (count > 0) {
            Rect& last = bands[count - 1];
            if (from < last.bottom()) return 0;
            if (from < last.top()) {
                // The rows of blocks that this band and the last now share.
                const float shared = last.top();
                last.size.height = from - last.bottom();
                if (last.size.height <= 0) --count;
                const float wideLeft = std::min(left, last.left()), wideRight = std::max(right, last.right());
                if (count == bands.size()) return 0;
                bands[count++] = {wideLeft, from, wideRight - wideLeft, shared - from};
                from = shared;
            }
        }
        if (to <= from) continue;
        if (count == bands.size()) return 0;
        bands[count++] = {left, from, right - left, to - from};
    }
    return count;
}

}  // namespace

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
    m_showsFrame = false;
    m_packedSeen = 0;
    m_pictureName = texture ? texture->getName() : std::string();
    setAnchorPoint({0.5f, 0.5f});
    setTextureRect(rect, rotated);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    m_texture = texture;
    m_packedSeen = 0;
    if (m_showsFrame) {
        // A picture of its own, in the rectangle of points the frame filled.
        m_showsFrame = false;
        setTextureRect(Rect{{}, getContentSize()});
    }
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
    m_showsFrame = true;
    m_packedSeen = 0;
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

SpriteFrame* Sprite::packedFrame() {
    const SpriteFrameCache& cache = SpriteFrameCache::shared();
    if (m_packedSeen != cache.generation()) {
        m_packedSeen = cache.generation();
        m_packed = m_showsFrame || !m_texture ? nullptr : cache.packedPicture(*m_texture);
    }
    return m_packed;
}

bool Sprite::partCorners(Texture* texture, const Rect& window, const Rect& area, Point source, const Transform& toWorld,
                         Vertex (&corners)[4]) const {
    const Rect shown = window.intersection(area);
    if (shown.isEmpty()) return false;
    const Size size = texture->getContentSize();
    if (size.width <= 0 || size.height <= 0) return false;
    // In the node's points, y up; a flip mirrors the part across the whole of what the sprite shows.
    float left = shown.left() - window.left(), right = left + shown.size.width;
    float top = window.top() - shown.bottom(), bottom = top - shown.size.height;
    if (m_flipX) left = window.size.width - left, right = window.size.width - right;
    if (m_flipY) bottom = window.size.height - bottom, top = window.size.height - top;
    const auto pixelsWide = static_cast<float>(texture->getPixelsWide());
    const auto pixelsHigh = static_cast<float>(texture->getPixelsHigh());
    const float fromX = (source.x + shown.left() - area.left()) * pixelsWide / size.width;
    const float fromY = (source.y + shown.bottom() - area.bottom()) * pixelsHigh / size.height;
    const float u0 = texelEdge(fromX, pixelsWide);
    const float u1 = texelEdge(fromX + shown.size.width * pixelsWide / size.width, pixelsWide);
    const float v0 = texelEdge(fromY, pixelsHigh);
    const float v1 = texelEdge(fromY + shown.size.height * pixelsHigh / size.height, pixelsHigh);
    const Color color = getColor();
    const std::uint8_t alpha = getDisplayedOpacity();
    corners[0] = {toWorld.apply(Point{left, bottom}), u0, v1, color.r, color.g, color.b, alpha};
    corners[1] = {toWorld.apply(Point{right, bottom}), u1, v1, color.r, color.g, color.b, alpha};
    corners[2] = {toWorld.apply(Point{left, top}), u0, v0, color.r, color.g, color.b, alpha};
    corners[3] = {toWorld.apply(Point{right, top}), u1, v0, color.r, color.g, color.b, alpha};
    return true;
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (!m_texture || m_rect.isEmpty()) return;
    renderer.annotate(Renderer::Content::picture, m_pictureName);
    if (!m_rotated && !m_showsFrame) {
        // A picture of its own that a sheet packs is drawn from the sheet.
        Texture* from = m_texture;
        Rect area{{}, m_texture->getContentSize()};
        Point source;
        if (SpriteFrame* packed = packedFrame()) {
            const Size whole = packed->getOriginalSize(), cut = packed->getRect().size;
            from = packed->getTexture();
            area = {(whole.width - cut.width) / 2 + packed->getOffset().x,
                    (whole.height - cut.height) / 2 - packed->getOffset().y, cut.width, cut.height};
            source = packed->getRect().origin;
        }
        // Only what shows of a picture whose file says it, where its texels land one to a pixel, or a whole block
        // of them to a pixel, neither turned nor mirrored: each part, taken out to the blocks' edges, is then
        // copied exactly as the whole picture would be, from its own file or from the sheet that packs it. They go
        // in one call, so that whoever looks at the screen sees one picture. A picture clear all over is drawn
        // whole, which draws nothing, and is still seen where it catches taps.
        const std::vector<Rect>* parts = m_texture->shownParts();
        const int texels = texelsAPixel(toWorld);
        const float scale = contentScaleFactor();
        // The picture, and what of it the texture holds, in whole blocks.
        const auto whole = [&](float pixels) {
            return texels > 0 && std::fmod(pixels, static_cast<float>(texels)) == 0;
        };
        const bool inWholeBlocks = whole(static_cast<float>(m_texture->getPixelsWide())) &&
                                   whole(static_cast<float>(m_texture->getPixelsHigh())) &&
                                   whole(area.left() * scale) && whole(area.bottom() * scale) &&
                                   whole(area.right() * scale) && whole(area.top() * scale);
        std::array<Rect, kMostBands> bands;
        const std::size_t bandCount = parts && parts->size() <= kMostParts && inWholeBlocks && !m_flipX && !m_flipY
                                          ? inBlocks(*parts, texels, bands)
                                          : 0;
        if (bandCount > 0) {
            std::array<Vertex, 4 * kMostBands> vertices;
            std::array<int, 6 * kMostBands> indices{};
            std::size_t count = 0;
            for (const Rect& part : std::span{bands.data(), bandCount}) {
                const Rect shown = Rect{part.origin / scale, part.size / scale}.intersection(area);
                if (shown.isEmpty()) continue;
                Vertex corners[4];
                if (!partCorners(from, m_rect, shown, source + (shown.origin - area.origin), toWorld, corners)) {
                    continue;
                }
                for (int i = 0; i < 6; ++i)
                    indices[6 * count + static_cast<std::size_t>(i)] = 4 * static_cast<int>(count) + kQuad[i];
                std::copy(std::begin(corners), std::end(corners),
                          vertices.begin() + static_cast<std::ptrdiff_t>(4 * count));
                ++count;
            }
            if (count > 0) {
                renderer.drawTriangles(from, std::span{vertices.data(), 4 * count},
                                       std::span{indices.data(), 6 * count});
            }
            return;
        }
        if (from != m_texture) {
            Vertex corners[4];
            if (partCorners(from, m_rect, area, source, toWorld, corners)) renderer.drawTriangles(from, corners, kQuad);
            return;
        }
    }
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
