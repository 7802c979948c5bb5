// Digit labels, 9-slices, sprite sheets and render textures: the pictures that are more than one sprite; and
// pictures that outlive the window they were first shown in.

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/core/MissingAssets.h"
#include "engine/render/ContentScale.h"
#include "engine/render/NineSlice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/text/DigitLabel.h"
#include "tests/engine-text/SoftwareScreen.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;
using mirufo::test::filled;
using mirufo::test::kRed;
using mirufo::test::RecordingRenderer;
using mirufo::test::SoftwareScreen;
using mirufo::test::writePng;

namespace {

constexpr std::uint32_t kGreen = 0x00ff00ff;

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override { setContentScaleFactor(2); }

    /// A picture file of the test's own, `width` × `height` points.
    std::string picture(const std::string& name, int width, int height) {
        std::string path = folder / name;
        writePng(path, filled(width * 2, height * 2, kRed));
        return path;
    }

    mirufo::test::TemporaryFolder folder;
};

/// A window of the test's own, 960 × 640 on the dummy video driver, closed as the game closes its display.
class ClosingWindow {
public:
    ClosingWindow() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        m_window = SDL_CreateWindow("test", 0, 0, 960, 640, SDL_WINDOW_HIDDEN);
        m_sdl = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        EXPECT_NE(m_sdl, nullptr) << SDL_GetError();
        m_renderer = std::make_unique<SdlRenderer>(m_sdl);
    }
    ~ClosingWindow() {
        m_renderer.reset();
        SDL_DestroyRenderer(m_sdl);
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    ClosingWindow(const ClosingWindow&) = delete;
    ClosingWindow& operator=(const ClosingWindow&) = delete;

    Pixels draw(Node* root) {
        m_renderer->beginFrame();
        root->visit(*m_renderer, Transform{});
        m_renderer->endFrame(false);
        Pixels pixels;
        pixels.rgba = m_renderer->readPixels(pixels.width, pixels.height);
        return pixels;
    }

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    std::unique_ptr<SdlRenderer> m_renderer;
};

TEST_F(PictureTest, DigitLabelsDrawEachCharacterFromItsCell) {
    // ",-./0123456789" in two rows of seven cells of 10 × 13 points.
    const std::string digits = picture("digits.png", 70, 26);
    DigitLabel* label = DigitLabel::create("1,234", digits, 10, 13, ',');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), (Size{50, 13}));
    EXPECT_EQ(label->getAnchorPoint(), (Point{0, 0}));

    EXPECT_EQ(label->cellOf(','), (Rect{0, 0, 10, 13}));
    EXPECT_EQ(label->cellOf('0'), (Rect{40, 0, 10, 13}));
    EXPECT_EQ(label->cellOf('5'), (Rect{20, 13, 10, 13}));
    EXPECT_EQ(label->cellOf('9'), (Rect{60, 13, 10, 13}));
    EXPECT_FALSE(label->cellOf('+').has_value());
    EXPECT_FALSE(label->cellOf(':').has_value());

    label->setString("+10");
    EXPECT_EQ(label->getContentSize(), (Size{30, 13}));
    label->setPosition({100, 50});
    RecordingRenderer renderer;
    renderer.draw(label);
    ASSERT_EQ(renderer.calls.size(), 1u);
    const auto& call = renderer.calls[0];
    EXPECT_EQ(call.annotation, "+10");
    // "+" has no cell and leaves a gap; "1" and "0" follow in their own cells.
    ASSERT_EQ(call.vertices.size(), 8u);
    EXPECT_EQ(call.vertices[0].position, (Point{110, 50}));
    EXPECT_EQ(call.vertices[7].position, (Point{130, 63}));
    EXPECT_FLOAT_EQ(call.vertices[0].u, 50.f / 70);  // "1" is the sixth character
    EXPECT_FLOAT_EQ(call.vertices[0].v, 0.5f);       // its bottom edge is the middle of the picture
    EXPECT_FLOAT_EQ(call.vertices[2].v, 0);
}

TEST_F(PictureTest, NineSlicesKeepTheirCornersAndStretchTheMiddle) {
    NineSlice* slice = NineSlice::create(picture("panel.png", 30, 30), Insets{10, 10, 10, 10});
    ASSERT_NE(slice, nullptr);
    EXPECT_EQ(slice->getContentSize(), (Size{30, 30}));
    slice->setContentSize({100, 40});
    slice->setPosition({50, 20});  // centred: the slice covers (0, 0) to (100, 40)

    RecordingRenderer renderer;
    renderer.draw(slice);
    ASSERT_EQ(renderer.calls.size(), 1u);
    const auto& vertices = renderer.calls[0].vertices;
    ASSERT_EQ(vertices.size(), 16u);
    EXPECT_EQ(renderer.calls[0].indices.size(), 54u);
    const float xs[4] = {0, 10, 90, 100}, ys[4] = {0, 10, 30, 40};
    const float us[4] = {0, 1.f / 3, 2.f / 3, 1}, vs[4] = {1, 2.f / 3, 1.f / 3, 0};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const Vertex& vertex = vertices[row * 4 + column];
            EXPECT_FLOAT_EQ(vertex.position.x, xs[column]);
            EXPECT_FLOAT_EQ(vertex.position.y, ys[row]);
            EXPECT_FLOAT_EQ(vertex.u, us[column]);
            EXPECT_FLOAT_EQ(vertex.v, vs[row]);
        }
    }

    // Narrower than its two borders: they share the width, and nothing is drawn inside out.
    slice->setContentSize({10, 40});
    renderer.calls.clear();
    renderer.draw(slice);
    const auto& narrow = renderer.calls[0].vertices;
    EXPECT_FLOAT_EQ(narrow[1].position.x - narrow[0].position.x, 5);
    EXPECT_FLOAT_EQ(narrow[2].position.x - narrow[1].position.x, 0);

    // Without insets, a third of the picture on each side.
    EXPECT_EQ(NineSlice::create(picture("plain.png", 30, 60))->getInsets(), (Insets{10, 20, 10, 20}));
}

TEST_F(PictureTest, ANineSliceAtAnUnevenPlaceShowsNoSeamsOnTheScreen) {
    // The nine parts of an edit box meet at uneven places of the screen: no line between them lets through
    // what lies behind.
    Ref<Scene> scene = Scene::create();
    NineSlice* slice = NineSlice::create(picture("box.png", 30, 30), Insets{7.3f, 7.3f, 7.3f, 7.3f});
    ASSERT_NE(slice, nullptr);
    slice->setContentSize({157.7f, 23.3f});
    slice->setPosition({240.35f, 160.15f});
    scene->addChild(slice);
    SoftwareScreen& screen = SoftwareScreen::shared();
    screen.draw(scene);
    const Pixels frame = screen.frame();
    // From (161.5, 148.5) to (319.2, 171.8) in points: pixels 324 to 636 across, 298 to 342 down.
    for (int x = 326; x < 636; ++x) EXPECT_EQ(frame.at(x, 320), kRed) << "across, at pixel " << x;
    for (int y = 300; y < 340; ++y) {
        for (const int x : {330, 480, 630}) EXPECT_EQ(frame.at(x, y), kRed) << "down, at pixel " << x << ", " << y;
    }
}

TEST_F(PictureTest, APictureAcrossTheScreensEdgeHalfAPixelFromAWholeOneShowsEachTexelOnce) {
    // Eight rows and eight columns of their own shades, the corner a pixel and a half beyond the top left.
    Pixels pixels = filled(8, 8, 0);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            std::uint8_t* texel = &pixels.rgba[pixels.offsetOf(x, y)];
            texel[0] = static_cast<std::uint8_t>(30 * x), texel[1] = static_cast<std::uint8_t>(30 * y), texel[3] = 255;
        }
    }
    Ref<Scene> scene = Scene::create();
    Sprite* sprite = Sprite::createWithTexture(Texture::createWithPixels(pixels));
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition({-0.75f, 316.75f});
    scene->addChild(sprite);
    SoftwareScreen& screen = SoftwareScreen::shared();
    screen.draw(scene);
    const Pixels frame = screen.frame();
    // Halves round up on both sides of the edge: the texel a pixel beyond the edge shows first.
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            EXPECT_EQ(frame.at(x, y), pixels.at(x + 1, y + 1)) << "at pixel " << x << ", " << y;
        }
    }
}

TEST_F(PictureTest, SheetFramesComeInPointsAndAMissingNameIsAbsent) {
    writePng(folder / "cars.png", filled(64, 32, kGreen));
    const std::string plist = folder / "cars.plist";
    std::ofstream(plist) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>main_car_1.png</key><dict><key>frame</key><string>{{0,0},{20,10}}</string><key>offset</key><string>{0,0}</string>
<key>rotated</key><false/><key>sourceSize</key><string>{24,10}</string></dict>
<key>main_car_2.png</key><dict><key>frame</key><string>{{20,0},{16,10}}</string><key>offset</key><string>{0,0}</string>
<key>rotated</key><true/><key>sourceSize</key><string>{16,10}</string></dict>
</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>size</key><string>{64,32}</string>
<key>textureFileName</key><string>cars.png</string></dict></dict></plist>)";

    auto& frames = SpriteFrameCache::shared();
    frames.addSpriteFramesWithFile(plist);
    SpriteFrame* first = frames.spriteFrameByName("main_car_1.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getRect(), (Rect{0, 0, 10, 5}));
    EXPECT_EQ(first->getOriginalSize(), (Size{12, 5}));
    EXPECT_EQ(first->getTexture()->getPixelsWide(), 64);
    SpriteFrame* second = frames.spriteFrameByName("main_car_2.png");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isRotated());
    EXPECT_EQ(second->getRect(), (Rect{10, 0, 8, 5}));
    EXPECT_EQ(second->getTexture(), first->getTexture());
    EXPECT_EQ(frames.spriteFrameByName("main_car_7.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("main_car_7.png"), nullptr);
    Sprite* car = Sprite::createWithSpriteFrameName("main_car_1.png");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->getContentSize(), (Size{12, 5}));
    EXPECT_FALSE(missingAssets().contains(folder / "cars.png"));

    frames.addSpriteFramesWithFile(folder / "absent.plist");
    EXPECT_TRUE(missingAssets().contains(folder / "absent.plist"));
}

TEST_F(PictureTest, RenderTexturesKeepWhatWasDrawnIntoThemAndShowIt) {
    SoftwareScreen& screen = SoftwareScreen::shared();
    Renderer& renderer = screen.renderer();
    Ref<RenderTexture> target = RenderTexture::create(20, 10);
    ASSERT_NE(target.get(), nullptr);
    EXPECT_EQ(target->getTexture()->getPixelsWide(), 40);
    EXPECT_EQ(target->getTexture()->getPixelsHigh(), 20);
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);

    // Red all over, and a green square in the upper-left quarter.
    Ref<Node> square = LayerColor::create({0, 255, 0}, 255, {10, 5});
    square->setPosition({0, 5});
    target->beginWithClear(renderer, {255, 0, 0}, 255);
    target->drawNode(renderer, square);
    target->end(renderer);
    const auto check = [&] {
        const Pixels& pixels = target->pixels();
        EXPECT_EQ(pixels.at(5, 5), kGreen);
        EXPECT_EQ(pixels.at(15, 8), kGreen);
        EXPECT_EQ(pixels.at(25, 5), kRed);
        EXPECT_EQ(pixels.at(5, 15), kRed);
        EXPECT_EQ(pixels.at(35, 15), kRed);
    };
    check();
    // Beginning without a clear keeps the picture.
    target->begin(renderer);
    target->end(renderer);
    check();

    // On the screen, at twice the design size, upright.
    Ref<Scene> scene = Scene::create();
    target->setPosition({240, 160});
    scene->addChild(target);
    screen.draw(scene);
    const Pixels frame = screen.frame();
    EXPECT_EQ(frame.at(465, 313), kGreen);
    EXPECT_EQ(frame.at(495, 327), kRed);
    EXPECT_EQ(frame.at(465, 327), kRed);
    EXPECT_EQ(frame.at(455, 313) & 0xffffff00, 0u);
}

TEST_F(PictureTest, APictureOfAClosedWindowShowsItselfInTheNextAndLeavesThatWindowsPicturesAlone) {
    // A red square at (100, 160) and a green one at (300, 160): pixels (200, 320) and (600, 320) at twice the size.
    Ref<Node> root = Node::create();
    Sprite* red = Sprite::createWithTexture(Texture::createWithPixels(filled(40, 40, kRed)));
    red->setPosition({100, 160});
    root->addChild(red);
    {
        ClosingWindow first;
        EXPECT_EQ(first.draw(root).at(200, 320), kRed);
    }
    ClosingWindow second;
    // The next screen shows a picture new to the window first, and then the one the closed window showed.
    Sprite* green = Sprite::createWithTexture(Texture::createWithPixels(filled(40, 40, kGreen)));
    green->setPosition({300, 160});
    root->addChild(green, -1);
    Pixels frame = second.draw(root);
    EXPECT_EQ(frame.at(200, 320), kRed);
    EXPECT_EQ(frame.at(600, 320), kGreen);
    EXPECT_EQ(frame.at(400, 320) & 0xffffff00, 0u);

    // Letting go of the red square's copies frees nothing that the open window still shows.
    red->getTexture()->unload();
    frame = second.draw(root);
    EXPECT_EQ(frame.at(200, 320), kRed);
    EXPECT_EQ(frame.at(600, 320), kGreen);
}

TEST_F(PictureTest, APictureFromAFileLetsGoOfItsPixelsOnceShownAndReadsItsAlphaAgainWhenAsked) {
    // 40 × 40 pixels: the left half clear, the right half red.
    Pixels half = filled(40, 40, kRed);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 20; ++x)
            half.rgba[(static_cast<std::size_t>(y) * 40 + static_cast<std::size_t>(x)) * 4 + 3] = 0;
    }
    const std::string path = folder / "half.png";
    writePng(path, half);
    Ref<Node> root = Node::create();
    Sprite* shown = Sprite::createWithTexture(Texture::createWithFile(path));
    shown->setPosition({100, 160});
    root->addChild(shown);
    Sprite* made = Sprite::createWithTexture(Texture::createWithPixels(filled(40, 40, kGreen)));
    made->setPosition({300, 160});
    root->addChild(made);
    Texture* texture = shown->getTexture();
    const auto checkFrame = [](const Pixels& frame) {
        EXPECT_EQ(frame.at(190, 320) & 0xffffff00, 0u);
        EXPECT_EQ(frame.at(210, 320), kRed);
        EXPECT_EQ(frame.at(600, 320), kGreen);
    };
    {
        ClosingWindow first;
        checkFrame(first.draw(root));
        EXPECT_FALSE(texture->hasPixels());
        // A picture made in memory has no file to be read from again.
        EXPECT_TRUE(made->getTexture()->hasPixels());
        // A hit test reads the alpha from the file again, and the copy shown stays good.
        EXPECT_EQ(texture->pixels().alphaAt(5, 20), 0);
        EXPECT_EQ(texture->pixels().alphaAt(35, 20), 255);
        checkFrame(first.draw(root));
    }
    // The next window makes its own copy from the file.
    texture->releasePixels();
    ClosingWindow second;
    checkFrame(second.draw(root));
    EXPECT_FALSE(texture->hasPixels());
    EXPECT_EQ(texture->pixels().alphaAt(35, 20), 255);
}

}  // namespace
