#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Draws on an SDL renderer, batching triangles of one texture into one call.
///
/// Design points map to the output through the letterbox: the whole design area shows, centred, as large as
/// it fits. Render targets map points through the content scale instead.
class SdlRenderer final : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;

    void drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void setScissor(std::optional<Rect> box) override;
    std::optional<Rect> getScissor() const override { return m_scissor; }
    void beginTarget(Texture* target, std::optional<Color> clear, std::uint8_t clearAlpha) override;
    void endTarget() override;
    bool takesPictures() const override { return true; }
    bool drawsInAnyOrder() const override { return true; }
    bool mayChange(std::span<const Vertex> vertices, const std::optional<Rect>& clip) const override;
    void takeDecodedAhead() override;

    /// Starts a frame on the window: black bars around the design area.
    void beginFrame();
    /// Sends what is batched and shows the frame.
    void endFrame(bool present);
    /// The window's pixels, rows from the top, as RGBA.
    std::vector<std::uint8_t> readPixels(int& width, int& height);

    /// Where the design area lies in the output, in output pixels.
    struct Viewport {
        float x = 0, y = 0, scale = 1, height = 320;
    };
    Viewport windowViewport() const;
    /// A point of the window (pixels from the top left) in design points; outside the letterbox too.
    Point windowToDesign(float x, float y) const;
    std::size_t drawCallsLastFrame() const { return m_drawCallsLastFrame; }

private:
    struct Target;

    void flush();
    SDL_Texture* upload(Texture* texture);
    void applyScissor();
    /// The pixels of the output that the clip `box` leaves; in the window, only those of the design area.
    SDL_Rect clipPixels(const std::optional<Rect>& box) const;
    /// What the triangles are cut to, in points: the clip in force within the window or the target.
    Rect clip() const;
    const Viewport& viewport() const;

    SDL_Renderer* m_renderer;
    /// SDL's software renderer draws a quad that lines up with the axes as a picture copied to whole pixels,
    /// each edge rounded on its own; two quads that meet between pixels then leave a line of the background.
    bool m_wholePixels = false;
    /// Read by the textures uploaded here, which must not use or free their handles once this renderer is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::optional<Rect> m_scissor;
    Viewport m_window;
    std::vector<std::unique_ptr<Target>> m_targets;
    SDL_Texture* m_batchTexture = nullptr;
    bool m_batchOpen = false;
    std::vector<float> m_xy;
    std::vector<int> m_colors;
    std::vector<float> m_uv;
    std::vector<int> m_indices;
    std::size_t m_drawCalls = 0;
    std::size_t m_drawCallsLastFrame = 0;
};

}  // namespace engine
