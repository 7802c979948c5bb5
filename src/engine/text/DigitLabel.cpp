/*
 * Lays a string out as a row of equal cells and draws it as textured quads in one call. `init` and
 * `setString` fix the label's size from the string's length alone; `draw` then asks `cellOf` for
 * each character's place in the picture and turns it into texture coordinates. The texture is
 * either the picture itself or a sheet that packs it, and the choice is looked up again only when
 * the set of sheets changes.
 */
#include "engine/text/DigitLabel.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/ShownParts.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

DigitLabel* DigitLabel::create(const std::string& text, const std::string& picture, float cellWidth, float cellHeight,
                               char firstCharacter) {
    return engine::create<DigitLabel>(text, TextureCache::shared().addImage(picture), cellWidth, cellHeight,
                                      firstCharacter);
}

bool DigitLabel::init(const std::string& text, Texture* texture, float cellWidth, float cellHeight,
                      char firstCharacter) {
    // Written as a negated comparison so that a NaN size is refused along with zero and negative
    // ones; `cellOf` divides by both sizes.
    if (!texture || !(cellWidth > 0) || !(cellHeight > 0)) return false;
    m_texture = texture;
    m_cell = {cellWidth, cellHeight};
    m_first = static_cast<unsigned char>(firstCharacter);
    m_text = text;
    // The size counts bytes, each taking one cell: five characters of 10 points make 50 points,
    // also when the picture lacks some of them.
    setContentSize({cellWidth * static_cast<float>(m_text.size()), cellHeight});
    return true;
}

void DigitLabel::setString(const std::string& text) {
    m_text = text;
    setContentSize({m_cell.width * static_cast<float>(m_text.size()), m_cell.height});
}

std::optional<Rect> DigitLabel::cellOf(char character) const {
    // Both codes are taken as unsigned, so a byte above 127 gives a high index, not a negative
    // one. Characters before the first one come out negative and are refused below.
    const int index = static_cast<unsigned char>(character) - m_first;
    const Size picture = m_texture->getContentSize();
    // A hair of slack, so that a picture one rounding short still holds its last column.
    const int columns = static_cast<int>(std::floor(picture.width / m_cell.width + 0.01f));
    const int rows = static_cast<int>(std::floor(picture.height / m_cell.height + 0.01f));
    if (index < 0 || columns <= 0 || index >= columns * rows) return std::nullopt;
    // With '0' first, four columns and cells of 10 by 12, '7' has index 7: column 3, row 1, so its
    // cell starts at (30, 12).
    const int column = index % columns;
    const int row = index / columns;
    return Rect{static_cast<float>(column) * m_cell.width, static_cast<float>(row) * m_cell.height, m_cell.width,
                m_cell.height};
}

void DigitLabel::draw(Renderer& renderer, const Transform& toWorld) {
    const Size picture = m_texture->getContentSize();
    if (m_text.empty() || picture.width <= 0 || picture.height <= 0) return;
    const SpriteFrameCache& sheets = SpriteFrameCache::shared();
    // The generation is noted before the lookup, so a picture that no sheet packs is not searched
    // for again on every draw.
    if (m_packedSeen != sheets.generation()) {
        m_packedSeen = sheets.generation();
        m_packed = sheets.packedPicture(*m_texture);
        // Cells are cut from the whole strip: a strip packed cut to what shows is drawn from its own file.
        if (m_packed && m_packed->getRect().size != picture) m_packed = nullptr;
    }
    // From the sheet that packs the strip, each cell exactly its texels.
    Texture* texture = m_packed ? m_packed->getTexture() : m_texture.get();
    // Where the strip starts within its sheet; cell positions are added to it. Without a sheet the
    // offset is zero.
    const Point at = m_packed ? m_packed->getRect().origin : Point{};
    const Size sheet = texture->getContentSize();
    const auto pixelsWide = static_cast<float>(texture->getPixelsWide());
    const auto pixelsHigh = static_cast<float>(texture->getPixelsHigh());
    // Turns a position in points into a texture coordinate. Unpacked, 30 of 120 points gives 0.25.
    // Packed, the position is first scaled to texels: 30 points on a sheet of 512 points and 1024
    // pixels is texel 60.
    const auto edge = [&](float points, float side, float pixels) {
        return m_packed ? texelEdge(points * pixels / side, pixels) : points / side;
    };
    const Color color = getColor();
    const std::uint8_t alpha = getDisplayedOpacity();
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(m_text.size() * 4);
    indices.reserve(m_text.size() * 6);
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        const std::optional<Rect> cell = cellOf(m_text[i]);
        // The skipped character still advances `i`, so its gap stays and the following ones keep
        // their places.
        if (!cell) continue;
        const float left = static_cast<float>(i) * m_cell.width, right = left + m_cell.width;
        const float u0 = edge(at.x + cell->left(), sheet.width, pixelsWide);
        const float u1 = edge(at.x + cell->right(), sheet.width, pixelsWide);
        // The cell's rectangle counts from the picture's top, the label's points from its bottom.
        const float vTop = edge(at.y + cell->origin.y, sheet.height, pixelsHigh);
        const float vBottom = edge(at.y + cell->origin.y + cell->size.height, sheet.height, pixelsHigh);
        // Taken from the vertices pushed so far, not from `i`, since skipped characters add none.
        const int base = static_cast<int>(vertices.size());
        vertices.push_back({toWorld.apply(Point{left, 0}), u0, vBottom, color.r, color.g, color.b, alpha});
        vertices.push_back({toWorld.apply(Point{right, 0}), u1, vBottom, color.r, color.g, color.b, alpha});
        vertices.push_back({toWorld.apply(Point{left, m_cell.height}), u0, vTop, color.r, color.g, color.b, alpha});
        vertices.push_back({toWorld.apply(Point{right, m_cell.height}), u1, vTop, color.r, color.g, color.b, alpha});
        // Corners 0 and 1 are the lower ones, 2 and 3 the upper ones; the two triangles share the
        // edge between 1 and 2.
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(base + corner);
    }
    if (indices.empty()) return;
    renderer.annotate(Renderer::Content::text, m_text);
    renderer.drawTriangles(texture, vertices, indices);
}

}  // namespace engine
