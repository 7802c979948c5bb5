/*
 * Checks a label in two stages: its lines and size, which are known from the string, font and box
 * without drawing, and its picture, which exists only after a first draw. Tests that look at
 * pixels therefore draw the label through a RecordingRenderer first and then read its texture. The
 * content scale is 2 throughout, so a figure in pixels is twice the one in points. One test goes
 * further and compares whole frames from the software screen, to show that drawing just the inked
 * part of a label changes no pixel.
 */
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/MissingAssets.h"
#include "engine/render/ContentScale.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "tests/engine-text/SoftwareScreen.h"

using namespace engine;
using mirufo::test::RecordingRenderer;
using mirufo::test::SoftwareScreen;

namespace {

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override { setContentScaleFactor(2); }

    /// Where the ink of a drawn label lies in its picture, in pixels: left, top, right, bottom.
    static std::array<int, 4> inkBounds(Label* label) {
        // A label has no texture until it is drawn, so this draw has to come before the pixels are
        // read.
        RecordingRenderer renderer;
        renderer.draw(label);
        const Pixels& pixels = label->getTexture()->pixels();
        // Starts inside out, so the first inked pixel sets all four sides. With no ink, right
        // stays at -1, below left, and callers can tell.
        std::array<int, 4> bounds{pixels.width, pixels.height, -1, -1};
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                // Counts pixels of at least about half strength; the faint edge of a smoothed
                // glyph would otherwise widen the bounds.
                if (pixels.alphaAt(x, y) < 128) continue;
                bounds = {std::min(bounds[0], x), std::min(bounds[1], y), std::max(bounds[2], x),
                          std::max(bounds[3], y)};
            }
        }
        return bounds;
    }
};

TEST_F(LabelTest, TheSizeIsKnownAtOnceAndStaysWhenDrawn) {
    Label* label = Label::create("ミルフォ", "Helvetica", 14);
    ASSERT_NE(label, nullptr);
    const Font* font = Font::get("Helvetica", 14);
    ASSERT_NE(font, nullptr);
    // Kana are one em wide.
    EXPECT_NEAR(label->getContentSize().width, 4 * 14, 1);
    EXPECT_FLOAT_EQ(label->getContentSize().height, font->lineHeight());
    EXPECT_EQ(label->getAnchorPoint(), (Point{0.5f, 0.5f}));
    EXPECT_EQ(label->getColor(), kWhite);

    const Size before = label->getContentSize();
    RecordingRenderer renderer;
    renderer.draw(label);
    EXPECT_EQ(label->getContentSize(), before);
    // A label that was never drawn agrees exactly with the drawn one, so layout may rely on the
    // size before the first frame.
    EXPECT_EQ(Label::create("ミルフォ", "Helvetica", 14)->getContentSize(), before);

    label->setString("ミルフォ\nミルフォ");
    // Two equal lines: the width is that of the widest line, and the height is one line height for
    // each.
    EXPECT_EQ(label->getContentSize(), (Size{before.width, 2 * before.height}));

    Label* boxed = Label::create("ミルフォ", "Helvetica-Bold", 13, {300, 100}, TextAlign::left);
    EXPECT_EQ(boxed->getContentSize(), (Size{300, 100}));
    // A height of 0 lets the box grow with its lines, while the width stays at 300 although the
    // text is much narrower.
    Label* growing = Label::create("ミルフォ", "Helvetica-Bold", 13, {300, 0}, TextAlign::left);
    EXPECT_EQ(growing->getContentSize(), (Size{300, Font::get("Helvetica-Bold", 13)->lineHeight()}));

    Label* empty = Label::create("", "Helvetica", 14);
    // An empty string takes no room at all, not even the height of one line.
    EXPECT_EQ(empty->getContentSize(), (Size{0, 0}));
    // The renderer still holds the call from the earlier draw, which would hide whether the empty
    // label made one.
    renderer.calls.clear();
    renderer.draw(empty);
    EXPECT_TRUE(renderer.calls.empty());
}

TEST_F(LabelTest, JapaneseWrapsToTheBoxAndNewlinesBreak) {
    // Ten kana of 14 points fit a box of 145.
    Label* label = Label::create("あいうえおかきくけこさしすせそ\nたちつ", "Helvetica", 14, {145, 0}, TextAlign::left);
    // Ten kana take 140 points and an eleventh would make 154, so the first fifteen split into ten
    // and five; the newline then starts a line of its own.
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"あいうえおかきくけこ", "さしすせそ", "たちつ"}));
    EXPECT_FLOAT_EQ(label->getContentSize().height, 3 * Font::get("Helvetica", 14)->lineHeight());

    // New dimensions break the same string again: five kana take 70 points, six would take 84.
    label->setDimensions({75, 0});
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"あいうえお", "かきくけこ", "さしすせそ", "たちつ"}));

    // Latin words stay whole.
    Label* latin = Label::create("Mirufo is a board game", "Helvetica", 14, {80, 0}, TextAlign::left);
    for (const std::string& line : latin->getLines()) {
        EXPECT_EQ(line.find("Mir "), std::string::npos);
        // The space at which a line breaks belongs to neither line. back() also needs every line
        // to hold at least one character.
        EXPECT_NE(line.back(), ' ');
    }
    // Only the start is compared, because the box may have room for more words after the first.
    EXPECT_EQ(latin->getLines().front().substr(0, 6), "Mirufo");
}

TEST_F(LabelTest, TextSitsInTheBoxByBothAlignments) {
    // The box in pixels: 400 × 120.
    const int width = 200 * 2, height = 60 * 2;
    struct Case {
        TextAlign align;
        TextVerticalAlign vertical;
    };
    // Each value of both alignments appears once, paired along the diagonal; the other six
    // combinations are not tried.
    for (const Case c :
         {Case{TextAlign::left, TextVerticalAlign::top}, Case{TextAlign::centre, TextVerticalAlign::centre},
          Case{TextAlign::right, TextVerticalAlign::bottom}}) {
        Label* label = Label::create("あ", "Helvetica", 14, {200, 60}, c.align, c.vertical);
        const auto [left, top, right, bottom] = inkBounds(label);
        // Fails here if nothing was drawn, since the bounds would then mean nothing.
        ASSERT_GE(right, left);
        const int middleX = (left + right) / 2, middleY = (top + bottom) / 2;
        switch (c.align) {
            case TextAlign::left: EXPECT_LT(left, 8); break;
            case TextAlign::centre: EXPECT_NEAR(middleX, width / 2, 4); break;
            case TextAlign::right: EXPECT_GT(right, width - 8); break;
        }
        // Rows count from the top of the picture, so text at the top has small values and text at
        // the bottom has values near 120.
        switch (c.vertical) {
            case TextVerticalAlign::top: EXPECT_LT(top, 16); break;
            case TextVerticalAlign::centre: EXPECT_NEAR(middleY, height / 2, 6); break;
            case TextVerticalAlign::bottom: EXPECT_GT(bottom, height - 16); break;
        }
    }
}

TEST_F(LabelTest, ItsPictureSaysWhereItsInkLies) {
    // Outside what the picture says shows, every pixel is clear, with a pixel round the ink for filtering: the
    // drawing may then take the rest of the box to be empty.
    struct Case {
        std::string text;
        TextAlign align;
        TextVerticalAlign vertical;
    };
    // A single kana, two lines with descenders and plain digits, placed towards opposite corners
    // and the middle, so the part has to follow the ink and not the box.
    for (const Case& c : {Case{"あ", TextAlign::left, TextVerticalAlign::top},
                          Case{"ミルフォ\ngy", TextAlign::centre, TextVerticalAlign::centre},
                          Case{"100", TextAlign::right, TextVerticalAlign::bottom}}) {
        SCOPED_TRACE(c.text);
        Label* label = Label::create(c.text, "Helvetica", 14, {200, 60}, c.align, c.vertical);
        RecordingRenderer renderer;
        renderer.draw(label);
        const Pixels& pixels = label->getTexture()->pixels();
        const std::vector<Rect>* shown = label->getTexture()->shownParts();
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->size(), 1U);
        const Rect part = shown->front();
        // The part must be worth having: at 400 × 120 pixels the picture has 48000, so it must
        // stay under 12000.
        EXPECT_LT(part.size.width * part.size.height, pixels.width * pixels.height / 4.f);
        // A pixel beyond the ink on either side, unless the ink meets the picture's edge.
        const auto ringed = [](int at, float low, float high, int side) {
            // The range takes in low but not high. Ink at 5 needs low to be at most 4 and high to
            // be more than 6; ink at 0 or at side - 1 has no room for a neighbour and passes on
            // that side.
            return (at - 1 >= low || at == 0) && (at + 1 < high || at + 1 == side);
        };
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                // Even the faintest pixel counts here, unlike in inkBounds, because leaving one
                // out would change what is seen.
                if (pixels.alphaAt(x, y) == 0) continue;
                // A Rect's bottom() is its smaller y, which in a picture counted from the top is
                // the upper edge, so it serves as the low end.
                EXPECT_TRUE(ringed(x, part.left(), part.right(), pixels.width) &&
                            ringed(y, part.bottom(), part.top(), pixels.height))
                    << x << "," << y;
            }
        }
    }
}

TEST_F(LabelTest, OnlyTheLinesAreDrawnAndTheScreenShowsWhatTheWholeBoxWould) {
    // The same picture drawn whole, from a copy that says nothing of what shows, over the same tinted back.
    struct Case {
        std::string what;
        Point at;
        // The defaults leave the picture as it is, so each row below states just what it changes.
        float scale = 1;
        float rotation = 0;
        Color color = kWhite;
        std::uint8_t opacity = 255;
    };
    const Case cases[] = {
        {"at whole pixels", {100, 100}},
        {"between pixels, tinted and half seen", {240.3f, 150.6f}, 1, 0, {24, 30, 43}, 128},
        // Its box crosses the screen's top and left edges half a pixel from a whole one.
        {"partly beyond the screen", {-0.25f, 260.25f}, 1, 0, {230, 40, 40}},
        {"scaled", {200, 150}, 0.75f},
        {"turned", {200, 150}, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<Node> labelled = Node::create(), whole = Node::create();
        for (Node* root : {labelled.get(), whole.get()}) {
            // At scale 2 this back of 960 × 640 pixels fills the 480 × 320 screen exactly, so both
            // trees blend the text over the same colour.
            Sprite* back =
                Sprite::createWithTexture(Texture::createWithPixels(mirufo::test::filled(960, 640, 0x4080c0ff)));
            back->setAnchorPoint({0, 0});
            root->addChild(back);
        }
        Label* label =
            Label::create("ミルフォ 100\ngy", "Helvetica", 14, {300, 60}, TextAlign::centre, TextVerticalAlign::centre);
        labelled->addChild(label);
        // Makes the label's texture, from which the copy on the next line takes its pixels.
        RecordingRenderer().draw(label);
        Sprite* copy = Sprite::createWithTexture(Texture::createWithPixels(label->getTexture()->pixels()));
        whole->addChild(copy);
        // Both nodes get the same settings, so any difference between the frames comes from how
        // much of the picture is drawn.
        for (Node* node : std::initializer_list<Node*>{label, copy}) {
            node->setAnchorPoint({0, 0});
            node->setPosition(c.at);
            node->setScale(c.scale);
            node->setRotation(c.rotation);
            node->setColor(c.color);
            node->setOpacity(c.opacity);
        }
        Renderer::Counts partCounts, wholeCounts;
        const Pixels expected = SoftwareScreen::shared().drawn(whole, false, wholeCounts);
        const Pixels shown = SoftwareScreen::shared().drawn(labelled, false, partCounts);
        // Every byte must match, with no tolerance: skipping the clear part may not shift or
        // soften an edge, even between pixels.
        EXPECT_TRUE(shown.rgba == expected.rgba);
        if (c.scale == 1 && c.rotation == 0) {
            // The box is 300 × 60 points; the two lines take about 90 × 40.
            EXPECT_LT(partCounts.screens - 1, (wholeCounts.screens - 1) / 3);
        }
    }
}

TEST_F(LabelTest, RasterisesWhenFirstDrawnAndOnlyAfterAChange) {
    Label* label = Label::create("レベル", "Helvetica", 14);
    label->setString("レベル 2");
    // Neither creating the label nor changing its string makes a picture, so several changes
    // before a draw cost one rasterising.
    EXPECT_EQ(label->getTexture(), nullptr);

    RecordingRenderer renderer;
    renderer.draw(label);
    Texture* texture = label->getTexture();
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(renderer.calls.size(), 1u);
    EXPECT_EQ(renderer.calls[0].texture, texture);
    EXPECT_EQ(renderer.calls[0].annotation, "レベル 2");
    EXPECT_EQ(texture->getPixelsWide(), static_cast<int>(std::lround(label->getContentSize().width * 2)));

    // The generation tells whether the picture was made again, which the unchanged pointer could
    // not.
    const auto drawn = texture->generation();
    // Colour travels in the vertices, so tinting needs no new picture; nor does setting the string
    // it already has.
    label->setColor({65, 65, 65});
    label->setString("レベル 2");
    renderer.draw(label);
    EXPECT_EQ(texture->generation(), drawn);
    EXPECT_EQ(renderer.calls.back().vertices[0].r, 65);

    label->setString("レベル 3");
    // The new string alone leaves the old picture in place; the draw that follows refills the same
    // texture object.
    EXPECT_EQ(texture->generation(), drawn);
    renderer.draw(label);
    EXPECT_NE(texture->generation(), drawn);
}

TEST_F(LabelTest, FontNamesMapToTheGamesFonts) {
    // Plain family names lead to the regular file and bold ones, "W6" included, to the bold file;
    // a name that is already a path comes back unchanged.
    EXPECT_EQ(Font::fileFor("Helvetica"), "fonts/NotoSansCJK-Regular.ttc");
    EXPECT_EQ(Font::fileFor("Arial"), "fonts/NotoSansCJK-Regular.ttc");
    EXPECT_EQ(Font::fileFor("Helvetica-Bold"), "fonts/NotoSansCJK-Bold.ttc");
    EXPECT_EQ(Font::fileFor("Arial-Bold"), "fonts/NotoSansCJK-Bold.ttc");
    EXPECT_EQ(Font::fileFor("HiraKakuProN-W6"), "fonts/NotoSansCJK-Bold.ttc");
    EXPECT_EQ(Font::fileFor("fonts/UbuntuTitling-Bold.ttf"), "fonts/UbuntuTitling-Bold.ttf");

    // Without the asset folder the installed copies stand in.
    const Font* title = Font::get("fonts/UbuntuTitling-Bold.ttf", 28);
    const Font* regular = Font::get("Helvetica", 28);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(regular, nullptr);
    // Different widths for the same digits show that the title font was really loaded and not
    // replaced by the regular one.
    EXPECT_NE(title->width("1234567890"), regular->width("1234567890"));
    EXPECT_FALSE(missingAssets().contains("fonts/UbuntuTitling-Bold.ttf"));

    // A font file that is not there is reported, and the text still shows.
    Label* label = Label::create("100", "fonts/Missing.ttf", 14);
    // The label has not been drawn: creating it is enough to look for the font and report it,
    // since its size needs the font.
    EXPECT_TRUE(missingAssets().contains("fonts/Missing.ttf"));
    EXPECT_GT(label->getContentSize().width, 0);
}

TEST_F(LabelTest, ABoxCutsWhatDoesNotFit) {
    Label* label = Label::create("一\n二\n三\n四\n五\n六", "Helvetica", 14, {100, 30}, TextAlign::left);
    // All six lines are still listed although they need far more than 30 points; the cut applies
    // to the picture, not to the layout.
    EXPECT_EQ(label->getLines().size(), 6u);
    EXPECT_EQ(label->getContentSize(), (Size{100, 30}));
    RecordingRenderer renderer;
    renderer.draw(label);
    // The picture keeps to the box, 30 points at scale 2, however many lines there are.
    EXPECT_EQ(label->getTexture()->getPixelsHigh(), 60);
}

}  // namespace
