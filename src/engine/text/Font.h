#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

/// One of the game's fonts at one size: measures lines and draws them into pictures.
///
/// The game asks for fonts by name. Its own title font is a file of the asset folder; every other name, the
/// system font names of the screens included, is Noto Sans CJK JP, bold when the name says so. Sizes are
/// points; lines are measured and drawn at the content scale, so that text stays sharp on the 2× art.
class Font {
public:
    /// Shared for the whole run; null when no font file for the name can be opened.
    static Font* get(const std::string& name, float points);
    /// The file that a font name opens, before any fall-back to the installed copy.
    static std::string fileFor(const std::string& name);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// From one baseline to the next, in points.
    float lineHeight() const;
    /// The width of one line, in points.
    float width(std::string_view line) const;
    /// How far one character moves the pen, in points: quicker than a line's width, for breaking lines.
    float advance(char32_t character) const;
    int lineHeightInPixels() const { return m_lineSkip; }
    int widthInPixels(std::string_view line) const;
    /// Draws a line in white, its top-left corner at (x, y) pixels from the top left of the picture. Gives the
    /// rectangle of the picture, in pixels from its top left, outside which it changed nothing.
    Rect drawLine(std::string_view line, Pixels& into, int x, int y) const;

private:
    Font(void* face, float scale);

    void* m_face;
    float m_scale;
    int m_lineSkip;
    mutable std::unordered_map<char32_t, int> m_advances;
    mutable std::unordered_map<std::string, int> m_widths;
};

}  // namespace engine
