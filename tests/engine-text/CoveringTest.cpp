// An opaque window over the board hides what lies under its opaque part: what lies wholly under it is not drawn,
// and what lies partly under it is cut round it where that changes no pixel. The frame stays byte for byte.

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/ContentScale.h"
#include "engine/render/Covering.h"
#include "engine/render/InspectingRenderer.h"
#include "engine/render/Occluder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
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

/// Puts text chunks of `key` and `text` right after the header of a PNG file, where the art puts what it says.
void say(const std::string& path, const std::vector<std::pair<std::string, std::string>>& texts) {
    std::vector<char> file;
    {
        std::ifstream in{path, std::ios::binary};
        file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<char> chunks;
    const auto word = [&](std::uint32_t value) {
        for (const int shift : {24, 16, 8, 0}) chunks.push_back(static_cast<char>(value >> shift));
    };
    for (const auto& [key, text] : texts) {
        const std::string body = "tEXt" + key + '\0' + text;
        word(static_cast<std::uint32_t>(body.size() - 4));
        chunks.insert(chunks.end(), body.begin(), body.end());
        word(static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
    }
    file.insert(file.begin() + 33, chunks.begin(), chunks.end());
    std::ofstream{path, std::ios::binary}.write(file.data(), static_cast<std::streamsize>(file.size()));
}

class CoveringTest : public ::testing::Test {
protected:
    void SetUp() override { setContentScaleFactor(2); }

    Texture* file(const std::string& name, const Pixels& pixels, bool decoded = true,
                  const std::vector<std::pair<std::string, std::string>>& said = {}) {
        writePng(folder / name, pixels);
        if (!said.empty()) say(folder / name, said);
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
    EXPECT_TRUE(made->opaqueAreas().empty());
}

TEST_F(CoveringTest, APictureThatSaysWhatOfItIsOpaqueIsTakenAtItsWordAndOneThatDoesNotIsSearched) {
    struct Case {
        std::string what;
        Pixels pixels;
        std::vector<std::pair<std::string, std::string>> said;
        std::vector<Rect> areas;
        bool opaque = false;
        bool clear = false;
    };
    const Rect searched{20, 16, 160, 88};
    const std::vector<Case> cases = {
        {"unsaid", window(200, 120, 12), {}, {searched}},
        // What the file says is what counts, even where a search would find otherwise.
        {"said otherwise", window(200, 120, 12), {{"opaque", "40,30,64,48"}}, {{40, 30, 64, 48}}},
        {"said of each frame of a sheet",
         window(200, 120, 12),
         {{"opaque", "0,0,100,60;100,60,100,60"}},
         {{0, 0, 100, 60}, {100, 60, 100, 60}}},
        {"said to be nowhere opaque", window(200, 120, 12), {{"opaque", ""}}, {}},
        {"said beside what shows",
         window(200, 120, 12),
         {{"shows", "8,8,184,104"}, {"opaque", "40,30,64,48"}},
         {{40, 30, 64, 48}}},
        {"said to reach past its edges, cut to them",
         window(200, 120, 12),
         {{"opaque", "100,60,400,400"}},
         {{100, 60, 100, 60}}},
        {"said to be opaque all over", window(200, 120, 12), {{"opaque", "0,0,200,120"}}, {{0, 0, 200, 120}}, true},
        {"said to show nothing", window(200, 120, 12), {{"shows", ""}, {"opaque", ""}}, {}, false, true},
        // What cannot be the art's is no word at all: the picture is searched as ever.
        {"unreadable", window(200, 120, 12), {{"opaque", "40,30,64"}}, {searched}},
        {"too long", window(200, 120, 12), {{"opaque", std::string(9000, '1')}}, {searched}},
        {"too many rectangles",
         window(200, 120, 12),
         {{"opaque",
           [] {
               std::string many = "0,0,1,1";
               for (int i = 0; i < 300; ++i) many += ";0,0,1,1";
               return many;
           }()}},
         {searched}},
        {"another key", window(200, 120, 12), {{"opaques", "40,30,64,48"}}, {searched}},
    };
    for (const bool ahead : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what + (ahead ? ", decoded ahead" : ""));
            const std::string name = c.what + (ahead ? " ahead.png" : ".png");
            const Ref<Texture> texture = file(name, c.pixels, false, c.said);
            EXPECT_TRUE(texture->opaqueAreas().empty()) << "known before its pixels";
            if (ahead) {
                // On a helper, as a frame's pictures are; a second picture so that it is not left to the draw.
                const Ref<Texture> other = file("other " + name, c.pixels, false);
                Texture::decodeAhead({texture.get(), other.get()});
                Texture::finishDecodingAhead();
            } else {
                texture->pixels();
            }
            EXPECT_EQ(texture->opaqueAreas(), c.areas);
            EXPECT_EQ(texture->isOpaque(), c.opaque);
            EXPECT_EQ(texture->isClear(), c.clear);
        }
    }
}

TEST_F(CoveringTest, AFrameOfASheetHidesWhatLiesUnderItsOwnOpaqueRectangle) {
    // Two windows side by side in one picture, each saying its own opaque rectangle.
    Pixels sheet = filled(880, 240, 0);
    const Pixels one = window(440, 240, 8);
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 880; ++x) {
            std::copy_n(&one.rgba[one.offsetOf(x % 440, y)], 4, &sheet.rgba[sheet.offsetOf(x, y)]);
        }
    }
    const std::optional<Rect> area = largestOpaqueArea(one);
    ASSERT_TRUE(area);
    const auto text = [](const Rect& r) {
        return std::to_string(static_cast<int>(r.left())) + "," + std::to_string(static_cast<int>(r.bottom())) + "," +
               std::to_string(static_cast<int>(r.size.width)) + "," + std::to_string(static_cast<int>(r.size.height));
    };
    const std::string both =
        text(*area) + ";" + text(Rect{area->left() + 440, area->bottom(), area->size.width, area->size.height});
    for (const std::string& said : {both, text(*area)}) {
        SCOPED_TRACE(said);
        const Ref<Node> root = Node::create();
        place(root, file("board.png", patterned(960, 640, 255)), {240, 160});
        Texture* windows = file("windows.png", sheet, true, {{"opaque", said}});
        // The second frame, in points of the sheet.
        Sprite* second = Sprite::createWithTexture(windows, Rect{220, 0, 220, 120});
        second->setPosition({240, 160});
        root->addChild(second);
        Renderer::Counts straight, occluded;
        const Pixels expected = drawn(root, false, straight);
        EXPECT_TRUE(drawn(root, true, occluded).rgba == expected.rgba) << "the frame changed";
        if (said == both) {
            EXPECT_GT(straight.screens - occluded.screens, 200.0 * 100 / (480 * 320) * 0.95);
        } else {
            // The first frame's rectangle lies under none of the second's texels: the second hides nothing.
            EXPECT_NEAR(occluded.screens, straight.screens, 1e-4);
        }
    }
}

TEST_F(CoveringTest, TheArtSaysWhatASearchOfItsPixelsFinds) {
    // A copy of the pixels that says nothing is searched as any file is.
    const auto searched = [&](const Pixels& pixels, const std::string& name) {
        const Ref<Texture> copy = file(name, pixels);
        return std::tuple{copy->opaqueAreas(), copy->isOpaque(), copy->isClear()};
    };
    const auto art = [](const std::string& name) { return std::string(MIRUFO_ASSET_DIR) + "/hd/" + name; };
    for (const std::string name : {"main_status_back_f.png", "common_game_window_back.png", "staff_frame.png",
                                   "common_overlay.png", "main_menu_btn_shop.png", "item0.png"}) {
        SCOPED_TRACE(name);
        const Ref<Texture> said = Texture::createWithFile(art(name));
        const Pixels& pixels = said->pixels();
        EXPECT_EQ(std::tuple(said->opaqueAreas(), said->isOpaque(), said->isClear()), searched(pixels, name));
    }
    // Each frame of a sheet as its picture on its own, in the sheet's pixels.
    const Ref<Texture> sheet = Texture::createWithFile(art("board_sheet.png"));
    SpriteFrameCache::shared().addSpriteFramesWithFile(art("board_sheet.plist"));
    const std::vector<Rect>& areas = sheet->opaqueAreas();
    for (const std::string name : {"main_status_back_f.png", "main_status_back_m.png", "common_game_window_back.png",
                                   "main_menu_btn_shop.png", "main_status_dollar_back.png"}) {
        SCOPED_TRACE(name);
        const SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
        ASSERT_NE(frame, nullptr);
        const Rect at{frame->getRect().left() * 2, frame->getRect().bottom() * 2, frame->getRect().size.width * 2,
                      frame->getRect().size.height * 2};
        Pixels cut = filled(static_cast<int>(at.size.width), static_cast<int>(at.size.height), 0);
        for (int y = 0; y < cut.height; ++y) {
            std::copy_n(
                &sheet->pixels()
                     .rgba[sheet->pixels().offsetOf(static_cast<int>(at.left()), static_cast<int>(at.bottom()) + y)],
                cut.width * 4, &cut.rgba[cut.offsetOf(0, y)]);
        }
        const auto [found, opaque, clear] = searched(cut, "frame " + name);
        const auto within = std::count_if(areas.begin(), areas.end(),
                                          [&](const Rect& area) { return !area.intersection(at).isEmpty(); });
        if (found.empty()) {
            EXPECT_EQ(within, 0);
            continue;
        }
        EXPECT_EQ(within, 1);
        const Rect expected{found.front().left() + at.left(), found.front().bottom() + at.bottom(),
                            found.front().size.width, found.front().size.height};
        EXPECT_NE(std::find(areas.begin(), areas.end(), expected), areas.end());
    }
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
