// Draws of one picture are brought together where what they pass does not overlap them: the texture changes less
// often, and the frame's pixels are byte for byte those of the tree's order.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/ContentScale.h"
#include "engine/render/InspectingRenderer.h"
#include "engine/render/Occluder.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tests/engine-text/SoftwareScreen.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;
using mirufo::test::ClipBox;
using mirufo::test::filled;
using mirufo::test::kBlue;
using mirufo::test::kHalfGreen;
using mirufo::test::kRed;
using mirufo::test::Painter;
using mirufo::test::SoftwareScreen;
using mirufo::test::writePng;

namespace {

// Small node trees are drawn to the software screen twice, straight and then held through an
// occluder, and the pixels and texture changes of both frames are compared. What lies between two
// draws of one picture decides whether they may join. The last test sends a row through an
// occluder to an inspector instead, where the order has to stay.
class BatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        setContentScaleFactor(2);
        red = picture("red.png", kRed);
        green = picture("green.png", kHalfGreen);
    }

    /// A picture file of 40×40 points in one colour.
    Texture* picture(const std::string& name, std::uint32_t rgba) {
        writePng(folder / name, filled(80, 80, rgba));
        Texture* texture = Texture::createWithFile(folder / name);
        texture->setName(name);
        // The Ref kept here lets red and green be raw pointers for the whole test.
        pictures.emplace_back(texture);
        return texture;
    }

    static void place(Node* parent, Texture* texture, Point centre) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(centre);
        parent->addChild(sprite);
    }

    /// Draws the node as the whole frame, through an occluder as the director does, or straight in the tree's order.
    static Pixels drawn(Node* root, bool held, Renderer::Counts& counts) {
        return SoftwareScreen::shared().drawn(root, held, counts);
    }

    mirufo::test::TemporaryFolder folder;
    std::vector<Ref<Texture>> pictures;
    Texture* red = nullptr;
    Texture* green = nullptr;
};

// build fills an empty root; a spared of 0 means that nothing joined.
struct Case {
    std::string what;
    std::function<void(Node* root)> build;
    /// How many texture changes the frame is spared.
    std::size_t spared;
};

TEST_F(BatcherTest, DrawsOfOnePictureJoinWhenWhatTheyPassDoesNotOverlapThem) {
    const std::vector<Case> cases = {
        {"side by side",
         [&](Node* root) {
             // Centres 60 points apart leave gaps of 20 between pictures 40 wide. Straight, the
             // four draws make four changes; held, both reds and then both greens make two.
             for (int i = 0; i < 4; ++i) place(root, i % 2 ? green : red, {60.f + 60 * i, 100});
         },
         2},
        {"overlapping what lies between",
         [&](Node* root) {
             place(root, red, {60, 100});
             // Green spans x 70 to 110 and the second red 100 to 140, so red cannot pass it: three
             // changes either way.
             place(root, green, {90, 100});
             place(root, red, {120, 100});
         },
         0},
        {"overlapping only a picture of their own",
         [&](Node* root) {
             place(root, red, {60, 100});
             place(root, green, {200, 100});
             // Overlaps the first red but not the green at x 180 to 220, so it may join the first,
             // still drawn after it: three changes become two.
             place(root, red, {80, 110});
         },
         1},
        {"with a clip in force between",
         [&](Node* root) {
             place(root, red, {60, 100});
             auto* list = create<ClipBox>();
             // Spans x 150 to 250, cutting nothing from the green and touching neither red: the
             // clip alone keeps the reds apart.
             list->box = Rect{150, 0, 100, 320};
             root->addChild(list);
             place(list, green, {200, 100});
             place(root, red, {300, 100});
         },
         0},
        {"with a canvas drawn into between",
         [&](Node* root) {
             place(root, red, {60, 100});
             auto* painter = create<Painter>();
             painter->canvas = RenderTexture::create(40, 40);
             painter->canvas->setPosition({200, 100});
             painter->addChild(painter->canvas);
             painter->content = Node::create();
             // Fills the canvas, which lies clear of both reds on the screen; drawing into it is
             // what keeps them apart.
             place(painter->content, green, {20, 20});
             root->addChild(painter);
             place(root, red, {300, 100});
         },
         0},
        {"past a label's box, clear where they overlap it",
         [&](Node* root) {
             place(root, red, {60, 100});
             // One glyph at the left of a box 300 points wide: overlap has to be judged by what
             // the label draws, not by its box.
             Label* label = Label::create("あ", "Helvetica", 14, {300, 40}, TextAlign::left);
             label->setPosition({250, 200});
             root->addChild(label);
             place(root, red, {360, 200});
         },
         1},
        {"past a picture wholly off the screen",
         [&](Node* root) {
             place(root, red, {60, 100});
             // Starts at x 480, the screen's right edge. The next red meets it only off the
             // screen, so the reds join and the green costs nothing: three changes become one.
             place(root, green, {500, 100});
             place(root, red, {470, 100});
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<Node> root = Node::create();
        c.build(root);
        Renderer::Counts straight, held;
        const Pixels expected = drawn(root, false, straight);
        const Pixels seen = drawn(root, true, held);
        EXPECT_TRUE(seen.rgba == expected.rgba) << "the frame changed";
        // Added on the held side because the counts are unsigned: a subtraction would wrap if
        // holding ever cost changes.
        EXPECT_EQ(held.textureChanges + c.spared, straight.textureChanges);
    }
}

TEST_F(BatcherTest, TheInspectorIsGivenTheTreesOrder) {
    const Ref<Node> root = Node::create();
    for (int i = 0; i < 4; ++i) place(root, i % 2 ? green : red, {60.f + 60 * i, 100});
    InspectingRenderer inspector;
    Occluder occluder;
    occluder.begin(inspector);
    root->visit(occluder, Transform{});
    occluder.finish();
    std::vector<std::string> names;
    for (const auto& seen : inspector.seen()) names.push_back(seen.name);
    EXPECT_EQ(names, (std::vector<std::string>{"red.png", "green.png", "red.png", "green.png"}));
    // The same row makes two changes when held for the screen.
    EXPECT_EQ(inspector.counts().textureChanges, 4U);
}

}  // namespace
