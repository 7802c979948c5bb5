/*
 * Lays text out as soon as it changes but paints it only when it is drawn. A change of text, font,
 * size or box runs layOut, which breaks and measures the lines and sets the node's size. A change
 * of alignment only marks the picture stale, as it moves the ink without changing a measure. draw
 * has a stale picture repainted by rasterise, which relies on the lines and pixel widths that
 * layOut left.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/ContentScale.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShownParts.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaking.h"

namespace engine {
namespace {

// Corners run bottom left, bottom right, top left, top right, so the two triangles share the edge
// from 1 to 2. draw adds four for each part before: the second part uses 4, 5, 6 and 6, 5, 7.
constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};
/// More parts than a label's lines make.
constexpr std::size_t kMostParts = 8;

}  // namespace

// The zero box gives breakLines no width, so only "\n" breaks, and centring shows on lines shorter
// than the widest.
Label* Label::create(const std::string& text, const std::string& font, float size) {
    return engine::create<Label>(text, font, size, Size{}, TextAlign::centre, TextVerticalAlign::top);
}

Label* Label::create(const std::string& text, const std::string& font, float size, Size box, TextAlign align,
                     TextVerticalAlign verticalAlign) {
    return engine::create<Label>(text, font, size, box, align, verticalAlign);
}

bool Label::init(const std::string& text, const std::string& font, float size, Size box, TextAlign align,
                 TextVerticalAlign verticalAlign) {
    setAnchorPoint({0.5f, 0.5f});
    m_text = text;
    m_fontName = font;
    // A size of zero or less becomes 12 here, while setFontSize ignores one and keeps the size it
    // has.
    m_fontSize = size > 0 ? size : 12;
    m_box = box;
    m_align = align;
    m_verticalAlign = verticalAlign;
    layOut();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    layOut();
}

void Label::setFontName(const std::string& font) {
    if (font == m_fontName) return;
    m_fontName = font;
    layOut();
}

void Label::setFontSize(float size) {
    if (size <= 0 || size == m_fontSize) return;
    m_fontSize = size;
    layOut();
}

void Label::setDimensions(Size box) {
    if (box == m_box) return;
    m_box = box;
    layOut();
}

void Label::setHorizontalAlignment(TextAlign align) {
    if (align == m_align) return;
    m_align = align;
    // Line breaks and sizes don't depend on alignment, so a repaint is enough and layOut need not
    // run.
    m_stale = true;
}

void Label::setVerticalAlignment(TextVerticalAlign align) {
    if (align == m_verticalAlign) return;
    m_verticalAlign = align;
    m_stale = true;
}

// Measures but paints nothing, so the size is known before the first draw. Without a font there
// are no lines and the text size is zero, yet a box still gives the label its size.
void Label::layOut() {
    m_stale = true;
    m_font = Font::get(m_fontName, m_fontSize);
    m_lines.clear();
    m_lineWidths.clear();
    const float scale = contentScaleFactor();
    if (m_font) {
        const Font& font = *m_font;
        m_lines = breakLines(m_text, m_box.width, [&font](char32_t c) { return font.advance(c); });
        int widest = 0;
        for (const std::string& line : m_lines) {
            m_lineWidths.push_back(font.widthInPixels(line));
            widest = std::max(widest, m_lineWidths.back());
        }
        // breakLines gives one empty line for an empty text; counting it as none keeps an unboxed
        // empty label at height zero.
        const int lines = m_text.empty() ? 0 : static_cast<int>(m_lines.size());
        m_textSize = Size{widest, lines * font.lineHeightInPixels()} / scale;
    } else {
        m_textSize = {};
    }
    Size size = m_textSize;
    if (m_box.width > 0) size.width = m_box.width;
    if (m_box.height > 0) size.height = m_box.height;
    setContentSize(size);
}

void Label::rasterise() {
    // Cleared before the early return, so a label with nothing to paint is tried again only after
    // its next change, not on each draw.
    m_stale = false;
    const float scale = contentScaleFactor();
    const Size size = getContentSize();
    Pixels pixels;
    // The hair taken off keeps rounding error from adding a pixel: 101.004 gives 101, not 102,
    // while 101.5 still gives 102.
    pixels.width = static_cast<int>(std::ceil(size.width * scale - 0.01f));
    pixels.height = static_cast<int>(std::ceil(size.height * scale - 0.01f));
    if (!m_font || m_text.empty() || pixels.width <= 0 || pixels.height <= 0) {
        m_texture = nullptr;
        return;
    }
    // Clear texels are white with alpha 0, the same colour as the drawn lines, so the edge of a
    // glyph differs from its surroundings in alpha alone.
    pixels.rgba.assign(pixels.byteCount(), 255);
    for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 0;

    const int lineHeight = m_font->lineHeightInPixels();
    const int textHeight = lineHeight * static_cast<int>(m_lines.size());
    int y = 0;
    // Text taller than the box gives a negative y: 60 pixels of text in 40 start at -10 when
    // centred, losing 10 at both ends, and at -20 when set to the bottom, losing the top 20.
    if (m_verticalAlign == TextVerticalAlign::centre) y = (pixels.height - textHeight) / 2;
    if (m_verticalAlign == TextVerticalAlign::bottom) y = pixels.height - textHeight;
    // What the lines changed, and a pixel round it, as a picture from the art says what of it shows.
    std::optional<Rect> drawn;
    for (std::size_t i = 0; i < m_lines.size(); ++i, y += lineHeight) {
        if (y + lineHeight <= 0 || y >= pixels.height) continue;
        int x = 0;
        if (m_align == TextAlign::centre) x = (pixels.width - m_lineWidths[i]) / 2;
        if (m_align == TextAlign::right) x = pixels.width - m_lineWidths[i];
        const Rect line = m_font->drawLine(m_lines[i], pixels, x, y);
        if (line.isEmpty()) continue;
        const Rect ringed{line.left() - 1, line.bottom() - 1, line.size.width + 2, line.size.height + 2};
        if (drawn) {
            // One rectangle grows to hold all the lines, so the gaps between them count as shown
            // too.
            const float left = std::min(drawn->left(), ringed.left()),
                        bottom = std::min(drawn->bottom(), ringed.bottom());
            drawn = Rect{left, bottom, std::max(drawn->right(), ringed.right()) - left,
                         std::max(drawn->top(), ringed.top()) - bottom};
        } else {
            drawn = ringed;
        }
    }
    const Rect whole{0, 0, pixels.width, pixels.height};
    if (m_texture) {
        m_texture->setPixels(std::move(pixels));
    } else {
        m_texture = Texture::createWithPixels(std::move(pixels));
    }
    std::vector<Rect> shown;
    // The ring may pass the picture's edge, as at -1 for ink in column 0, so it is cut back to the
    // picture.
    if (drawn) shown.push_back(drawn->intersection(whole));
    m_texture->setShownParts(std::move(shown));
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    if (m_stale) rasterise();
    if (!m_texture) return;
    const Size size = m_texture->getContentSize();
    renderer.annotate(Renderer::Content::text, m_text);
    // Where the picture's texels land one to a pixel, only the lines' part is drawn: the rest of the box is clear,
    // and the part keeps a clear pixel round the ink, so filtering takes in what the whole would. A label with no
    // ink is drawn whole, which draws nothing and is still seen.
    const std::vector<Rect>* shown = m_texture->shownParts();
    const bool upright = toWorld.a == 1 && toWorld.d == 1 && toWorld.b == 0 && toWorld.c == 0;
    if (shown && !shown->empty() && shown->size() <= kMostParts && upright) {
        const float scale = contentScaleFactor();
        const auto wide = static_cast<float>(m_texture->getPixelsWide());
        const auto high = static_cast<float>(m_texture->getPixelsHigh());
        const Color color = getColor();
        const std::uint8_t alpha = getDisplayedOpacity();
        std::array<Vertex, 4 * kMostParts> vertices;
        std::array<int, 6 * kMostParts> indices{};
        std::size_t count = 0;
        for (const Rect& part : *shown) {
            // Rows of the picture run from the top, points from the bottom.
            const float left = part.left() / scale, right = part.right() / scale;
            // In a picture 20 points high at scale 2, rows 6 to 30 become heights 17 down to 5.
            const float top = size.height - part.bottom() / scale, bottom = size.height - part.top() / scale;
            const float u0 = texelEdge(part.left(), wide), u1 = texelEdge(part.right(), wide);
            const float v0 = texelEdge(part.bottom(), high), v1 = texelEdge(part.top(), high);
            Vertex* corners = &vertices[4 * count];
            corners[0] = {toWorld.apply(Point{left, bottom}), u0, v1, color.r, color.g, color.b, alpha};
            corners[1] = {toWorld.apply(Point{right, bottom}), u1, v1, color.r, color.g, color.b, alpha};
            corners[2] = {toWorld.apply(Point{left, top}), u0, v0, color.r, color.g, color.b, alpha};
            corners[3] = {toWorld.apply(Point{right, top}), u1, v0, color.r, color.g, color.b, alpha};
            for (std::size_t i = 0; i < 6; ++i) indices[6 * count + i] = 4 * static_cast<int>(count) + kQuad[i];
            ++count;
        }
        renderer.drawTriangles(m_texture, std::span{vertices.data(), 4 * count}, std::span{indices.data(), 6 * count});
        return;
    }
    // A scaled, turned or flipped label comes here too, and one quad carries the whole picture.
    const Point corners[4] = {toWorld.apply(Point{0, 0}), toWorld.apply(Point{size.width, 0}),
                              toWorld.apply(Point{0, size.height}), toWorld.apply(Point{size.width, size.height})};
    renderer.drawQuad(m_texture, corners, Rect{0, 0, 1, 1}, getColor(), getDisplayedOpacity());
}

}  // namespace engine
