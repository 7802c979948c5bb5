#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A named piece of a texture: a picture of a sheet, or a whole picture.
class SpriteFrame : public Object {
public:
    /// `rect` is in points of the texture, from its top left; `rotated` frames are stored turned a quarter.
    static SpriteFrame* create(Texture* texture, Rect rect, bool rotated = false, Point offset = {},
                               Size originalSize = {});
    SpriteFrame(Texture* texture, Rect rect, bool rotated, Point offset, Size originalSize);

    Texture* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    Point getOffset() const { return m_offset; }
    Size getOriginalSize() const { return m_originalSize; }
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

private:
    Ref<Texture> m_texture;
    Rect m_rect;
    bool m_rotated;
    Point m_offset;
    Size m_originalSize;
    std::string m_name;
};

/// A picture on the screen: a texture, or a rectangle of one, tinted and faded.
class Sprite : public Node {
public:
    /// A missing file still makes a sprite, which draws a placeholder.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, Rect rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, Rect rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// Null when the sheets loaded so far have no frame of that name.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* create();

    bool init() override;
    virtual bool initWithTexture(Texture* texture, Rect rect, bool rotated = false);

    Texture* getTexture() const { return m_texture; }
    /// Shows another picture in the same rectangle of points.
    void setTexture(Texture* texture);
    /// The part of the texture shown, in points from its top left; sets the content size to match.
    void setTextureRect(Rect rect, bool rotated = false, Size untrimmedSize = {});
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rotated; }
    void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(SpriteFrame* frame) const;
    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }
    /// The file or frame name of the picture shown.
    const std::string& getPictureName() const { return m_pictureName; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    /// The frame of a loaded sheet of pictures that holds the picture shown, or null.
    SpriteFrame* packedFrame();
    /// The quad of what the sprite shows of `area`, a part of its picture, drawn from `texture` at `source`:
    /// `window` is what the sprite shows of the picture; both are in points of the picture from its top left,
    /// `source` in points of the texture from its top left. False when the sprite shows none of it.
    bool partCorners(Texture* texture, const Rect& window, const Rect& area, Point source, const Transform& toWorld,
                     Vertex (&corners)[4]) const;

    Ref<Texture> m_texture;
    Rect m_rect;
    bool m_rotated = false;
    /// Where the trimmed picture lies in the content rectangle.
    Point m_frameOffset;
    bool m_flipX = false;
    bool m_flipY = false;
    std::string m_pictureName;
    /// Whether a frame is shown, rather than a picture of its own.
    bool m_showsFrame = false;
    Ref<SpriteFrame> m_packed;
    /// The sheets loaded when the packed frame was looked for; 0 to look again.
    std::uint64_t m_packedSeen = 0;
};

/// A plain rectangle of colour: the dimming backdrop of popups, the fade of a transition.
class LayerColor : public Node {
public:
    static LayerColor* create(Color color, std::uint8_t opacity, Size size);
    static LayerColor* create(Color color, std::uint8_t opacity);
    bool init() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

}  // namespace engine
