#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;

/// One corner of a triangle: a place in design points, a place in the texture (0 to 1) and a tint.
struct Vertex {
    Point position;
    float u = 0;
    float v = 0;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

/// What the nodes draw with. Positions are design points; the renderer maps them to the window or to the
/// texture being drawn into.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Triangles of one texture, or untextured for null. Consecutive calls with the same texture are batched.
    virtual void drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
    /// Clips what follows to a box in design points; nothing turns clipping off.
    virtual void setScissor(std::optional<Rect> box) = 0;
    virtual std::optional<Rect> getScissor() const = 0;
    /// Draws into `target` until `endTarget`; its size in points is its pixels over the content scale.
    virtual void beginTarget(Texture* target, std::optional<Color> clear, std::uint8_t clearAlpha) = 0;
    virtual void endTarget() = 0;

    /// Says what the quads that follow show: the file name of a picture, or a label's text. Only a renderer
    /// that inspects the screen listens; the drawing ones ignore it.
    enum class Content { picture, text };
    virtual void annotate(Content, const std::string&) {}
    /// Whether the renderer takes pictures to a device, as the drawing ones do: the pictures that a frame
    /// brings are then best decoded before it starts, several at a time.
    virtual bool takesPictures() const { return false; }
    /// Takes the pictures being decoded ahead to the device as each is ready, before the frame is drawn.
    virtual void takeDecodedAhead() {}
    /// Whether the renderer is also given what an opaque screen hides, between `setHidden(true)` and
    /// `setHidden(false)`: the inspecting one notes it without counting it; the drawing ones are spared it.
    virtual bool wantsHidden() const { return false; }
    virtual void setHidden(bool) {}
    /// Whether the renderer only paints pixels, so that draws that change no pixel in common may reach it in
    /// another order than the tree's, and what they show need not be said: the inspecting one lists them in order.
    virtual bool drawsInAnyOrder() const { return false; }
    /// Whether triangles with these corners, drawn on the screen with the clip `clip`, may change a pixel: a
    /// renderer that knows its pixels says no for those wholly outside its output or the clip.
    virtual bool mayChange(std::span<const Vertex>, const std::optional<Rect>&) const { return true; }

    /// A textured quad: `corners` are the lower-left, lower-right, upper-left and upper-right in design points;
    /// `uv` is the texture's rectangle, from the top left, in 0 to 1. `rotated` turns the picture a quarter to
    /// the left, as packed sheets store some frames.
    void drawQuad(Texture* texture, const Point (&corners)[4], const Rect& uv, Color color, std::uint8_t alpha,
                  bool rotated = false);
    /// A rectangle of the node's space filled with a colour.
    void fillRect(const Transform& toWorld, const Rect& rect, Color color, std::uint8_t alpha);

    /// What the triangles that reach the rasteriser cost since the counts were last started: their area cut to
    /// the clip, in screens of 480×320 points (960×640 pixels), how often the texture changed from one
    /// triangle to the next (untextured fills counting as a texture of their own), and how many there were.
    struct Counts {
        double screens = 0;
        std::size_t textureChanges = 0;
        std::size_t triangles = 0;
    };
    const Counts& counts() const { return m_counts; }
    void startCounting();

protected:
    /// Adds triangles that are drawn, in points of the output, to the counts; `clip` is what they are cut to.
    void count(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
               const Rect& clip);

private:
    Counts m_counts;
    const Texture* m_countedTexture = nullptr;
};

}  // namespace engine
