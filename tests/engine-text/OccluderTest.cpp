// What an opaque picture over the whole screen hides is not drawn: the frame shows the same pixels for less.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/ContentScale.h"
#include "engine/render/InspectingRenderer.h"
#include "engine/render/Occluder.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/engine-text/SoftwareScreen.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;
using mirufo::test::ClipBox;
using mirufo::test::filled;
using mirufo::test::kBlue;
using mirufo::test::kHalfGreen;
using mirufo::test::kRed;
using mirufo::test::Painter;
using mirufo::test::place;
using mirufo::test::SoftwareScreen;
using mirufo::test::writePng;

namespace {

class OccluderTest : public ::testing::Test {
protected:
    void SetUp() override { setContentScaleFactor(2); }

    /// A picture file of one colour, `width` × `height` points, decoded unless asked not to be.
    Texture* picture(const std::string& name, int width, int height, std::uint32_t rgba, bool decoded = true) {
        Pixels pixels = filled(width * 2, height * 2, rgba);
        writePng(folder / name, pixels);
        Texture* texture = Texture::createWithFile(folder / name);
        texture->setName(name);
        if (decoded) texture->pixels();
        return texture;
    }

    /// The board under a screen and a button on the screen: what lies under `back` is hidden when it covers.
    Ref<Node> screenOver(Sprite*& back, Texture* backPicture) {
        Ref<Node> root = Node::create();
        place(root, picture("board.png", 480, 320, kBlue), {240, 160});
        place(root, picture("house.png", 100, 100, kHalfGreen), {100, 100});
        back = place(root, backPicture, {240, 160});
        place(root, picture("button.png", 48, 32, kHalfGreen), {400, 40});
        return root;
    }

    /// Draws the node as the whole frame, through an occluder or straight.
    static Pixels drawn(Node* root, bool held, Renderer::Counts& counts) {
        return SoftwareScreen::shared().drawn(root, held, counts);
    }

    mirufo::test::TemporaryFolder folder;
};

/// How much of what lies under the back it hides: all, all but a sliver at the edges of the screen (it then
/// hides as any opaque window does, see CoveringTest), or nothing.
enum class Hides { all, nearlyAll, nothing };

struct Case {
    std::string what;
    std::function<void(Sprite* back)> change;
    Hides hides;
};

TEST_F(OccluderTest, AnOpaqueUnclippedStraightPictureOverTheWholeScreenHidesWhatLiesUnder) {
    const double back = 1, button = 48.0 * 32 / (480 * 320), under = 1 + 100.0 * 100 / (480 * 320);
    const std::vector<Case> cases = {
        {"as it is", [](Sprite*) {}, Hides::all},
        {"tinted",
         [](Sprite* sprite) {
             sprite->setColor({200, 180, 255});
         },
         Hides::all},
        {"turned half round", [](Sprite* sprite) { sprite->setRotation(180); }, Hides::all},
        {"turned and larger",
         [](Sprite* sprite) {
             sprite->setRotation(10);
             sprite->setScale(2);
         },
         Hides::all},
        {"larger than the screen", [](Sprite* sprite) { sprite->setScale(1.5f); }, Hides::all},
        {"fading", [](Sprite* sprite) { sprite->setOpacity(254); }, Hides::nothing},
        {"a little smaller than the screen", [](Sprite* sprite) { sprite->setScale(0.99f); }, Hides::nearlyAll},
        {"moved a point aside",
         [](Sprite* sprite) {
             sprite->setPosition({241, 160});
         },
         Hides::nearlyAll},
        {"turned a little", [](Sprite* sprite) { sprite->setRotation(1); }, Hides::nothing},
        {"hidden", [](Sprite* sprite) { sprite->setVisible(false); }, Hides::nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite* cover = nullptr;
        const Ref<Node> root = screenOver(cover, picture("back.png", 480, 320, kRed));
        c.change(cover);
        Renderer::Counts straight, occluded;
        const Pixels expected = drawn(root, false, straight);
        const Pixels seen = drawn(root, true, occluded);
        // SDL's software rasteriser draws the slivers beside a quad turned off the axes a pixel apart now and
        // then from one frame to the next; straight quads it draws the same every time.
        if (c.hides != Hides::nothing || cover->getRotation() == 0) {
            EXPECT_TRUE(seen.rgba == expected.rgba) << "the frame changed";
        }
        const double shown = cover->isVisible()
                                 ? cover->boundingBox().intersection({0, 0, 480, 320}).size.width *
                                       cover->boundingBox().intersection({0, 0, 480, 320}).size.height / (480 * 320)
                                 : 0;
        EXPECT_NEAR(straight.screens, under + shown + button, 0.02);
        switch (c.hides) {
            case Hides::all: EXPECT_NEAR(occluded.screens, back + button, 1e-4); break;
            case Hides::nearlyAll: EXPECT_NEAR(occluded.screens, shown + button, 0.05); break;
            case Hides::nothing: EXPECT_NEAR(occluded.screens, straight.screens, 0.02); break;
        }
    }
}

TEST_F(OccluderTest, APictureHidesTheWholeScreenOnlyOnceItIsKnownToBeOpaqueAllOver) {
    struct Back {
        std::string what;
        std::function<Texture*()> make;
        /// Whether it hides what lies under its opaque part, as a window does, though not the whole screen.
        bool hidesPart;
    };
    const std::vector<Back> backs = {
        {"not decoded yet", [&] { return picture("waiting.png", 480, 320, kRed, false); }, false},
        {"one pixel clear",
         [&] {
             Pixels pixels = filled(960, 640, kRed);
             pixels.rgba[pixels.offsetOf(500, 300) + 3] = 0;
             writePng(folder / "holed.png", pixels);
             Texture* texture = Texture::createWithFile(folder / "holed.png");
             texture->pixels();
             return texture;
         },
         true},
        {"made in memory", [] { return Texture::createWithPixels(filled(960, 640, kRed)); }, false},
    };
    for (const Back& b : backs) {
        SCOPED_TRACE(b.what);
        Sprite* cover = nullptr;
        const Ref<Node> root = screenOver(cover, b.make());
        // Drawn once, each picture is decoded and known.
        Renderer::Counts straight, occluded;
        drawn(root, true, occluded);
        const Pixels expected = drawn(root, false, straight);
        if (b.hidesPart) {
            EXPECT_TRUE(drawn(root, true, occluded).rgba == expected.rgba) << "the frame changed";
            EXPECT_LT(occluded.screens, straight.screens - 0.3);
            EXPECT_GT(occluded.screens, 1.3);
        } else {
            EXPECT_NEAR(occluded.screens, straight.screens, 1e-4);
        }
    }
}

TEST_F(OccluderTest, AClipThatLeavesPartOfTheScreenOutKeepsWhatLiesUnderTheBack) {
    // A full-screen picture in a list that shows only part of the screen hides nothing outside the list.
    const Ref<Node> root = Node::create();
    place(root, picture("board.png", 480, 320, kBlue), {240, 160});
    auto* list = create<ClipBox>();
    list->box = Rect{0, 40, 480, 240};
    root->addChild(list);
    place(list, picture("back.png", 480, 320, kRed), {240, 160});
    Renderer::Counts straight, occluded;
    const Pixels expected = drawn(root, false, straight);
    EXPECT_TRUE(drawn(root, true, occluded).rgba == expected.rgba);
    // The list's part of the screen is the back's; the board still shows above and below it, 40 points each.
    EXPECT_NEAR(occluded.screens, 0.75 + 2 * 480.0 * 40 / (480 * 320), 0.01);
}

TEST_F(OccluderTest, ThePictureDrawnIntoAnotherMidFrameKeepsItsPlaceInTheOrder) {
    // A node that draws into its canvas while the frame is drawn: what the screen showed before stays under it.
    const Ref<Node> root = Node::create();
    place(root, picture("board.png", 480, 320, kBlue), {240, 160});
    auto* painter = create<Painter>();
    painter->canvas = RenderTexture::create(100, 100);
    painter->canvas->setPosition({240, 160});
    painter->addChild(painter->canvas);
    painter->content = Node::create();
    place(painter->content, picture("house.png", 50, 50, kHalfGreen), {50, 50});
    root->addChild(painter);
    Renderer::Counts straight, occluded;
    const Pixels expected = drawn(root, false, straight);
    EXPECT_TRUE(drawn(root, true, occluded).rgba == expected.rgba);
}

TEST_F(OccluderTest, TheInspectorStillNotesWhatIsHiddenButCountsOnlyWhatShows) {
    Sprite* cover = nullptr;
    const Ref<Node> root = screenOver(cover, picture("back.png", 480, 320, kRed));
    InspectingRenderer inspector;
    Occluder occluder;
    occluder.begin(inspector);
    root->visit(occluder, Transform{});
    occluder.finish();
    std::vector<std::string> names;
    for (const auto& seen : inspector.seen()) names.push_back(seen.name);
    EXPECT_EQ(names, (std::vector<std::string>{"board.png", "house.png", "back.png", "button.png"}));
    EXPECT_NEAR(inspector.counts().screens, 1 + 48.0 * 32 / (480 * 320), 1e-4);
}

}  // namespace

namespace {

TEST_F(OccluderTest, TheIncomingSceneIsReadyToDrawWhenTheFadeReachesIt) {
    // The title fades out while the board is built: by the time the board shows, its pictures are on the device.
    SdlRenderer& renderer = SoftwareScreen::shared().renderer();
    Scene* title = Scene::create();
    place(title, picture("title.png", 480, 320, kBlue), {240, 160});
    Director::shared().replaceScene(title);
    std::vector<Ref<Texture>> pictures;
    Scene* board = Scene::create();
    for (int i = 0; i < 10; ++i) {
        pictures.emplace_back(picture("part" + std::to_string(i) + ".png", 40, 40, kHalfGreen, false));
        place(board, pictures.back(), {40.f * i + 20, 100});
    }
    const float fade = 0.5f;
    Director::shared().replaceScene(board, {fade});
    for (float elapsed = 0; elapsed < fade / 2 - 1.f / 60; elapsed += 1.f / 60) {
        EXPECT_EQ(Director::shared().getRunningScene(), board);
        Director::shared().step(1.f / 60);
        renderer.beginFrame();
        Director::shared().draw(renderer);
        renderer.endFrame(false);
    }
    for (const Ref<Texture>& texture : pictures) EXPECT_FALSE(texture->waitsForDecoding());
    Director::shared().step(fade);
    Director::shared().endFrame();
}

}  // namespace

namespace {

TEST_F(OccluderTest, TheAlphaKeptForAHitTestComesFromTheDecodeThatDrawingNeeds) {
    Pixels pixels = filled(96, 64, kRed);
    pixels.rgba[pixels.offsetOf(0, 0) + 3] = 0;
    writePng(folder / "button.png", pixels);
    const Ref<Texture> texture = Texture::createWithFile(folder / "button.png");
    texture->keepAlpha();
    EXPECT_FALSE(texture->hasPixels());
    const Ref<Node> root = Node::create();
    place(root, texture, {240, 160});
    Renderer::Counts counts;
    drawn(root, false, counts);
    // On the device now, the decoded copy gone: the alpha stays, and reading it decodes nothing again.
    EXPECT_FALSE(texture->hasPixels());
    const std::vector<std::uint8_t>& alpha = texture->alpha();
    ASSERT_EQ(alpha.size(), 96U * 64U);
    EXPECT_EQ(alpha[0], 0);
    EXPECT_EQ(alpha[1], 255);
    EXPECT_FALSE(texture->hasPixels());
}

}  // namespace
