#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// How far in from each edge of a picture its fixed border reaches, in points.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

/// A picture stretched to any size by its middle: the corners keep their size, the edges stretch along
/// their length and the centre both ways. The backgrounds of edit boxes and panels. Centred on its position.
class NineSlice : public Node {
public:
    /// Without insets the border is a third of the picture on each side.
    static NineSlice* create(const std::string& file);
    static NineSlice* create(const std::string& file, Insets insets);
    static NineSlice* createWithTexture(Texture* texture, std::optional<Insets> insets = std::nullopt);
    using Node::init;
    bool init(Texture* texture, std::optional<Insets> insets);

    Texture* getTexture() const { return m_texture; }
    Insets getInsets() const { return m_insets; }
    void setInsets(Insets insets) { m_insets = insets; }
    /// The picture's own size; the content size is the size it is drawn at.
    Size getOriginalSize() const;

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<Texture> m_texture;
    Insets m_insets;
};

}  // namespace engine
