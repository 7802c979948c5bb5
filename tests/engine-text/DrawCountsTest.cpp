// What a frame costs to draw, as both renderers count it: the area that reaches the rasteriser, cut to the clip,
// in screens of 960×640 pixels, and the changes of texture.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ContentScale.h"
#include "engine/render/InspectingRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "tests/engine-text/SoftwareScreen.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;
using mirufo::test::ClipBox;
using mirufo::test::filled;
using mirufo::test::kBlue;
using mirufo::test::kRed;
using mirufo::test::Painter;
using mirufo::test::SoftwareScreen;
using mirufo::test::writePng;

namespace {

/// A sprite of a picture in memory, `width` × `height` points, its lower-left corner at `at`.
Sprite* picture(Node* parent, Texture* texture, Point at, float rotation = 0) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    // The sprite also turns about its anchor: the clipped case below relies on this corner staying
    // at the given point.
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(at);
    sprite->setRotation(rotation);
    parent->addChild(sprite);
    return sprite;
}

// Takes points; the doubling to pixels is right only under a content scale factor of 2, which each
// test sets before it builds.
Texture* texture(float width, float height, std::uint32_t rgba = kRed) {
    return Texture::createWithPixels(filled(static_cast<int>(width * 2), static_cast<int>(height * 2), rgba));
}

Renderer::Counts inspected(Node* root) {
    InspectingRenderer inspector;
    root->visit(inspector, Transform{});
    return inspector.counts();
}

// The screen is shared between tests, so this relies on each draw starting a new count, which
// EachFrameCountsAfresh checks.
Renderer::Counts drawn(Node* root) {
    SoftwareScreen::shared().draw(root);
    return SoftwareScreen::shared().renderer().counts();
}

// screens is a share of 480 × 320 points, in which overlapping draws add up and may pass 1;
// textureChanges includes the frame's first texture.
struct Case {
    std::string what;
    std::function<void(Node*)> build;
    double screens;
    std::size_t textureChanges;
};

TEST(DrawCountsTest, BothRenderersCountTheAreaCutToTheClipAndTheTextureChanges) {
    setContentScaleFactor(2);
    const std::vector<Case> cases = {
        {"a picture as large as the screen",
         [](Node* root) {
             picture(root, texture(480, 320), {0, 0});
         },
         1, 1},
        {"half of it beyond the right edge",
         [](Node* root) {
             picture(root, texture(480, 320), {240, 0});
         },
         0.5, 1},
        {"all of it beyond the screen",
         [](Node* root) {
             // Starts 20 points past the right edge: no area is left, yet the texture change still
             // counts.
             picture(root, texture(100, 100), {500, 0});
         },
         0, 1},
        {"turned an eighth",
         [](Node* root) {
             picture(root, texture(96, 96), {240, 160}, 45);
         },
         96.0 * 96.0 / (480 * 320), 1},
        {"turned an eighth, its lower half clipped",
         [](Node* root) {
             auto* clip = create<ClipBox>();
             // Turned 45 degrees about its corner at (240, 160), the square is a diamond symmetric
             // about y = 160, so a clip ending there halves it: 9216 / 2 / 153600 = 0.03.
             clip->box = Rect{0, 0, 480, 160};
             root->addChild(clip);
             picture(clip, texture(96, 96), {240, 160}, 45);
         },
         96.0 * 96.0 / 2 / (480 * 320), 1},
        {"cut to a clip box",
         [](Node* root) {
             auto* clip = create<ClipBox>();
             clip->box = Rect{0, 0, 240, 160};
             root->addChild(clip);
             picture(clip, texture(480, 320), {0, 0});
         },
         0.25, 1},
        {"a fill of the whole screen over a picture",
         [](Node* root) {
             picture(root, texture(48, 32), {0, 0});
             // The picture is 0.01 of a screen and the fill adds a whole one, though it covers the
             // picture. The fill counts as a texture change too.
             root->addChild(LayerColor::create(kBlack, 128));
         },
         1.01, 2},
        {"one texture twice, another, then the first again",
         [](Node* root) {
             // One object for three draws: the second adds no change, but coming back after the
             // blue one does. Four areas of 0.01 make 0.04.
             Texture* red = texture(48, 32);
             picture(root, red, {0, 0});
             picture(root, red, {48, 0});
             picture(root, texture(48, 32, kBlue), {96, 0});
             picture(root, red, {144, 0});
         },
         0.04, 3},
        {"a picture clear all over is not drawn",
         [](Node* root) {
             // Known once the file is decoded, as a touch blocker's picture is when first drawn.
             const mirufo::test::TemporaryFolder folder;
             writePng(folder / "blocker.png", filled(960, 640, 0));
             Texture* clear = Texture::createWithFile(folder / "blocker.png");
             // Decoded while this lambda's folder is still in scope. Unlike the picture beyond the
             // screen, a clear one costs no texture change either.
             clear->pixels();
             picture(root, clear, {0, 0});
         },
         0, 0},
        {"drawn into a picture of its own, then the picture onto the screen",
         [](Node* root) {
             auto* painter = create<Painter>();
             painter->canvas = RenderTexture::create(240, 160);
             painter->canvas->setPosition({120, 80});
             painter->addChild(painter->canvas);
             painter->content = Node::create();
             // Only what falls inside the canvas counts: 240 × 160 points are 0.25 of a screen.
             // The canvas drawn onto the screen adds as much again, with a change of its own.
             picture(painter->content, texture(480, 320), {0, 0});
             root->addChild(painter);
         },
         0.5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<Node> root = Node::create();
        c.build(root.get());
        for (const Renderer::Counts& counts : {drawn(root.get()), inspected(root.get())}) {
            EXPECT_NEAR(counts.screens, c.screens, 1e-4);
            EXPECT_EQ(counts.textureChanges, c.textureChanges);
        }
    }
}

TEST(DrawCountsTest, EachFrameCountsAfresh) {
    setContentScaleFactor(2);
    const Ref<Node> root = Node::create();
    picture(root.get(), texture(480, 320), {0, 0});
    // This frame's counts are dropped. Were they carried over, the next would give 2 screens and 4
    // triangles, not 1 and 2.
    drawn(root.get());
    EXPECT_NEAR(drawn(root.get()).screens, 1, 1e-4);
    EXPECT_EQ(SoftwareScreen::shared().renderer().counts().triangles, 2U);
}

}  // namespace
