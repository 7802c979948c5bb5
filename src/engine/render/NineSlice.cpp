/*
 * Draws a picture as a grid of nine cells whose outer cells keep their size while the middle ones
 * stretch. The insets are kept in picture points and turned into grid lines on each draw, once for
 * positions and once for texture coordinates. Changing the insets or the content size therefore
 * needs no further call.
 */
#include "engine/render/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Where the border ends on one axis, shrunk evenly when the size is smaller than both borders together.
std::array<float, 4> stops(float size, float low, float high) {
    // With size 20 and borders of 15 and 15, shrink is 2/3 and the stops become 0, 10, 10, 20: the
    // middle closes up and the borders never cross.
    if (low + high > size && low + high > 0) {
        const float shrink = size / (low + high);
        low *= shrink;
        high *= shrink;
    }
    return {0, low, size - high, size};
}

}  // namespace

NineSlice* NineSlice::create(const std::string& file) {
    return createWithTexture(TextureCache::shared().addImage(file));
}

NineSlice* NineSlice::create(const std::string& file, Insets insets) {
    return createWithTexture(TextureCache::shared().addImage(file), insets);
}

NineSlice* NineSlice::createWithTexture(Texture* texture, std::optional<Insets> insets) {
    return engine::create<NineSlice>(texture, insets);
}

bool NineSlice::init(Texture* texture, std::optional<Insets> insets) {
    if (!texture) return false;
    m_texture = texture;
    const Size size = texture->getContentSize();
    m_insets = insets.value_or(Insets{size.width / 3, size.height / 3, size.width / 3, size.height / 3});
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    return true;
}

Size NineSlice::getOriginalSize() const {
    return m_texture->getContentSize();
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld) {
    const Size picture = m_texture->getContentSize();
    const Size shown = getContentSize();
    if (picture.width <= 0 || picture.height <= 0 || shown.width <= 0 || shown.height <= 0) return;
    // Insets larger than the picture would give texture coordinates outside 0 to 1.
    const Insets in{std::clamp(m_insets.left, 0.f, picture.width), std::clamp(m_insets.top, 0.f, picture.height),
                    std::clamp(m_insets.right, 0.f, picture.width), std::clamp(m_insets.bottom, 0.f, picture.height)};
    const auto xs = stops(shown.width, in.left, in.right);
    // Bottom comes first because y grows upwards here, while v in `vs` runs from 1 at the bottom
    // to 0 at the top.
    const auto ys = stops(shown.height, in.bottom, in.top);
    // The same stops in the picture, as texture coordinates; rows run from the top.
    const std::array<float, 4> us{0, in.left / picture.width, 1 - in.right / picture.width, 1};
    const std::array<float, 4> vs{1, 1 - in.bottom / picture.height, in.top / picture.height, 0};

    const Color color = getColor();
    const std::uint8_t alpha = getDisplayedOpacity();
    std::array<Vertex, 16> vertices;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            vertices[row * 4 + column] = {
                toWorld.apply(Point{xs[column], ys[row]}), us[column], vs[row], color.r, color.g, color.b, alpha};
        }
    }
    std::array<int, 54> indices;
    std::size_t n = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int corner = row * 4 + column;
            // Two triangles per cell, sharing the diagonal: row 1, column 2 has corner 6 and gives
            // 6, 7, 10 and 10, 7, 11. Nine cells fill all 54 indices.
            for (const int offset : {0, 1, 4, 4, 1, 5}) indices[n++] = corner + offset;
        }
    }
    // Must come right before the draw, since a renderer such as InspectingRenderer ties the name
    // to the next triangles it gets.
    renderer.annotate(Renderer::Content::picture, m_texture->getName());
    renderer.drawTriangles(m_texture, vertices, indices);
}

}  // namespace engine
