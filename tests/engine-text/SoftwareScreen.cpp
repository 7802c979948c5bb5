/*
 * Gives the drawing tests two ways to see what a node draws. The software screen runs real frames
 * through SDL's software renderer, and the pixels are read back after the frame has ended. The
 * recording renderer draws nothing and keeps the triangles with the scissor and annotation in
 * force, so a test can measure them. The rest are nodes and helpers that build scenes and pictures
 * for either one.
 */
#include "tests/engine-text/SoftwareScreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <stdexcept>

#include "engine/render/Occluder.h"

namespace mirufo::test {

SoftwareScreen::SoftwareScreen(int width, int height) {
    // The hint must come before the video subsystem starts, since SDL picks its driver then.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    m_window = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    if (!m_window) throw std::runtime_error(SDL_GetError());
    m_sdl = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!m_sdl) throw std::runtime_error(SDL_GetError());
    m_renderer = std::make_unique<engine::SdlRenderer>(m_sdl);
}

SoftwareScreen& SoftwareScreen::shared() {
    static SoftwareScreen* const screen = new SoftwareScreen(960, 640);
    return *screen;
}

void SoftwareScreen::draw(engine::Node* root) {
    m_renderer->beginFrame();
    // A null root still makes a whole frame, with nothing drawn in it.
    if (root) root->visit(*m_renderer, engine::Transform{});
    m_renderer->endFrame(false);
}

engine::Pixels SoftwareScreen::drawn(engine::Node* root, bool held, engine::Renderer::Counts& counts) {
    m_renderer->beginFrame();
    if (held) {
        // The occluder stands in for the renderer during the visit, and must finish before the
        // frame ends.
        engine::Occluder occluder;
        occluder.begin(*m_renderer);
        root->visit(occluder, engine::Transform{});
        occluder.finish();
    } else {
        root->visit(*m_renderer, engine::Transform{});
    }
    m_renderer->endFrame(false);
    counts = m_renderer->counts();
    return frame();
}

engine::Pixels SoftwareScreen::frame() {
    engine::Pixels pixels;
    pixels.rgba = m_renderer->readPixels(pixels.width, pixels.height);
    return pixels;
}

float RecordingRenderer::Call::area() const {
    // The cross product is twice a triangle's area, and its absolute value makes the winding
    // irrelevant. A 10 by 20 quad adds 200 for each of its two triangles, and half of 400 is 200.
    // Overlapping triangles count in full.
    float twice = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const engine::Point a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                            c = vertices[indices[i + 2]].position;
        twice += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return twice / 2;
}

void RecordingRenderer::drawTriangles(engine::Texture* texture, std::span<const engine::Vertex> vertices,
                                      std::span<const int> indices) {
    // The spans are copied, as they need not outlive the call. The scissor stays for later calls,
    // but the annotation labels just this one.
    calls.push_back(
        {texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, m_scissor, m_annotation});
    m_annotation.clear();
}

void RecordingRenderer::draw(engine::Node* node) {
    node->visit(*this, engine::Transform{});
}

void ClipBox::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
    // The outer scissor is put back afterwards, so that siblings drawn later are not clipped to
    // this box.
    const std::optional<engine::Rect> outer = renderer.getScissor();
    renderer.setScissor(box);
    Node::visit(renderer, parentToWorld);
    renderer.setScissor(outer);
}

void Painter::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
    // The canvas is filled before the children are visited, so one that shows it has this frame's
    // content. Both canvas and content must be set.
    canvas->beginWithClear(renderer, engine::kBlack, 0);
    canvas->drawNode(renderer, content);
    canvas->end(renderer);
    Node::visit(renderer, parentToWorld);
}

void Placement::apply(engine::Sprite& sprite) const {
    sprite.setPosition(at);
    sprite.setScale(scale);
    sprite.setFlipX(flip);
}

engine::Sprite* place(engine::Node* parent, engine::Texture* texture, engine::Point centre) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    sprite->setPosition(centre);
    parent->addChild(sprite);
    return sprite;
}

void writePng(const std::string& path, const engine::Pixels& pixels) {
    // The surface borrows the pixel bytes, which must be tightly packed rows of four bytes a
    // pixel.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width, pixels.height,
                                           32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface || IMG_SavePNG(surface, path.c_str()) != 0) throw std::runtime_error(SDL_GetError());
    SDL_FreeSurface(surface);
}

engine::Pixels filled(int width, int height, std::uint32_t rgba) {
    engine::Pixels pixels{width, height, {}};
    pixels.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
        // Shifts keep the order red, green, blue, alpha on any machine: 0x00ff0080 gives 0, 255,
        // 0, 128.
        pixels.rgba[i] = static_cast<std::uint8_t>(rgba >> 24);
        pixels.rgba[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        pixels.rgba[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        pixels.rgba[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    return pixels;
}

}  // namespace mirufo::test
