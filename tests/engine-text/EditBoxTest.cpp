/*
 * Drives text boxes the way a player would, with taps sent through the shared TouchDispatcher and
 * typing through the shared TextInput, then compares what the listener heard. The listener writes
 * each call down as a string, so one comparison checks both the content and the order of the
 * calls. The director, dispatcher and text input are shared objects that outlive a test, so set-up
 * puts in a fresh scene and tear-down empties it. A box has to be tapped into editing before typed
 * text reaches it.
 */
#include "engine/text/EditBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/ContentScale.h"
#include "engine/scene/Director.h"
#include "tests/engine-text/SoftwareScreen.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60;

/// A screen that notes what its boxes tell it, and reads a box only when it returns, as the game's do.
class Screen : public Node, public EditBoxListener {
public:
    void editingBegan(EditBox* box) override { events.push_back("began " + name(box)); }
    void editingEnded(EditBox* box) override { events.push_back("ended " + name(box)); }
    // Notes the text handed over, not the box's own, so the event lists show what the callback
    // itself carries.
    void textChanged(EditBox*, const std::string& text) override { events.push_back("changed " + text); }
    void editingReturned(EditBox* box) override {
        // The entry is written before onReturn runs, because that callback may remove the box.
        events.push_back("returned " + name(box) + " " + box->getText());
        if (onReturn) onReturn(box);
    }
    static std::string name(EditBox* box) { return std::to_string(box->getTag()); }

    std::vector<std::string> events;
    std::function<void(EditBox*)> onReturn;
};

class EditBoxTest : public ::testing::Test {
public:
    void SetUp() override {
        setContentScaleFactor(2);
        scene = Scene::create();
        screen = engine::create<Screen>();
        scene->addChild(screen);
        Director::shared().replaceScene(scene);
        frames(1);
    }
    void TearDown() override {
        scene->removeAllChildren();
        frames(2);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            Director::shared().step(kFrame);
            Director::shared().endFrame();
        }
    }
    /// A nickname box as the registration screen makes it: 300 × 22, at most 10 characters.
    EditBox* addBox(int tag, Point at) {
        // The tag is part of the file name, so two boxes on one screen have a background file
        // each.
        const std::string background = folder / ("input" + std::to_string(tag) + ".png");
        mirufo::test::writePng(background, mirufo::test::filled(40, 20, 0xffffffff));
        EditBox* box = EditBox::create({300, 22}, background);
        box->setTag(tag);
        box->setPosition(at);
        box->setMaxLength(10);
        box->setFontColor(kBlack);
        box->setReturnType(ReturnKey::done);
        box->setListener(screen);
        screen->addChild(box);
        return box;
    }
    // Both halves of the tap go out with no frame between them, so tests can check the result on
    // the next line.
    void tap(Point at) {
        Ref<Touch> touch = Touch::create(1, at);
        TouchDispatcher::shared().touchBegan(touch);
        TouchDispatcher::shared().touchEnded(touch);
    }

    // Declared first and so destroyed last: the background files outlast this fixture's hold on
    // the scene and screen.
    mirufo::test::TemporaryFolder folder;
    Ref<Scene> scene;
    Ref<Screen> screen;
};

TEST_F(EditBoxTest, TheLimitCountsCharactersNotBytes) {
    EditBox* box = addBox(22, {240, 160});
    tap({240, 160});
    ASSERT_TRUE(box->isEditing());
    TextInput& input = TextInput::shared();

    // Thirteen kana go in and ten stay. Each takes three bytes in UTF-8, so a limit of ten bytes
    // would have stopped after the third.
    input.insertText("あいうえおかきくけこさしす");
    EXPECT_EQ(box->getText(), "あいうえおかきくけこ");
    input.insertText("x");
    EXPECT_EQ(box->getText(), "あいうえおかきくけこ");
    input.deleteBackward();
    // The deletion left nine characters, so there is room for the "a" and the "b" is cut.
    input.insertText("ab");
    EXPECT_EQ(box->getText(), "あいうえおかきくけa");
    // Typed text is cleaned: no line breaks, controls or broken bytes.
    input.deleteBackward();
    input.deleteBackward();
    input.insertText("\nb\x01\xff");
    EXPECT_EQ(box->getText(), "あいうえおかきくb");

    // One entry for each real change: the "x" refused by the full box leaves none, and "ab" leaves
    // a single one.
    EXPECT_EQ(screen->events,
              (std::vector<std::string>{"began 22", "changed あいうえおかきくけこ", "changed あいうえおかきくけ",
                                        "changed あいうえおかきくけa", "changed あいうえおかきくけ",
                                        "changed あいうえおかきく", "changed あいうえおかきくb"}));

    // The driver's typing replaces the whole text, within the limit, and returns.
    EXPECT_TRUE(input.typeAndReturn("１２３４５６７８９０１２"));
    // Twelve full-width digits were typed; the first ten are kept.
    EXPECT_EQ(box->getText(), "１２３４５６７８９０");
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(screen->events.back(), "returned 22 １２３４５６７８９０");
    // The return above ended editing, so there is no box left to type into.
    EXPECT_FALSE(input.typeAndReturn("more"));
}

TEST_F(EditBoxTest, EveryWayOfEndingReportsAReturn) {
    struct Case {
        const char* how;
        std::function<void(EditBoxTest&, EditBox*)> end;
    };
    const std::vector<Case> cases = {
        {"return key", [](EditBoxTest&, EditBox*) { TextInput::shared().pressReturn(); }},
        {"tap elsewhere",
         [](EditBoxTest& test, EditBox*) {
             // The box is 22 high and centred on y 160, so it spans 149 to 171 and this point lies
             // well outside.
             test.tap({240, 20});
         }},
        {"input stopped", [](EditBoxTest&, EditBox*) { TextInput::shared().stop(); }},
        {"ended by code", [](EditBoxTest&, EditBox* box) { box->endEditing(); }},
        {"box removed", [](EditBoxTest&, EditBox* box) { box->removeFromParent(); }},
    };
    for (const Case& c : cases) {
        EditBox* box = addBox(23, {240, 160});
        box->setText("ID1");
        tap({240, 160});
        ASSERT_TRUE(box->isEditing()) << c.how;
        TextInput::shared().insertText("2");
        // Drops "began" and "changed", leaving just what the ending itself reports.
        screen->events.clear();
        c.end(*this, box);
        // The whole list is compared, so a second return, or a return before the end, fails the
        // case.
        EXPECT_EQ(screen->events, (std::vector<std::string>{"ended 23", "returned 23 ID12"})) << c.how;
        EXPECT_FALSE(TextInput::shared().isActive()) << c.how;
        // For "box removed" this is a second removal, which must do no harm; for the others it
        // clears the place for the next box.
        box->removeFromParent();
        frames(1);
    }
}

TEST_F(EditBoxTest, AnotherBoxTakesTheKeyboardAndTheFirstReturns) {
    EditBox* id = addBox(23, {240, 200});
    EditBox* code = addBox(24, {240, 120});
    tap({240, 200});
    TextInput::shared().insertText("abc");
    tap({240, 120});
    EXPECT_FALSE(id->isEditing());
    EXPECT_TRUE(code->isEditing());
    // The first box has ended and returned before the second begins, so a listener never sees two
    // boxes editing at once.
    EXPECT_EQ(screen->events,
              (std::vector<std::string>{"began 23", "changed abc", "ended 23", "returned 23 abc", "began 24"}));
    TextInput::shared().insertText("xyz");
    EXPECT_EQ(id->getText(), "abc");
    EXPECT_EQ(code->getText(), "xyz");
}

TEST_F(EditBoxTest, ASwitchedOffBoxOpensNoKeyboard) {
    EditBox* box = addBox(23, {240, 160});
    box->setTouchEnabled(false);
    tap({240, 160});
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(screen->events.empty());
    box->setTouchEnabled(true);
    box->setVisible(false);
    tap({240, 160});
    EXPECT_FALSE(box->isEditing());
    box->setVisible(true);
    // The same tap now works, which shows that the two refusals came from the switches and not
    // from a tap that missed.
    tap({240, 160});
    EXPECT_TRUE(box->isEditing());
}

TEST_F(EditBoxTest, ShowsThePlaceholderWhenEmptyAndTheCompositionWhileTyping) {
    EditBox* box = addBox(114, {240, 160});
    box->setPlaceholder("なまえ");
    EXPECT_EQ(box->getShownLabel()->getString(), "なまえ");
    tap({240, 160});
    TextInput::shared().setComposition("みる");
    EXPECT_EQ(box->getShownLabel()->getString(), "みる");
    // Text still being composed is shown but is not yet part of the box's text.
    EXPECT_EQ(box->getText(), "");
    // Inserting puts the confirmed text in place of the composition; the next composition is then
    // shown after it.
    TextInput::shared().insertText("ミル");
    TextInput::shared().setComposition("ふぉ");
    EXPECT_EQ(box->getShownLabel()->getString(), "ミルふぉ");
    TextInput::shared().pressReturn();
    // Return drops the unconfirmed "ふぉ" and keeps what was inserted.
    EXPECT_EQ(box->getShownLabel()->getString(), "ミル");
    EXPECT_EQ(box->getShownLabel()->getColor(), kBlack);
}

TEST_F(EditBoxTest, AScreenMayRemoveTheBoxWhenItReturns) {
    EditBox* box = addBox(22, {240, 160});
    std::string read;
    screen->onReturn = [&read](EditBox* returned) {
        read = returned->getText();
        returned->removeFromParent();
    };
    tap({240, 160});
    TextInput::shared().insertText("ミルフォ");
    TextInput::shared().pressReturn();
    EXPECT_EQ(read, "ミルフォ");
    // Read before the next frame runs; after that the test no longer uses the pointer.
    EXPECT_EQ(box->getParent(), nullptr);
    frames(1);
    // The box is gone; the keyboard goes nowhere.
    TextInput::shared().insertText("x");
    EXPECT_FALSE(TextInput::shared().isActive());
}

TEST_F(EditBoxTest, KeepsItsTextInsideTheBox) {
    EditBox* box = addBox(22, {240, 160});
    mirufo::test::RecordingRenderer renderer;
    box->setText("とても長い名前のプレイヤーです");
    renderer.draw(scene);
    ASSERT_FALSE(renderer.calls.empty());
    for (const auto& call : renderer.calls) {
        ASSERT_TRUE(call.scissor.has_value());
        // Worked from the centre: 240 - 300 / 2 = 90 and 160 - 22 / 2 = 149. The check covers each
        // recorded call, whichever part of the box made it.
        EXPECT_EQ(*call.scissor, (Rect{90, 149, 300, 22}));
    }
    // The scissor must be lifted again, or whatever is drawn after the box would be clipped to it.
    EXPECT_FALSE(renderer.getScissor().has_value());
}

}  // namespace
