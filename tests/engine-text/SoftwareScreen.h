#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

struct SDL_Window;
struct SDL_Renderer;

namespace mirufo::test {

/// A hidden 960×640 window on SDL's dummy video driver with the software renderer: real drawing, no display.
/// There is one for the test program, and it never closes: textures anywhere may hold copies on its renderer.
class SoftwareScreen {
public:
    static SoftwareScreen& shared();
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

    engine::SdlRenderer& renderer() { return *m_renderer; }
    /// Draws the node and its subtree as the whole frame.
    void draw(engine::Node* root);
    /// Draws the node as the whole frame, held by an occluder as the director draws, or straight in the tree's
    /// order; gives the frame's pixels and what drawing it cost.
    engine::Pixels drawn(engine::Node* root, bool held, engine::Renderer::Counts& counts);
    /// The last frame as RGBA, rows from the top.
    engine::Pixels frame();

private:
    SoftwareScreen(int width, int height);

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    std::unique_ptr<engine::SdlRenderer> m_renderer;
};

/// A renderer that keeps every triangle it is given, in points of the screen.
class RecordingRenderer final : public engine::Renderer {
public:
    struct Call {
        engine::Texture* texture;
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
        std::optional<engine::Rect> scissor;
        std::string annotation;
        /// The area of its triangles, in points of the screen.
        float area() const;
    };

    void drawTriangles(engine::Texture* texture, std::span<const engine::Vertex> vertices,
                       std::span<const int> indices) override;
    void setScissor(std::optional<engine::Rect> box) override { m_scissor = box; }
    std::optional<engine::Rect> getScissor() const override { return m_scissor; }
    void beginTarget(engine::Texture*, std::optional<engine::Color>, std::uint8_t) override {}
    void endTarget() override {}
    void annotate(Content, const std::string& name) override { m_annotation = name; }

    /// Draws a node as a child of the screen.
    void draw(engine::Node* node);
    std::vector<Call> calls;

private:
    std::optional<engine::Rect> m_scissor;
    std::string m_annotation;
};

/// Draws its subtree clipped to a box, as a scrolling list does.
class ClipBox : public engine::Node {
public:
    engine::Rect box;
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;
};

/// Draws a node into its canvas before the canvas shows, as a picture drawn once and shown often is made.
class Painter : public engine::Node {
public:
    engine::Ref<engine::RenderTexture> canvas;
    engine::Ref<engine::Node> content;
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;
};

/// The colours of the tests' plain pictures, as RGBA.
constexpr std::uint32_t kRed = 0xff0000ff;
constexpr std::uint32_t kBlue = 0x0000ffff;
/// Green at half opacity, for what must blend with what lies under it.
constexpr std::uint32_t kHalfGreen = 0x00ff0080;

/// Where a sprite stands, how large, and whether mirrored: what the drawing tests vary.
struct Placement {
    engine::Point at;
    float scale = 1;
    bool flip = false;
    void apply(engine::Sprite& sprite) const;
};

/// A sprite of the texture at `centre`, added to `parent`.
engine::Sprite* place(engine::Node* parent, engine::Texture* texture, engine::Point centre);

/// Writes pixels as a PNG file, for pictures that a test needs on disk.
void writePng(const std::string& path, const engine::Pixels& pixels);
/// A picture of one colour.
engine::Pixels filled(int width, int height, std::uint32_t rgba);

}  // namespace mirufo::test
