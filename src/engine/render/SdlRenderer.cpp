/*
 * Draws triangles through SDL: corners in design points, y up, become output pixels, y down, and
 * wait in flat arrays until one SDL_RenderGeometryRaw call sends them. A batch grows while the
 * device texture stays the same; a change of texture, clip or target, or the end of the frame,
 * flushes it. A picture gets its device copy in upload, when one is first needed. Targets nest on
 * a stack whose last entry decides how points map to pixels; with an empty stack the window's
 * letterbox does, as beginFrame last measured it, so drawing comes after beginFrame and before
 * endFrame.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/ContentScale.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr float kDesignWidth = 480;
constexpr float kDesignHeight = 320;

/// The whole pixel nearest, a half rounding up on either side of the screen's edge, so that a picture that crosses
/// the edge half a pixel from a whole one keeps a pixel for each of its texels.
float wholePixel(float pixel) {
    // Corners at -0.5 and 0.5 go to 0 and 1, one pixel apart; std::round would send them to -1 and
    // 1, two apart.
    return std::floor(pixel + 0.5f);
}

void releaseTexture(void* handle) {
    SDL_DestroyTexture(static_cast<SDL_Texture*>(handle));
}

}  // namespace

// One entry for each open beginTarget. The device texture lives only until endTarget, which reads
// it back into `texture`, so that pointer has to stay valid until then. `scissor` is the clip of
// the surroundings, put back when the target closes.
struct SdlRenderer::Target {
    Texture* texture;
    SDL_Texture* device;
    Viewport viewport;
    std::optional<Rect> scissor;
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : m_renderer(renderer) {
    // Untextured triangles blend by this mode of the renderer, textured ones by the mode set on
    // their own texture.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // SDL_GetRendererInfo returns 0 on success; if it fails, corners are left unrounded.
    m_wholePixels = SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() {
    // SDL frees the device textures with the renderer; the pictures that outlive it upload again to the next.
    *m_alive = false;
}

SdlRenderer::Viewport SdlRenderer::windowViewport() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    // The smaller ratio lets both sides fit. An output of 1280×720 gives min(2.67, 2.25) = 2.25,
    // so the design area is 1080×720 pixels and starts at x = 100, y = 0.
    const float scale = std::min(static_cast<float>(width) / kDesignWidth, static_cast<float>(height) / kDesignHeight);
    return {(static_cast<float>(width) - kDesignWidth * scale) / 2,
            (static_cast<float>(height) - kDesignHeight * scale) / 2, scale, kDesignHeight};
}

Point SdlRenderer::windowToDesign(float x, float y) const {
    // Mouse events come in window points, which differ from output pixels on a high-density display.
    int windowWidth = 0, outputWidth = 0, unused = 0;
    SDL_GetWindowSize(SDL_RenderGetWindow(m_renderer), &windowWidth, &unused);
    SDL_GetRendererOutputSize(m_renderer, &outputWidth, &unused);
    // A window of no width would divide by zero, so its points then count as pixels.
    const float density = windowWidth > 0 ? static_cast<float>(outputWidth) / static_cast<float>(windowWidth) : 1;
    const Viewport view = windowViewport();
    // The inverse of the mapping in drawTriangles, with y turned over. In a 1280×720 window of
    // density 1, the point (640, 360) gives (240, 160), the middle of the design area.
    return {(x * density - view.x) / view.scale, view.height - (y * density - view.y) / view.scale};
}

// In the window this is the letterbox stored by beginFrame, not a fresh measurement, so all that a
// frame draws there shares one mapping.
const SdlRenderer::Viewport& SdlRenderer::viewport() const {
    return m_targets.empty() ? m_window : m_targets.back()->viewport;
}

void SdlRenderer::beginFrame() {
    m_window = windowViewport();
    m_drawCalls = 0;
    startCounting();
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    m_scissor.reset();
    // With no clip set and no target open, this confines drawing to the design area, which leaves
    // the bars black.
    applyScissor();
}

void SdlRenderer::endFrame(bool present) {
    flush();
    // Read after the flush, which may itself add the frame's last call.
    m_drawCallsLastFrame = m_drawCalls;
    if (present) SDL_RenderPresent(m_renderer);
}

std::vector<std::uint8_t> SdlRenderer::readPixels(int& width, int& height) {
    // Batched triangles have not reached SDL yet and would be missing from the pixels. SDL leaves
    // the back buffer undefined after presenting, so a frame to be read is ended with `present`
    // false.
    flush();
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4));
    SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4);
    return pixels;
}

// Returns the texture's device copy, making it if there is none that fits. Null comes back for a
// null texture, for a clear or empty picture and after a failure; drawTriangles tells the first
// case from the others by looking at `texture` itself.
SDL_Texture* SdlRenderer::upload(Texture* texture) {
    if (!texture) return nullptr;
    Texture::Device& device = texture->device();
    // The copy serves only if this renderer made it, which the shared m_alive pointer identifies,
    // and the texture's generation is still the one uploaded.
    if (device.handle && device.owner == m_alive && device.generation == texture->generation()) {
        return static_cast<SDL_Texture*>(device.handle);
    }
    if (texture->isClear()) return nullptr;
    const Pixels& pixels = texture->pixels();
    if (device.held() && device.release) device.release(device.handle);
    // Emptied before the early returns below, so that none of them leaves a released handle
    // behind.
    device = {};
    if (pixels.width <= 0 || pixels.height <= 0) return nullptr;
    // Drawn, it would change no pixel: the device is spared a picture of nothing, and the frame its upload.
    if (texture->isClear()) {
        texture->releasePixels();
        return nullptr;
    }
    SDL_Texture* uploaded =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    // The pixels are not released on this path and no handle is stored, so the next draw tries
    // again.
    if (!uploaded) return nullptr;
    SDL_UpdateTexture(uploaded, nullptr, pixels.rgba.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    device = {uploaded, texture->generation(), releaseTexture, m_alive};
    // The device copy is what is drawn from now on.
    texture->releasePixels();
    return uploaded;
}

void SdlRenderer::takeDecodedAhead() {
    // One picture goes to the device while others are still being decoded.
    while (Texture* texture = Texture::nextDecodedAhead()) upload(texture);
}

void SdlRenderer::drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    SDL_Texture* device = upload(texture);
    // A null texture means an untextured fill and goes on; a texture without a device copy has
    // nothing to draw and is left out of the counts too.
    if (texture && !device) return;
    count(texture, vertices, indices, clip());
    // Null is a valid batch texture, that of untextured fills, so m_batchOpen has to say
    // separately whether a batch exists.
    if (!m_batchOpen || device != m_batchTexture) {
        flush();
        m_batchTexture = device;
        m_batchOpen = true;
    }
    const Viewport& view = viewport();
    // Each call numbers its corners from 0, while the batch has one list. For a second quad the
    // base is 4, and 0, 1, 2, 2, 1, 3 become 4, 5, 6, 6, 5, 7.
    const int base = static_cast<int>(m_xy.size() / 2);
    // Corners that the parts of a picture share land on the same whole pixel, so the parts meet without a gap.
    const auto place = [this](float pixel) { return m_wholePixels ? wholePixel(pixel) : pixel; };
    for (const Vertex& vertex : vertices) {
        m_xy.push_back(place(view.x + vertex.position.x * view.scale));
        m_xy.push_back(place(view.y + (view.height - vertex.position.y) * view.scale));
        m_uv.push_back(vertex.u);
        m_uv.push_back(vertex.v);
        // Red goes in the lowest byte, so that on a little-endian machine the int lies in memory
        // as SDL_Color's r, g, b, a; 255, 128, 0, 255 packs to 0xFF0080FF.
        m_colors.push_back(
            static_cast<int>(vertex.r | vertex.g << 8 | vertex.b << 16 | static_cast<unsigned>(vertex.a) << 24));
    }
    for (const int index : indices) m_indices.push_back(base + index);
}

// Unlike clipPixels this stays in points and is not rounded; it only feeds the counts.
Rect SdlRenderer::clip() const {
    const Rect whole = m_targets.empty() ? Rect{0, 0, kDesignWidth, kDesignHeight}
                                         : Rect{{}, m_targets.back()->texture->getContentSize()};
    return m_scissor ? m_scissor->intersection(whole) : whole;
}

void SdlRenderer::flush() {
    if (!m_batchOpen) return;
    m_batchOpen = false;
    if (m_indices.empty()) return;
    const int count = static_cast<int>(m_xy.size() / 2);
    static_assert(sizeof(SDL_Color) == sizeof(int));
    SDL_RenderGeometryRaw(m_renderer, m_batchTexture, m_xy.data(), 2 * sizeof(float),
                          reinterpret_cast<const SDL_Color*>(m_colors.data()), sizeof(int), m_uv.data(),
                          2 * sizeof(float), count, m_indices.data(), static_cast<int>(m_indices.size()), sizeof(int));
    ++m_drawCalls;
    // Clearing a vector keeps its capacity, so later batches reuse the memory.
    m_xy.clear();
    m_uv.clear();
    m_colors.clear();
    m_indices.clear();
}

void SdlRenderer::setScissor(std::optional<Rect> box) {
    // The waiting triangles were given under the old clip and must be sent before it changes.
    flush();
    m_scissor = box;
    applyScissor();
}

// With y turned over, the box's top edge becomes the smaller pixel row. At scale 2 without bars, a
// box at (10, 20) of 100×50 points gives x 20, y 500, width 200 and height 100.
SDL_Rect SdlRenderer::clipPixels(const std::optional<Rect>& box) const {
    const Viewport& view = viewport();
    const Rect cut = box.value_or(Rect{0, 0, kDesignWidth, kDesignHeight});
    // Edges are rounded rather than sizes, so boxes that share an edge in points share it in
    // pixels.
    auto left = static_cast<int>(std::lround(view.x + cut.left() * view.scale));
    auto right = static_cast<int>(std::lround(view.x + cut.right() * view.scale));
    auto top = static_cast<int>(std::lround(view.y + (view.height - cut.top()) * view.scale));
    auto bottom = static_cast<int>(std::lround(view.y + (view.height - cut.bottom()) * view.scale));
    if (m_targets.empty()) {
        left = std::max(left, static_cast<int>(std::lround(view.x)));
        top = std::max(top, static_cast<int>(std::lround(view.y)));
        right = std::min(right, static_cast<int>(std::lround(view.x + kDesignWidth * view.scale)));
        bottom = std::min(bottom, static_cast<int>(std::lround(view.y + kDesignHeight * view.scale)));
    }
    // A box wholly outside the design area would come out negative; it becomes 0, which
    // applyScissor tests for.
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

bool SdlRenderer::mayChange(std::span<const Vertex> vertices, const std::optional<Rect>& box) const {
    // Inside a target, or without corners, the answer is the cautious one: yes.
    if (!m_targets.empty() || vertices.empty()) return true;
    const Viewport& view = viewport();
    const auto place = [this](float pixel) { return m_wholePixels ? wholePixel(pixel) : pixel; };
    float left = place(view.x + vertices[0].position.x * view.scale), right = left;
    float top = place(view.y + (view.height - vertices[0].position.y) * view.scale), bottom = top;
    for (const Vertex& vertex : vertices.subspan(1)) {
        const float x = place(view.x + vertex.position.x * view.scale);
        const float y = place(view.y + (view.height - vertex.position.y) * view.scale);
        // Only the box around all the corners is compared, so a yes can be given for triangles
        // that miss the clip, such as a slanted one passing its corner.
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
    // A pixel is drawn when its centre lies inside; a centre on an edge is taken to be, and a little past one
    // too, since the rasteriser's sums round.
    constexpr float kSlack = 1e-3f;
    const SDL_Rect clip = clipPixels(box);
    // ceil(left - 0.5) is the first column whose centre is not left of the edge. With a clip
    // ending at 100, a left edge at 99.6 gives 100 and misses, while 99.5 gives 99 and may draw.
    return std::ceil(left - 0.5f - kSlack) < static_cast<float>(clip.x + clip.w) &&
           std::ceil(right - 0.5f + kSlack) > static_cast<float>(clip.x) &&
           std::ceil(top - 0.5f - kSlack) < static_cast<float>(clip.y + clip.h) &&
           std::ceil(bottom - 0.5f + kSlack) > static_cast<float>(clip.y);
}

void SdlRenderer::applyScissor() {
    // In the window, nothing is drawn over the bars: a map larger than the screen stops at the design area.
    if (!m_scissor && !m_targets.empty()) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    // Without a clip this point is reached only for the window, where clipPixels answers with the
    // whole design area.
    const SDL_Rect clip = clipPixels(m_scissor);
    if (clip.w == 0 || clip.h == 0) {
        // An empty clip would mean none to SDL; a pixel off screen shows nothing.
        const SDL_Rect nothing{-2, -2, 1, 1};
        SDL_RenderSetClipRect(m_renderer, &nothing);
        return;
    }
    SDL_RenderSetClipRect(m_renderer, &clip);
}

void SdlRenderer::beginTarget(Texture* target, std::optional<Color> clear, std::uint8_t clearAlpha) {
    // What waits belongs to the surrounding target and its clip, so it goes out before either
    // changes.
    flush();
    const int width = target->getPixelsWide(), height = target->getPixelsHigh();
    SDL_Texture* device =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!device) return;
    SDL_SetTextureBlendMode(device, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(m_renderer, device);
    const float scale = contentScaleFactor();
    // Pushed before the drawing below, because drawQuad maps its corners through the last entry.
    // At content scale 2, a texture 200 pixels high is 100 points high.
    m_targets.push_back(
        std::make_unique<Target>(Target{target, device, {0, 0, scale, static_cast<float>(height) / scale}, m_scissor}));
    m_scissor.reset();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // What the texture already shows stays, unless it is cleared.
    if (clear) {
        SDL_SetRenderDrawColor(m_renderer, clear->r, clear->g, clear->b, clearAlpha);
        SDL_RenderClear(m_renderer);
    } else {
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
        SDL_RenderClear(m_renderer);
        // Put back for the untextured fills that follow.
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        const Point corners[4] = {{0, 0}, {width / scale, 0}, {0, height / scale}, {width / scale, height / scale}};
        drawQuad(target, corners, Rect{0, 0, 1, 1}, kWhite, 255);
        flush();
    }
}

void SdlRenderer::endTarget() {
    if (m_targets.empty()) return;
    flush();
    // Taken off the stack but kept alive to the end of the method, so that m_targets.back()
    // already means the surrounding target.
    const std::unique_ptr<Target> target = std::move(m_targets.back());
    m_targets.pop_back();
    Pixels pixels{target->texture->getPixelsWide(), target->texture->getPixelsHigh(), {}};
    pixels.rgba.resize(pixels.byteCount());
    // SDL reads from the current render target, so this has to come before the switch to the
    // surrounding one.
    SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), pixels.width * 4);
    SDL_SetRenderTarget(m_renderer, m_targets.empty() ? nullptr : m_targets.back()->device);
    SDL_DestroyTexture(target->device);
    target->texture->setPixels(std::move(pixels));
    m_scissor = target->scissor;
    // Comes after the pop, since clipPixels maps the restored clip through whichever viewport is
    // now last.
    applyScissor();
}

}  // namespace engine
