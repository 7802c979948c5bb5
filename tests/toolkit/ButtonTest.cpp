/*
 * Sends touches to view buttons and node buttons and checks the events they report, their tint and
 * which of several overlapping targets gets the touch. The fixture holds a root view and a log
 * whose entries read tag:event, so one list shows both who was hit and in what order. View buttons
 * are placed by their corner and sit inside the root view; node buttons are centred on their
 * position, go straight into the scene and carry a priority of their own. One test writes a small
 * PNG by hand, to check touches against the alpha of a picture.
 */
#include <zlib.h>

#include <fstream>

#include "engine/render/Sprite.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/views/KELButton.h"

using namespace engine;
using namespace KelKit;
using mirufo::test::EventLog;
using mirufo::test::Finger;

namespace {

using Log = std::vector<std::string>;

class ButtonTest : public mirufo::test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        screen = KELView::create();
        scene->addChild(screen);
        log = engine::make<EventLog>();
    }
    /// A button with a picture of its own, so that the tint shows.
    KELButtonView* pictureButton(Rect rect, int tag) {
        Sprite* picture = Sprite::create();
        picture->setContentSize(rect.size);
        auto* button = KELButtonView::buttonWithSprite(picture, log);
        button->setPosition(rect.origin);
        screen->addChild(button, 0, tag);
        return button;
    }
    Color tintOf(KELButtonView* button) const { return button->getSprite()->getColor(); }

    KELView* screen = nullptr;
    Ref<EventLog> log;
};

TEST_F(ButtonTest, APressReportsItsWholeLifeAndTintsOnlyWhileInside) {
    KELButtonView* button = pictureButton({100, 100, 50, 40}, 7);
    Finger finger({150, 140});  // the far corner counts as inside
    EXPECT_EQ(tintOf(button), kPressedTint);
    finger.moveTo({200, 200});
    EXPECT_EQ(tintOf(button), kWhite);
    finger.moveTo({210, 200});
    finger.moveTo({120, 120});
    EXPECT_EQ(tintOf(button), kPressedTint);
    finger.touch()->moveTo({300, 300});  // lifted elsewhere without a move: judged by the last move
    finger.lift();
    EXPECT_EQ(tintOf(button), kWhite);

    Finger outside({120, 120});
    outside.moveTo({10, 10});
    outside.lift();
    // In the first press, 1 is the touch going down, 6 a move outside (twice), 5 the move back in
    // and 3 the lift inside. The second press leaves the button and lifts there, which ends in 4
    // instead of 3.
    EXPECT_EQ(log->entries, (Log{"7:1", "7:6", "7:6", "7:5", "7:3", "7:1", "7:6", "7:4"}));
}

TEST_F(ButtonTest, ADisabledButtonLetsTheTouchThroughButARunningPressEnds) {
    mirufo::test::hitArea(screen, {0, 0, 480, 320}, 1, log);
    KELButtonView* top = pictureButton({0, 0, 100, 100}, 2);
    top->setTouchEnable(false);
    tap({50, 50});
    top->setTouchEnable(true);
    Finger finger({50, 50});
    // Disabling stops new touches only. The press already begun still gets its end, so a handler
    // that saw 2:1 also sees 2:3.
    top->setTouchEnable(false);
    finger.lift();
    EXPECT_EQ(log->entries, (Log{"1:1", "1:3", "2:1", "2:3"}));
}

TEST_F(ButtonTest, WithoutTheEffectTheBackgroundKeepsItsColour) {
    KELButtonView* button = pictureButton({0, 0, 100, 100}, 3);
    button->setTouchDownEffectEnable(false);
    // A colour other than white shows that release does not reset it either: with the effect on,
    // leaving or lifting would set white.
    button->getSprite()->setColor({10, 20, 30});
    Finger finger({50, 50});
    finger.moveTo({200, 200});
    finger.lift();
    EXPECT_EQ(tintOf(button), (Color{10, 20, 30}));
}

TEST_F(ButtonTest, AnInvisibleHitAreaWithoutADelegateSwallowsEveryTouch) {
    mirufo::test::hitArea(screen, {0, 0, 480, 320}, 1, log);
    auto* modal = KELButtonView::buttonWithNode(Node::create(), nullptr, {480, 320});
    screen->addChild(modal);
    tap({240, 160});
    EXPECT_TRUE(log->entries.empty());
    EXPECT_EQ(modal->getSprite()->getColor(), kWhite);
}

TEST_F(ButtonTest, AHandlerMayCloseThePopupThatHoldsTheButton) {
    KELView* popup = KELView::create();
    screen->addChild(popup);
    Weak<KELView> watched{popup};
    auto* close = KELButtonView::buttonWithNode(Node::create(), log, {50, 50});
    popup->addChild(close, 0, 9);
    log->onEvent = [popup](KELButtonView*, KELButtonViewEvent event) {
        // Removes the button's own parent while the button is still reporting the event, so the
        // button must survive until its touch handling returns. The popup is checked after a
        // frame, since it may outlive this call.
        if (event == KELButtonViewEventTouchUpInside) popup->removeFromParent();
    };
    tap({10, 10});
    frames(1);
    EXPECT_EQ(watched.get(), nullptr);
    EXPECT_EQ(log->entries, (Log{"9:1", "9:3"}));
}

// ---- The picture's alpha -----------------------------------------------------------------------------------

/// A PNG of 4×4 pixels, opaque only in its bottom-right pixel.
void writeCornerPicture(const std::string& path) {
    constexpr int kSide = 4;
    std::string raw;
    for (int y = 0; y < kSide; ++y) {
        // Each PNG row starts with a filter byte, 0 for unfiltered, followed by four bytes a
        // pixel. The raw data is thus 4 × (1 + 16) = 68 bytes.
        raw += '\0';
        for (int x = 0; x < kSide; ++x) raw += std::string{'\x80', '\x80', '\x80', x == 3 && y == 3 ? '\xff' : '\0'};
    }
    // A chunk is a big-endian length, a four-letter type, the data and a checksum. The length
    // counts the data alone, while the checksum covers type and data.
    auto chunk = [](std::string& out, const char* type, const std::string& data) {
        auto be32 = [&out](std::uint32_t v) {
            for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
        };
        be32(static_cast<std::uint32_t>(data.size()));
        const std::string body = std::string(type) + data;
        out += body;
        be32(static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
    };
    std::string header;
    for (std::uint32_t v : {kSide, kSide})
        for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>((v >> shift) & 0xFF);
    // Bit depth 8 and colour type 6, which is RGBA, then the standard compression and filter
    // methods and no interlacing. With width and height this makes the 13 bytes of the header.
    header += std::string{8, 6, 0, 0, 0};
    // packedSize goes in as the room available and comes back as the size used, so the buffer has
    // to be cut down afterwards; otherwise the chunk would carry trailing zeros.
    uLongf packedSize = compressBound(raw.size());
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
             raw.size());
    packed.resize(packedSize);
    std::string png = "\x89PNG\r\n\x1a\n";
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", "");
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // function returns.
    std::ofstream(path, std::ios::binary) << png;
}

TEST_F(ButtonTest, TheAlphaTestReadsThePictureUpToItsRightAndBottomEdges) {
    mirufo::test::TemporaryFolder folder;
    const std::string file = folder / "corner.png";
    writeCornerPicture(file);
    // 4 pixels over 4 points: one pixel a point.
    auto* button = KELButtonView::buttonWithNode(Node::create(), log, {4, 4});
    button->setImageAlphaData(file);
    // The picture is the cache's, and making the button decodes nothing.
    Texture* picture = TextureCache::shared().textureForKey(file);
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->hasPixels());
    screen->addChild(button, 0, 5);
    tap({1, 1});        // transparent
    // Points count up from the bottom and picture rows count down from the top, so y = 0.5 falls
    // in row 3 and x = 3.5 in column 3. The next tap, at (4, 0), would give column 4 and row 4,
    // and both are held at 3.
    tap({3.5f, 0.5f});  // the opaque pixel
    tap({4, 0});        // on the right and bottom edges: read at the last pixel, not past it
    EXPECT_EQ(log->entries, (Log{"5:1", "5:3", "5:1", "5:3"}));
}

// ---- The node button ---------------------------------------------------------------------------------------

struct NodeButtonLog : Object, KELButtonDelegate {
    void buttonEvent(KELButton*, KELButtonViewEvent event, Touch*) override { events.push_back(event); }
    std::vector<int> events;
};

TEST_F(ButtonTest, ANodeButtonIsAskedByItsPriorityAndCentredOnItsOrigin) {
    auto nodeLog = engine::make<NodeButtonLog>();
    mirufo::test::hitArea(screen, {0, 0, 480, 320}, 1, log);
    Sprite* picture = Sprite::create();
    picture->setContentSize({40, 40});
    // Priority -1 is asked before the root view at 0. The 40-point picture covers 80 to 120 on
    // both axes, so x = 81 hits and x = 79 misses.
    KELButton* urgent = KELButton::buttonWithSprite(picture, nodeLog, -1);
    urgent->setPosition({100, 100});
    scene->addChild(urgent);
    tap({81, 119});  // inside the square centred on (100, 100)
    tap({79, 100});  // just outside it: the views below get it
    EXPECT_EQ(nodeLog->events, (std::vector<int>{1, 3}));
    EXPECT_EQ(log->entries, (Log{"1:1", "1:3"}));

    urgent->removeFromParent();
    KELButton* patient = KELButton::buttonWithNode(Node::create(), nodeLog, {40, 40});
    patient->setPosition({100, 100});
    scene->addChild(patient);
    tap({100, 100});  // the root view at priority 0 comes first and swallows it
    EXPECT_EQ(nodeLog->events.size(), 2u);
}

TEST_F(ButtonTest, ACancelLeavesANodeButtonPressedUntilItsNextTouch) {
    auto nodeLog = engine::make<NodeButtonLog>();
    Sprite* picture = Sprite::create();
    picture->setContentSize({40, 40});
    KELButton* button = KELButton::buttonWithSprite(picture, nodeLog, -1);
    button->setPosition({100, 100});
    scene->addChild(button);
    Finger finger({100, 100});
    finger.cancel();
    // The cancel itself is not reported to the delegate: the log below shows two downs and a
    // single lift.
    EXPECT_EQ(button->getSprite()->getColor(), kPressedTint);
    tap({100, 100});
    EXPECT_EQ(nodeLog->events, (std::vector<int>{1, 1, 3}));
    EXPECT_EQ(button->getSprite()->getColor(), kWhite);
}

}  // namespace
