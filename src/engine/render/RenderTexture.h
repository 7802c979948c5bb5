#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Renderer;

/// A picture that nodes are drawn into, shown by a sprite of its own. Between `begin` and `end` a renderer
/// draws into the picture instead of the screen; points map to its pixels through the content scale, with
/// the origin at its lower left. Centred on its position.
class RenderTexture : public Node {
public:
    /// A transparent picture of that many points; null for a size that is not positive.
    static RenderTexture* create(int width, int height);
    using Node::init;
    bool init(int width, int height);

    /// Draws on top of what the picture shows.
    void begin(Renderer& renderer);
    /// Clears the picture to the colour first.
    void beginWithClear(Renderer& renderer, Color color, std::uint8_t alpha);
    void end(Renderer& renderer);
    /// Draws a node into the picture, as it would lie in a parent whose lower-left corner is the picture's.
    void drawNode(Renderer& renderer, Node* node);

    Texture* getTexture() const { return m_texture; }
    Sprite* getSprite() const { return m_sprite; }
    /// The picture as it stands after the last `end`.
    const Pixels& pixels() { return m_texture->pixels(); }

private:
    Ref<Texture> m_texture;
    Ref<Sprite> m_sprite;
    Renderer* m_drawing = nullptr;
};

}  // namespace engine
