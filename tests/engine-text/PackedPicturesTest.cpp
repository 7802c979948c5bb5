// Pictures that a sheet packs as well: a sprite of the picture's own file draws it from the sheet, exactly as the
// file would draw, and answers for the whole picture.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/render/ContentScale.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/Files.h"
#include "engine/text/DigitLabel.h"
#include "tests/engine-text/SoftwareScreen.h"

using namespace engine;
using mirufo::test::Placement;
using mirufo::test::RecordingRenderer;
using mirufo::test::SoftwareScreen;

namespace {

class PackedPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        setContentScaleFactor(2);
        Files::getInstance()->setAssetRoot(MIRUFO_ASSET_DIR);
        Files::getInstance()->setSearchPaths({"hd"});
        Texture::setPathResolver([](const std::string& name) { return Files::getInstance()->fullPath(name); });
    }
    void TearDown() override {
        SpriteFrameCache::shared().removeSpriteFrames();
        Texture::setPathResolver(nullptr);
    }

    /// The picture as a sprite, placed and turned as given, drawn alone.
    Pixels drawn(const std::string& picture, const Placement& placement) {
        Ref<Sprite> sprite = Sprite::create(picture);
        placement.apply(*sprite);
        SoftwareScreen::shared().draw(sprite);
        return SoftwareScreen::shared().frame();
    }
};

TEST_F(PackedPicturesTest, ASpriteOfAPackedPictureDrawsFromTheSheetTheSamePixelsAsItsFile) {
    struct Case {
        const char* picture;
        Placement placement;
    };
    const Case cases[] = {
        {"main_menu_btn_shop.png", {{100, 100}}},         {"main_status_back_f.png", {{240.3f, 290.6f}}},
        {"main_balloon_dollar.png", {{-10, 5}, 1, true}}, {"main_menu_btn_gacha.png", {{200, 150}, 0.8f}},
        {"main_menu_btn_item.png", {{200, 150}, 1.1f}},
    };
    for (const Case& c : cases) {
        const Pixels own = drawn(c.picture, c.placement);
        SpriteFrameCache::shared().addPackedPictures("board_sheet.plist");
        Ref<Sprite> sprite = Sprite::create(c.picture);
        RecordingRenderer recorder;
        recorder.draw(sprite);
        ASSERT_EQ(recorder.calls.size(), 1U);
        EXPECT_EQ(recorder.calls[0].texture->getName(), "board_sheet.png") << c.picture;
        // Drawn texel for pixel, only what its file says shows of it is taken from the sheet: the header's clear
        // strip under its bar is not.
        if (c.placement.scale == 1 && !c.placement.flip && sprite->getTexture()->shownParts()) {
            const Size size = sprite->getContentSize();
            EXPECT_LT(recorder.calls[0].area(), size.width * size.height * 0.9f) << c.picture;
        }
        // Its size, and so where it answers taps, is the picture's own.
        EXPECT_EQ(sprite->getContentSize(), sprite->getTexture()->getContentSize());
        EXPECT_TRUE(drawn(c.picture, c.placement).rgba == own.rgba) << c.picture;
        SpriteFrameCache::shared().removeSpriteFrames();
    }
}

TEST_F(PackedPicturesTest, ADigitLabelOfAPackedStripDrawsItsCellsFromTheSheet) {
    const auto drawnDigits = [](Point at) {
        Ref<DigitLabel> digits = DigitLabel::create("1,234", "main_status_num_miryoku.png", 10, 13, ',');
        digits->setPosition(at);
        SoftwareScreen::shared().draw(digits);
        return std::pair{SoftwareScreen::shared().frame(), digits};
    };
    for (const Point at : {Point{50, 60}, Point{120.4f, 33.7f}}) {
        const Pixels own = drawnDigits(at).first;
        SpriteFrameCache::shared().addPackedPictures("board_sheet.plist");
        const auto [packed, digits] = drawnDigits(at);
        RecordingRenderer recorder;
        recorder.draw(digits);
        ASSERT_EQ(recorder.calls.size(), 1U);
        EXPECT_EQ(recorder.calls[0].texture->getName(), "board_sheet.png");
        EXPECT_TRUE(packed.rgba == own.rgba) << at.x << ", " << at.y;
        SpriteFrameCache::shared().removeSpriteFrames();
    }
}

TEST_F(PackedPicturesTest, ArtWithoutTheSheetDrawsEachPictureFromItsFile) {
    SpriteFrameCache::shared().addPackedPictures("no_such_sheet.plist");
    RecordingRenderer recorder;
    recorder.draw(Sprite::create("main_menu_btn_shop.png"));
    ASSERT_EQ(recorder.calls.size(), 1U);
    EXPECT_EQ(recorder.calls[0].texture->getName(), "main_menu_btn_shop.png");
}

}  // namespace
