#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A number drawn from a picture of characters in cells of one size, the counters and prices of the screens.
///
/// The picture holds the characters in character-code order from its first one, row by row. Each character
/// of the text takes one cell; one that the picture does not hold leaves its cell empty. The label's size is
/// the cells it takes, known at once; it is placed by its lower-left corner unless anchored otherwise.
class DigitLabel : public Node {
public:
    /// `cellWidth` and `cellHeight` are points.
    static DigitLabel* create(const std::string& text, const std::string& picture, float cellWidth, float cellHeight,
                              char firstCharacter);
    using Node::init;
    bool init(const std::string& text, Texture* texture, float cellWidth, float cellHeight, char firstCharacter);

    const std::string& getString() const { return m_text; }
    void setString(const std::string& text);
    Texture* getTexture() const { return m_texture; }

    /// The cell of the picture that a character is drawn from, in points from its top left; none for a
    /// character that the picture does not hold.
    std::optional<Rect> cellOf(char character) const;

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    std::string m_text;
    Ref<Texture> m_texture;
    /// The frame of a loaded sheet that packs the picture whole, and the sheets seen when it was looked for.
    Ref<SpriteFrame> m_packed;
    std::uint64_t m_packedSeen = 0;
    Size m_cell;
    unsigned char m_first = '0';
};

}  // namespace engine
