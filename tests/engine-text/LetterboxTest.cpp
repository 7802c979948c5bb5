// A window of another shape than the game's shows the game centred with black bars, and nothing of a larger
// picture (the board's map) spills into them.

#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <optional>

#include "engine/render/SdlRenderer.h"
#include "tests/engine-text/SoftwareScreen.h"

namespace {

using engine::Point;
using engine::Rect;

struct Window {
    const char* name;
    int width, height;
    /// A pixel in a bar and one just inside the design area beside it, rows from the top.
    int barX, barY, insideX, insideY;
};

// 1200×640: the design area is 960 wide from x 120. 960×800: 640 high from y 80.
constexpr std::array kWindows{
    Window{"wider", 1200, 640, 60, 320, 122, 320},
    Window{"wider, right bar", 1200, 640, 1140, 320, 1077, 320},
    Window{"taller", 960, 800, 480, 40, 480, 82},
    Window{"taller, lower bar", 960, 800, 480, 760, 480, 717},
};

struct Rgb {
    int r, g, b;
};

Rgb pixelAt(const std::vector<std::uint8_t>& pixels, int width, int x, int y) {
    const auto at = static_cast<std::size_t>((y * width + x) * 4);
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
}

/// Draws one white quad far larger than the screen, under the given scissor, and returns the frame.
std::vector<std::uint8_t> drawOversized(engine::SdlRenderer& renderer, std::optional<Rect> scissor, int& width,
                                        int& height) {
    renderer.beginFrame();
    if (scissor) renderer.setScissor(scissor);
    const std::array<engine::Vertex, 4> corners{engine::Vertex{Point{-300, -200}}, engine::Vertex{Point{780, -200}},
                                                engine::Vertex{Point{-300, 520}}, engine::Vertex{Point{780, 520}}};
    const std::array indices{0, 1, 2, 2, 1, 3};
    renderer.drawTriangles(nullptr, corners, indices);
    renderer.endFrame(false);
    return renderer.readPixels(width, height);
}

TEST(LetterboxTest, NothingIsDrawnOverTheBars) {
    mirufo::test::SoftwareScreen::shared();  // brings up SDL's dummy video driver
    for (const Window& shape : kWindows) {
        SCOPED_TRACE(shape.name);
        SDL_Window* window = SDL_CreateWindow("letterbox", 0, 0, shape.width, shape.height, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        {
            engine::SdlRenderer renderer(sdl);
            // Without a scissor, and with one that reaches past the screen on every side.
            for (const std::optional<Rect> scissor :
                 {std::optional<Rect>{}, std::optional<Rect>{{-50, -50, 580, 420}}}) {
                SCOPED_TRACE(scissor ? "scissor past the screen" : "no scissor");
                int width = 0, height = 0;
                const auto pixels = drawOversized(renderer, scissor, width, height);
                ASSERT_EQ(width, shape.width);
                ASSERT_EQ(height, shape.height);
                const Rgb bar = pixelAt(pixels, width, shape.barX, shape.barY);
                EXPECT_EQ(bar.r + bar.g + bar.b, 0) << "the bar is not black";
                const Rgb inside = pixelAt(pixels, width, shape.insideX, shape.insideY);
                EXPECT_EQ(inside.r + inside.g + inside.b, 3 * 255) << "the game's own edge is not drawn";
            }
        }
        SDL_DestroyRenderer(sdl);
        SDL_DestroyWindow(window);
    }
}

}  // namespace
