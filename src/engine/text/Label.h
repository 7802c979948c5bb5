#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Font;

enum class TextAlign { left, centre, right };
enum class TextVerticalAlign { top, centre, bottom };

/// A text on the screen, white unless tinted, centred on its position unless anchored otherwise.
///
/// Its size is known the moment it is made or changed: the box when it has one, else the size of its lines.
/// It is drawn into a picture only when it is first drawn, and again only after its text, font, size or box
/// change. With a box the text breaks into lines to fit the box's width and is cut at its edges; a box of no
/// height grows to the text. Every "\n" starts a line.
class Label : public Node {
public:
    static Label* create(const std::string& text, const std::string& font, float size);
    static Label* create(const std::string& text, const std::string& font, float size, Size box,
                         TextAlign align = TextAlign::centre, TextVerticalAlign verticalAlign = TextVerticalAlign::top);
    using Node::init;
    bool init(const std::string& text, const std::string& font, float size, Size box, TextAlign align,
              TextVerticalAlign verticalAlign);

    const std::string& getString() const { return m_text; }
    void setString(const std::string& text);
    const std::string& getFontName() const { return m_fontName; }
    void setFontName(const std::string& font);
    float getFontSize() const { return m_fontSize; }
    void setFontSize(float size);
    /// The box; a zero size means none, and a zero height a box that grows to the text.
    Size getDimensions() const { return m_box; }
    void setDimensions(Size box);
    TextAlign getHorizontalAlignment() const { return m_align; }
    void setHorizontalAlignment(TextAlign align);
    TextVerticalAlign getVerticalAlignment() const { return m_verticalAlign; }
    void setVerticalAlignment(TextVerticalAlign align);

    /// The lines as they are laid out.
    const std::vector<std::string>& getLines() const { return m_lines; }
    /// The width of the widest line, and the height of all lines, in points.
    Size getTextSize() const { return m_textSize; }
    /// Null until the label is first drawn.
    Texture* getTexture() const { return m_texture; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void layOut();
    void rasterise();

    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 12;
    Size m_box;
    TextAlign m_align = TextAlign::centre;
    TextVerticalAlign m_verticalAlign = TextVerticalAlign::top;
    Font* m_font = nullptr;
    std::vector<std::string> m_lines;
    std::vector<int> m_lineWidths;
    Size m_textSize;
    Ref<Texture> m_texture;
    bool m_stale = true;
};

}  // namespace engine
