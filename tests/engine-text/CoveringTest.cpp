// An opaque window over the board hides what lies under its opaque part: what lies wholly under it is not drawn,
// and what lies partly under it is cut round it where that changes no pixel. The frame stays byte for byte.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/ContentScale.h"
#include "engine/render/Covering.h"
#include "engine/render/InspectingRenderer.h"
#include "engine/render/Occluder.h"
#include "engine/render/Sprite.h"
#include "tests/engine-text/SoftwareScreen.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;
using mirufo::test::ClipBox;
using mirufo::test::filled;
using mirufo::test::kRed;
using mirufo::test::place;
using mirufo::test::SoftwareScreen;
using mirufo::test::writePng;

namespace {

/// Pixels of many colours, so that a part drawn a texel aside shows; `alpha` all over.
Pixels patterned(int width, int height, std::uint8_t alpha) {
    Pixels pixels = filled(width, height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &pixels.rgba[pixels.offsetOf(x, y)];
            p[0] = static_cast<std::uint8_t>(x * 7 + y);
            p[1] = static_cast<std::uint8_t>(y * 5 + x / 3);
            p[2] = static_cast<std::uint8_t>((x ^ y) * 3);
            p[3] = alpha;
        }
    }
    return pixels;
}

/// A window as the game's popups draw it: opaque inside, a clear margin of `margin` pixels and clear corners round
/// it, and an edge half clear.
Pixels window(int width, int height, int margin) {
    Pixels pixels = filled(width, height, kRed);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int inX = std::min(x, width - 1 - x), inY = std::min(y, height - 1 - y);
            std::uint8_t& alpha = pixels.rgba[pixels.offsetOf(x, y) + 3];
            if (inX < margin || inY < margin || inX + inY < margin * 3) alpha = 0;
            if (inX == margin || inY == margin) alpha = 128;
        }
    }
    return pixels;
}

class CoveringTest : public ::testing::Test {
protected:
    void SetUp() override { setContentScaleFactor(2); }

    Texture* file(const std::string& name, const Pixels& pixels, bool decoded = true) {
        writePng(folder / name, pixels);
        Texture* texture = Texture::createWithFile(folder / name);
        texture->setName(name);
        if (decoded) texture->pixels();
        return texture;
    }

    static Pixels drawn(Node* root, bool occluded, Renderer::Counts& counts) {
        return SoftwareScreen::shared().drawn(root, occluded, counts);
    }

    mirufo::test::TemporaryFolder folder;
};

TEST_F(CoveringTest, ThePicturesOpaqueAreaIsTheLargestOpaqueRectangleFoundInSquaresOfFourPixels) {
    struct Case {
        std::string what;
        Pixels pixels;
        std::optional<Rect> area;
    };
    Pixels holed = filled(200, 100, kRed);
    holed.rgba[holed.offsetOf(150, 50) + 3] = 254;
    Pixels faint = filled(200, 100, kRed);
    for (std::size_t i = 3; i < faint.rgba.size(); i += 4) faint.rgba[i] = 254;
    const std::vector<Case> cases = {
        {"opaque all over", filled(200, 100, kRed), Rect{0, 0, 200, 100}},
        // The squares that the right and bottom edges cut are left out.
        {"sides not a multiple of four", filled(203, 102, kRed), Rect{0, 0, 200, 100}},
        // The margin and the half-clear edge lie in squares of their own, and the corners are cut off.
        {"a window", window(200, 120, 12), Rect{20, 16, 160, 88}},
        {"one pixel short of opaque", std::move(holed), Rect{0, 0, 148, 100}},
        {"nowhere quite opaque", std::move(faint), std::nullopt},
        {"too small", filled(28, 200, kRed), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(largestOpaqueArea(c.pixels), c.area);
    }
    // A picture made in memory has none: it may change at any time.
    const Ref<Texture> made = Texture::createWithPixels(filled(200, 100, kRed));
    EXPECT_EQ(made->opaqueArea(), nullptr);
}

TEST_F(CoveringTest, TheOpaqueBandsOfOnePictureMakeOnePlaceTakenAPointInAndSmallPlacesAreLeftOut) {
    struct Case {
        std::string what;
        std::vector<Rect> parts;
        std::vector<Rect> places;
    };
    const std::vector<Case> cases = {
        {"one part", {{10, 10, 100, 50}}, {{11, 11, 98, 48}}},
        // The bands of a window's middle, given in any order.
        {"bands one above another", {{10, 40, 100, 30}, {10, 10, 100, 30}}, {{11, 11, 98, 58}}},
        {"bands of other widths", {{10, 10, 100, 30}, {20, 40, 80, 30}}, {{11, 11, 98, 28}, {21, 41, 78, 28}}},
        {"bands apart", {{10, 10, 100, 30}, {10, 50, 100, 30}}, {{11, 11, 98, 28}, {11, 51, 98, 28}}},
        {"too narrow", {{10, 10, 16, 300}}, {}},
        {"too small", {{10, 10, 40, 40}}, {}},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t count = hidingPlaces(c.parts);
        EXPECT_EQ(std::vector<Rect>(c.parts.begin(), c.parts.begin() + static_cast<std::ptrdiff_t>(count)), c.places);
    }
}

TEST_F(CoveringTest, WhatLiesUnderAWindowIsLeftOutOrCutWithoutChangingAPixel) {
    // The window covers the middle of the screen; its opaque part is about 200 × 100 points.
    struct Case {
        std::string what;
        /// Adds what lies under the window, and changes the window.
        std::function<void(Node* under, Sprite* window)> change;
        /// What the window saves, in screens, at least; none for a window that hides nothing.
        double saves;
    };
    const double board = 200.0 * 100 / (480 * 320);
    const std::vector<Case> cases = {
        {"a board drawn texel for pixel", [](Node*, Sprite*) {}, board},
        {"tinted",
         [](Node*, Sprite* window) {
             window->setColor({200, 200, 255});
         },
         board},
        {"fading", [](Node*, Sprite* window) { window->setOpacity(254); }, 0},
        {"turned", [](Node*, Sprite* window) { window->setRotation(10); }, 0},
        {"scaled larger", [](Node*, Sprite* window) { window->setScale(1.2f); }, board},
        {"a scaled picture partly under it, which is not cut",
         [&](Node* under, Sprite*) {
             place(under, file("scaled.png", patterned(100, 100, 200)), {140, 160})->setScale(1.5f);
         },
         board},
        {"a turned picture wholly under it, which is left out",
         [&](Node* under, Sprite*) {
             place(under, file("turned.png", patterned(80, 80, 200)), {240, 160})->setRotation(30);
         },
         board + 0.01},
        {"a picture partly under it, cut",
         [&](Node* under, Sprite*) {
             place(under, file("part.png", patterned(160, 160, 200)), {140, 160});
         },
         board + 0.02},
        {"a fill partly under it, cut",
         [&](Node* under, Sprite*) {
             auto* fill = LayerColor::create({10, 200, 30}, 128, {200, 80});
             fill->setPosition({200, 100});
             under->addChild(fill);
         },
         board + 0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<Node> root = Node::create();
        place(root, file("board.png", patterned(960, 640, 255)), {240, 160});
        Node* under = Node::create();
        root->addChild(under);
        Sprite* cover = place(root, file("window.png", window(440, 240, 8)), {240, 160});
        c.change(under, cover);
        Renderer::Counts straight, occluded;
        const Pixels expected = drawn(root, false, straight);
        EXPECT_TRUE(drawn(root, true, occluded).rgba == expected.rgba) << "the frame changed";
        if (c.saves == 0) {
            EXPECT_NEAR(occluded.screens, straight.screens, 1e-4);
        } else {
            EXPECT_GT(straight.screens - occluded.screens, c.saves * 0.95);
        }
    }
}

TEST_F(CoveringTest, AWindowHidesNothingBeforeItsPixelsAreKnownNorOutsideItsClip) {
    const Ref<Node> root = Node::create();
    place(root, file("board.png", patterned(960, 640, 255)), {240, 160});
    place(root, file("waiting.png", window(440, 240, 8), false), {240, 160});
    Renderer::Counts straight, occluded;
    Pixels expected = drawn(root, false, straight);
    // Drawn once, the window is decoded; the first frame still drew the board whole.
    const Ref<Node> again = Node::create();
    place(again, file("board2.png", patterned(960, 640, 255)), {240, 160});
    place(again, file("waiting2.png", window(440, 240, 8), false), {240, 160});
    EXPECT_TRUE(drawn(again, true, occluded).rgba == expected.rgba);
    EXPECT_NEAR(occluded.screens, straight.screens, 1e-4);

    // In a list that shows only its top half, the window hides only what lies under that half.
    const Ref<Node> listed = Node::create();
    place(listed, file("board.png", patterned(960, 640, 255)), {240, 160});
    auto* list = create<ClipBox>();
    list->box = Rect{0, 160, 480, 160};
    listed->addChild(list);
    place(list, file("window.png", window(440, 240, 8)), {240, 160});
    expected = drawn(listed, false, straight);
    EXPECT_TRUE(drawn(listed, true, occluded).rgba == expected.rgba);
    const double half = 200.0 * 50 / (480 * 320);
    EXPECT_NEAR(straight.screens - occluded.screens, half, 0.01);
}

TEST_F(CoveringTest, TheInspectorStillNotesWhatAWindowHidesAndCountsAsTheScreenDoes) {
    const Ref<Node> root = Node::create();
    place(root, file("board.png", patterned(960, 640, 255)), {240, 160});
    place(root, file("house.png", patterned(40, 40, 200)), {240, 160});
    place(root, file("window.png", window(440, 240, 8)), {240, 160});
    InspectingRenderer inspector;
    Occluder occluder;
    occluder.begin(inspector);
    root->visit(occluder, Transform{});
    occluder.finish();
    std::vector<std::string> names;
    std::vector<Rect> boxes;
    for (const auto& seen : inspector.seen()) {
        names.push_back(seen.name);
        boxes.push_back(seen.box);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"board.png", "house.png", "window.png"}));
    EXPECT_EQ(boxes.front(), (Rect{0, 0, 480, 320}));
    Renderer::Counts straight, occluded;
    drawn(root, false, straight);
    drawn(root, true, occluded);
    EXPECT_LT(occluded.screens, straight.screens - 0.1);
    EXPECT_NEAR(inspector.counts().screens, occluded.screens, 1e-4);
    EXPECT_EQ(inspector.counts().textureChanges, occluded.textureChanges);
}

}  // namespace
