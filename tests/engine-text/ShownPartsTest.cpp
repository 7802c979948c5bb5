// Pictures and map tiles drawn only where they show: the art's rectangles, and the same pixels as drawn whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ContentScale.h"
#include "engine/render/ShownParts.h"
#include "engine/render/Sprite.h"
#include "engine/tilemap/TiledMap.h"
#include "tests/engine-text/SoftwareScreen.h"

using namespace engine;
using mirufo::test::Placement;
using mirufo::test::RecordingRenderer;
using mirufo::test::SoftwareScreen;

namespace {

std::string art(const std::string& name) {
    return std::string(MIRUFO_ASSET_DIR) + "/hd/" + name;
}

/// The area in points of the quads a node draws.
float drawnArea(Node* node) {
    RecordingRenderer recorder;
    recorder.draw(node);
    float area = 0;
    for (const auto& call : recorder.calls) area += call.area();
    return area;
}

TEST(ShownPartsTest, TheArtsRectanglesAreReadAndCutToThePicture) {
    const Size size{100, 50};
    struct Case {
        const char* text;
        std::optional<std::vector<Rect>> parts;
    };
    const Case cases[] = {
        {"10,0,80,20;0,20,100,30", std::vector<Rect>{{10, 0, 80, 20}, {0, 20, 100, 30}}},
        {"", std::vector<Rect>{}},
        // Past the picture's edge it is cut; wholly outside, dropped.
        {"90,40,30,30;200,0,5,5", std::vector<Rect>{{90, 40, 10, 10}}},
        {"1,2,3", std::nullopt},
        {"1,2,3,4,5", std::nullopt},
        {"1,2,-3,4", std::nullopt},
        {"1,2,x,4", std::nullopt},
        {"1,2,3,4;", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(readShownParts(c.text, size), c.parts) << c.text;
}

TEST(ShownPartsTest, AMapDrawsOnlyWhatShowsOfItsTilesAndTheSamePixelsAsWholeTiles) {
    setContentScaleFactor(2);
    // The board's town around a stretch of its road: ground, squares, houses and trees, at whole pixels and
    // between them, as the board lies while it follows the car.
    for (const Point at : {Point{-1900, -560}, Point{-2300.3f, -800.2f}}) {
        Ref<TiledMap> trimmed = TiledMap::create(art("map_main.tmx"));
        Ref<TiledMap> whole = TiledMap::create(art("map_main.tmx"));
        ASSERT_TRUE(trimmed && whole);
        for (TmxTileset& tileset : whole->data().tilesets) tileset.tileProperties.clear();
        trimmed->setPosition(at);
        whole->setPosition(at);

        EXPECT_LT(drawnArea(trimmed), drawnArea(whole) * 0.6f);
        SoftwareScreen::shared().draw(whole);
        const Pixels expected = SoftwareScreen::shared().frame();
        SoftwareScreen::shared().draw(trimmed);
        EXPECT_TRUE(SoftwareScreen::shared().frame().rgba == expected.rgba) << at.x << ", " << at.y;
    }
}

TEST(ShownPartsTest, ASpriteDrawsOnlyWhatItsFileSaysShowsWhereItsTexelsLandOneOrAWholeBlockToAPixel) {
    setContentScaleFactor(2);
    struct Case {
        const char* picture;
        Placement placement;
    };
    // A hand, a figure's face on its whole canvas, and a pattern of hearts over the whole screen.
    const Case cases[] = {
        {"common_support_hand.png", {{100, 100}}},    {"face0_f.png", {{240.3f, 150.6f}}},
        {"face0_f.png", {{240.3f, 150.6f}, 1, true}}, {"lovegame_back_heart.png", {{240, 160}}},
        {"face0_f.png", {{200, 150}, 0.75f}},         {"face0_f.png", {{200.3f, 150.6f}, 0.5f}},
        {"hair0_f.png", {{31, 287}, 0.5f}},           {"common_support_hand.png", {{100.2f, 100.7f}, 0.25f}},
    };
    for (const Case& c : cases) {
        Ref<Sprite> trimmed = Sprite::create(art(c.picture));
        ASSERT_NE(trimmed->getTexture()->shownParts(), nullptr) << c.picture;
        // The same picture with nothing said of it: a copy of the file's pixels, made in memory.
        Ref<Sprite> whole = Sprite::createWithTexture(Texture::createWithPixels(trimmed->getTexture()->pixels()));
        for (Sprite* sprite : {trimmed.get(), whole.get()}) c.placement.apply(*sprite);
        EXPECT_EQ(trimmed->getContentSize(), whole->getContentSize());
        // Texels one to a pixel, or a whole block of them to a pixel (a half, a quarter), draw only what shows.
        if ((c.placement.scale == 1 || c.placement.scale == 0.5f || c.placement.scale == 0.25f) && !c.placement.flip) {
            EXPECT_LT(drawnArea(trimmed), drawnArea(whole) * 0.8f) << c.picture;
        }
        SoftwareScreen::shared().draw(whole);
        const Pixels expected = SoftwareScreen::shared().frame();
        SoftwareScreen::shared().draw(trimmed);
        EXPECT_TRUE(SoftwareScreen::shared().frame().rgba == expected.rgba) << c.picture << " at " << c.placement.at.x;
    }
}

}  // namespace

TEST(ShownPartsTest, BandsMeetingBetweenBlocksAreNotDrawnTwiceWhereAPictureIsDrawnAtAHalf) {
    setContentScaleFactor(2);
    // Half-opaque where it shows, so that a pixel drawn twice shows darker; its bands meet on odd rows, between
    // the blocks of two rows that land on one pixel, and widen and narrow there.
    const std::vector<Rect> bands{{0, 0, 40, 13}, {5, 13, 29, 14}, {1, 27, 38, 13}};
    Pixels pixels = mirufo::test::filled(40, 40, 0);
    for (const Rect& band : bands) {
        for (int y = static_cast<int>(band.bottom()); y < static_cast<int>(band.top()); ++y) {
            for (int x = static_cast<int>(band.left()); x < static_cast<int>(band.right()); ++x) {
                const std::uint32_t green = mirufo::test::kHalfGreen;
                for (int channel = 0; channel < 4; ++channel) {
                    pixels.rgba[pixels.offsetOf(x, y) + static_cast<std::size_t>(channel)] =
                        static_cast<std::uint8_t>(green >> (24 - 8 * channel));
                }
            }
        }
    }
    Ref<Texture> texture = Texture::createWithPixels(pixels);
    texture->setShownParts(bands);
    Ref<Sprite> trimmed = Sprite::createWithTexture(texture);
    Ref<Sprite> whole = Sprite::createWithTexture(Texture::createWithPixels(texture->pixels()));
    for (const Point at : {Point{100, 100}, Point{100.3f, 99.6f}}) {
        for (Sprite* sprite : {trimmed.get(), whole.get()}) Placement{at, 0.5f}.apply(*sprite);
        SoftwareScreen::shared().draw(whole);
        const Pixels expected = SoftwareScreen::shared().frame();
        SoftwareScreen::shared().draw(trimmed);
        EXPECT_TRUE(SoftwareScreen::shared().frame().rgba == expected.rgba) << at.x << ", " << at.y;
    }
}
