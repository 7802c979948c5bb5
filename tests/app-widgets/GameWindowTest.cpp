/*
 * Checks the game window: which picture, text place, button row and waiting icon each window type
 * gets, and who hears a tap. Tests open a window in the fixture's scene with a shared event log as
 * listener, add content or buttons, then look up children by tag or by type and compare their
 * places. The type decides most of the layout, and a type without a place for something leaves it
 * out, so many expectations are about things that are not there. Log entries read as the button's
 * tag, a colon and the event number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/records/VQFriends.h"
#include "app/widgets/VQGameWindow.h"
#include "engine/actions/Action.h"
#include "tests/app-widgets/WidgetFixture.h"

namespace mirufo::test {
namespace {

using KelKit::KELButtonView;

class GameWindowTest : public WidgetTest {
protected:
    // The window is created with this fixture's log as its listener, so taps on the body are
    // recorded without further setup.
    VQGameWindow* open(VQGameWindowType type, const std::string& identifier = "",
                       const std::string& backdrop = "common_overlay.png") {
        VQGameWindow* window = VQGameWindow::create(type, &log, identifier, backdrop);
        scene->addChild(window);
        return window;
    }
    // Collects the buttons in the order they were added, which the row test relies on to match
    // them with their expected places.
    static std::vector<KELButtonView*> buttonsOf(VQGameWindow* window) {
        std::vector<KELButtonView*> buttons;
        for (const auto& child : window->getButtonView()->getChildren()) {
            if (auto* button = dynamic_cast<KELButtonView*>(child.get())) buttons.push_back(button);
        }
        return buttons;
    }
    // Gives null when the window has no text, which is how the tests see that a type refused it.
    static engine::Label* contentOf(VQGameWindow* window) {
        return window->getContentView()->getChildByTag<engine::Label>(VQGameWindow::kContentTag);
    }

    EventLog log;
};

// One window type with the picture its body must show.
struct WindowKind {
    VQGameWindowType type;
    const char* picture;  // null: no window body
};

TEST_F(GameWindowTest, EachTypeDrawsItsWindowCentredOnTheScreen) {
    const WindowKind kinds[] = {
        {VQGameWindowTypeList, "common_game_window_m1.png"},
        {VQGameWindowTypeEvent, "common_game_window_m1.png"},
        {VQGameWindowTypeKyuyo, "common_game_window_m1.png"},
        {VQGameWindowTypeKyuyoChild, "common_game_window_m1.png"},
        {VQGameWindowTypeLoveEvent, "common_game_window_s_loveevent.png"},
        {VQGameWindowTypeBare, nullptr},
        {VQGameWindowTypeJobMap, "common_game_window_m1.png"},
        {VQGameWindowTypeQuestion, "common_game_window_m1.png"},
        {VQGameWindowTypeText, "common_game_window_text.png"},
        {VQGameWindowTypeWaiting, "common_game_window_text.png"},
        {VQGameWindowTypeRoulette, "common_game_window_m1.png"},
    };
    for (const WindowKind& kind : kinds) {
        // Names the type in a failure message, since the loop runs the same checks for all of
        // them.
        SCOPED_TRACE(kind.type);
        VQGameWindow* window = open(kind.type, "next");
        KELButtonView* body = window->getBody();
        // The bare type has no body, and the checks below would follow a null pointer, so its turn
        // ends here.
        if (!kind.picture) {
            EXPECT_EQ(body, nullptr);
            continue;
        }
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(picturesOf(body), std::vector<std::string>{kind.picture});
        EXPECT_EQ(centreOf(body), (engine::Point{240, 160}));
        // The identifier given on opening travels on the body as its user object, stored as
        // std::string; a cast to another type would throw.
        EXPECT_EQ(std::any_cast<std::string>(body->getUserObject()), "next");
        const bool waits = kind.type == VQGameWindowTypeWaiting;
        // The loading icon must be there for the waiting type and missing for the others, so both
        // directions are checked.
        EXPECT_EQ(window->getContentView()->getChildByTag(VQGameWindow::kLoadingTag) != nullptr, waits);
        // Removed so that the windows do not pile up on each other; the pointer must not be used
        // after this.
        scene->removeChild(window);
    }
    // The medium window is the size that the screens lay themselves out by.
    EXPECT_EQ(open(VQGameWindowTypeEvent)->getBody()->getContentSize(), (engine::Size{343, 263}));
    // The text window has to be at least as wide as its text, which is laid out 400 wide.
    EXPECT_GE(open(VQGameWindowTypeText)->getBody()->getContentSize().width, 400);
}

TEST_F(GameWindowTest, TapsOnTheBodyReachTheListenerAndTheBackdropSwallowsTheRest) {
    EventLog below;
    // A listener under the whole screen. It must stay silent to the end of the test, since a
    // window lets no tap through to what lies beneath it.
    hitArea(scene, {0, 0, 480, 320}, 1, &below);
    VQGameWindow* window = open(VQGameWindowTypeEvent, "kessan");
    log.onEvent = [&](KELButtonView* button, KelKit::KELButtonViewEvent event) {
        if (event == KelKit::KELButtonViewEventTouchUpInside && button->getTag() == VQGameWindow::kBodyTag) {
            EXPECT_EQ(std::any_cast<std::string>(button->getUserObject()), "kessan");
        }
    };
    // The body is 343 by 263 around (240, 160), so it reaches from 68.5 to 411.5 across and this
    // point is on it, while (10, 10) below is beside it.
    tap({240, 200});
    tap({10, 10});  // beside the window: the backdrop has no listener
    EXPECT_EQ(log.entries, (std::vector<std::string>{"1000003:1", "1000003:3"}));
    EXPECT_TRUE(below.entries.empty());

    // A transparent backdrop in its place tells the listener, under tag 0; there is still one backdrop.
    window->addButtonBlock(&log, "common_overlay_alpla0.png", 0);
    window->addButtonBlock(&log, "common_overlay_alpla0.png", 0);
    int backdrops = 0;
    for (const auto& child : window->getContentView()->getChildren()) backdrops += child->getTag() == 0;
    EXPECT_EQ(backdrops, 1);
    log.entries.clear();
    tap({10, 10});
    tap({240, 200});
    // Tag 0 is the backdrop and 1000003 the body, so each tap reaches one of the two and not both.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"0:1", "0:3", "1000003:1", "1000003:3"}));

    // With no window body, the window area is the backdrop's.
    scene->removeChild(window);
    // A tap in the middle of the screen would hit the body in other types; here nothing covers the
    // backdrop, which answers under its new tag 5.
    open(VQGameWindowTypeBare, "", "common_overlay_alpla0.png")->addButtonBlock(&log, "common_overlay_alpla0.png", 5);
    log.entries.clear();
    tap({240, 160});
    EXPECT_EQ(log.entries, (std::vector<std::string>{"5:1", "5:3"}));
    EXPECT_TRUE(below.entries.empty());
}

// Where the text of a type belongs: its point, the anchor that sits on that point, the width it
// wraps at, and whether the type shows text at all.
struct ContentPlace {
    VQGameWindowType type;
    engine::Point at;
    engine::Point anchor;
    float width;
    bool shown;
};

// kPointZero stands for "the type's own place", so text cannot be put at the origin itself. An
// anchor of (0, 1) hangs the text down from its upper left corner, and (0.5, 0.5) centres it on
// the point.
TEST_F(GameWindowTest, TheTextGoesToTheTypesOwnPlaceForTheZeroPoint) {
    const ContentPlace places[] = {
        {VQGameWindowTypeEvent, {90, 248}, {0, 1}, 300, true},
        {VQGameWindowTypeQuestion, {90, 248}, {0, 1}, 300, true},
        {VQGameWindowTypeText, {240, 160}, {0.5f, 0.5f}, 400, true},
        {VQGameWindowTypeWaiting, {240, 160}, {0.5f, 0.5f}, 400, true},
        {VQGameWindowTypeRoulette, {}, {}, 0, false},
    };
    for (const ContentPlace& place : places) {
        SCOPED_TRACE(place.type);
        VQGameWindow* window = open(place.type);
        window->addContent("ゴールしました！", kPointZero);
        engine::Label* label = contentOf(window);
        ASSERT_EQ(label != nullptr, place.shown);
        // The roulette window shows no text, so there is nothing more to compare for it.
        if (!label) continue;
        EXPECT_EQ(label->getPosition(), place.at);
        EXPECT_EQ(label->getAnchorPoint(), place.anchor);
        EXPECT_EQ(label->getDimensions().width, place.width);
        EXPECT_EQ(label->getColor(), (engine::Color{65, 65, 65}));
    }

    VQGameWindow* event = open(VQGameWindowTypeEvent);
    event->addContent("ここ", {100, 200});
    // A point other than zero is taken as given and overrides the place of the type.
    EXPECT_EQ(contentOf(event)->getPosition(), (engine::Point{100, 200}));
    VQGameWindow* centred = open(VQGameWindowTypeList);
    centred->addContentCenterTop("まんなか", kPointZero);
    // Centred text keeps the usual top of 248 but moves to the middle of the screen, 480 / 2 =
    // 240.
    EXPECT_EQ(contentOf(centred)->getPosition(), (engine::Point{240, 248}));
    EXPECT_EQ(contentOf(centred)->getHorizontalAlignment(), engine::TextAlign::centre);
    VQGameWindow* notice = open(VQGameWindowTypeText);
    notice->addContentCenterTop("なし", kPointZero);
    notice->addImage("common_loading_ic.png", kPointZero, 1);
    // The text window takes neither centred text nor pictures; both calls leave it unchanged.
    EXPECT_EQ(contentOf(notice), nullptr);
    EXPECT_EQ(notice->getContentView()->getChildByTag(VQGameWindow::kImageTag), nullptr);

    // The progress window changes one text again and again.
    VQGameWindow* progress = open(VQGameWindowTypeWaiting);
    // The first call has to create the label and the later ones must reuse it, or the texts would
    // lie on top of each other.
    for (const char* text : {"0%", "50%", "100%"}) progress->setContentText(text);
    EXPECT_EQ(textsOf(progress), std::vector<std::string>{"100%"});
}

// One expected button row: where the centres stand from left to right, and the height of the lower
// edges. No centres means that the type takes no buttons from addButton.
struct Row {
    VQGameWindowType type;
    const char* second;
    std::vector<float> centresX;
    float bottom;
};

// A single button stands at 240, the middle of the screen. A pair stands at 160 and 320, a third
// and two thirds of the 480 width. The text window keeps its row higher, at 35 instead of 3.
TEST_F(GameWindowTest, BottomButtonsStandInTheTypesRow) {
    const Row rows[] = {
        {VQGameWindowTypeEvent, "", {240}, 3},
        {VQGameWindowTypeEvent, "common_system_btn_retry.png", {160, 320}, 3},
        {VQGameWindowTypeLoveEvent, "common_system_btn_retry.png", {160, 320}, 3},
        {VQGameWindowTypeText, "common_system_btn_retry.png", {160, 320}, 35},
        {VQGameWindowTypeText, "", {240}, 35},
        {VQGameWindowTypeQuestion, "", {160, 320}, 3},
        {VQGameWindowTypeKyuyo, "common_system_btn_retry.png", {}, 0},
        {VQGameWindowTypeBare, "common_system_btn_retry.png", {}, 0},
        {VQGameWindowTypeWaiting, "common_system_btn_retry.png", {}, 0},
        {VQGameWindowTypeRoulette, "common_system_btn_retry.png", {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.type << " " << row.second);
        VQGameWindow* window = open(row.type);
        window->addButton(&log, "propose_btn_ok.png", 11, row.second, 12);
        const auto buttons = buttonsOf(window);
        // Stops the test on a wrong count, because the loop below uses the same index for both
        // lists.
        ASSERT_EQ(buttons.size(), row.centresX.size());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_FLOAT_EQ(centreOf(buttons[i]).x, row.centresX[i]);
            EXPECT_FLOAT_EQ(buttons[i]->getPositionY(), row.bottom);
            // The left button carries the first tag and the right one the second, 11 and then 12.
            EXPECT_EQ(buttons[i]->getTag(), 11 + static_cast<int>(i));
        }
    }
    // The question always answers with A and B; the list window has one button, in the middle.
    VQGameWindow* question = open(VQGameWindowTypeQuestion);
    // The pictures passed in are not used by the question type, which brings its own two.
    question->addButton(&log, "propose_btn_ok.png", 1, "", 2);
    EXPECT_EQ(picturesOf(question->getButtonView()),
              (std::vector<std::string>{"common_avatar_btn_a.png", "common_avatar_btn_b.png"}));
    VQGameWindow* list = open(VQGameWindowTypeList);
    list->addButton(&log, "propose_btn_ok.png", 1, "common_system_btn_retry.png", 2);
    ASSERT_EQ(buttonsOf(list).size(), 1u);
    // The list type drops the second button and puts the first in the middle of the window instead
    // of at its lower edge.
    EXPECT_EQ(centreOf(buttonsOf(list)[0]), (engine::Point{240, 160}));

    // A tap on a button goes to its listener by its tag.
    VQGameWindow* event = open(VQGameWindowTypeEvent);
    event->addButton(&log, "propose_btn_ok.png", 21, "common_system_btn_retry.png", 22);
    log.entries.clear();
    // The button lies over the body, and the log shows that the button alone answers, with no
    // entry for the body's tag.
    tap(centreOf(event->getButton(22)));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"22:1", "22:3"}));
}

TEST_F(GameWindowTest, CornerAndFreeButtons) {
    VQGameWindow* event = open(VQGameWindowTypeEvent);
    event->addButtonLeftTop(&log, "post_mark_btn.png", 1);
    event->addButtonRightTop(&log, "post_mark_btn.png", 2);
    event->addButtonCenterBottom(&log, "propose_btn_ok.png", 3);
    event->addButtonFree(&log, "propose_btn_ok.png", 4, {30, 40});
    event->addButtonFree(&log, "", 5, {30, 40});
    // The two corner places mirror each other around the middle of the screen: 240 - 166 = 74 and
    // 240 + 166 = 406.
    EXPECT_EQ(centreOf(event->getButton(1)), (engine::Point{74, 286}));
    EXPECT_EQ(centreOf(event->getButton(2)), (engine::Point{406, 286}));
    EXPECT_FLOAT_EQ(centreOf(event->getButton(3)).x, 240);
    EXPECT_FLOAT_EQ(event->getButton(3)->getPositionY(), 3);
    // A free button is placed by its position, not by its centre, unlike the corner buttons
    // checked above.
    EXPECT_EQ(event->getButton(4)->getPosition(), (engine::Point{30, 40}));
    EXPECT_EQ(event->getButton(5), nullptr);

    VQGameWindow* notice = open(VQGameWindowTypeText);
    notice->addButtonRightTop(&log, "post_mark_btn.png", 2);
    notice->addButtonLeftTop(&log, "post_mark_btn.png", 1);
    // The text window has its own place for the right corner, (400, 277). It has none for the left
    // one, where the button is still made but stays at the zero point.
    EXPECT_EQ(centreOf(notice->getButton(2)), (engine::Point{400, 277}));
    EXPECT_EQ(notice->getButton(1)->getPosition(), kPointZero);
}

TEST_F(GameWindowTest, PicturesTheLoveWindowAndTheRatio) {
    VQGameWindow* window = open(VQGameWindowTypeEvent);
    // As with text, the zero point means a default place, here the middle of the screen.
    window->addImage("post_mark.png", kPointZero, 1);
    window->addImage("post_mark.png", {100, 120}, 0.5f);
    window->addImage("", {100, 120}, 1);
    std::vector<engine::Node*> images;
    for (const auto& child : window->getContentView()->getChildren()) {
        if (child->getTag() == VQGameWindow::kImageTag) images.push_back(child);
    }
    // Pictures share one tag and add up instead of replacing each other, so a lookup by tag would
    // not reach them all; the loop above collects them.
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0]->getPosition(), (engine::Point{240, 160}));
    EXPECT_EQ(images[1]->getPosition(), (engine::Point{100, 120}));
    EXPECT_FLOAT_EQ(images[1]->getScale(), 0.5f);

    window->setBackgroundImage("");
    EXPECT_EQ(picturesOf(window->getBody()), std::vector<std::string>{"common_game_window_m1.png"});
    // The type is changed first because the default background is chosen from the type at the time
    // of the call.
    window->setType(VQGameWindowTypeLoveEvent);
    window->setBackgroundImage("");
    EXPECT_EQ(picturesOf(window->getBody()), std::vector<std::string>{"common_game_window_s_loveevent.png"});

    VQGameWindow* roulette = open(VQGameWindowTypeRoulette);
    roulette->addRatioLabel(25);
    // The ratio is shown as the bare number, without a percent sign.
    EXPECT_EQ(textsOf(roulette), std::vector<std::string>{"25"});

    // The waiting icon turns on its own.
    VQGameWindow* waiting = open(VQGameWindowTypeWaiting);
    engine::Node* icon = waiting->getContentView()->getChildByTag(VQGameWindow::kLoadingTag);
    EXPECT_EQ(icon->getPosition(), (engine::Point{240, 85}));
    // A few frames are enough to see a turn; the angle itself is left open.
    frames(7);
    EXPECT_NE(icon->getRotation(), 0);
}

// A poster needs an event window and a friend record with both a date and a name. If one is
// missing, nothing is added.
TEST_F(GameWindowTest, ThePosterNeedsAnEventWindowADateAndAName) {
    auto* poster = engine::make<VQFriendData>();
    poster->setPostDate("2024/05/01");
    poster->setNickName("ミル");
    auto* nameless = engine::make<VQFriendData>();
    nameless->setPostDate("2024/05/01");

    // Three windows that each miss one condition: the name, the event type, and the record itself.
    open(VQGameWindowTypeEvent)->addPoster(&log, nameless);
    open(VQGameWindowTypeLoveEvent)->addPoster(&log, poster);
    VQGameWindow* none = open(VQGameWindowTypeEvent);
    none->addPoster(&log, nullptr);
    for (const auto& child : scene->getChildren()) {
        // The cast is unchecked, so this loop relies on the scene holding nothing but game windows
        // at this point.
        EXPECT_EQ(static_cast<VQGameWindow*>(child.get())->getContentView()->getChildByTag(VQGameWindow::kPosterTag),
                  nullptr);
    }

    VQGameWindow* window = open(VQGameWindowTypeEvent);
    window->addPoster(&log, poster);
    // The date and the name end up in a single label, with the word for the poster between them.
    EXPECT_EQ(textsOf(window), std::vector<std::string>{"2024/05/01 投稿者:ミル"});
    auto* card = window->getContentView()->getChildByTag<KELButtonView>(VQGameWindow::kPosterTag);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(centreOf(card), (engine::Point{260, 52}));
    log.entries.clear();
    tap(centreOf(window->getContentView()->getChildByTag(VQGameWindow::kPostMarkTag)));
    // The mark lies with the card in the content view, and a tap on it must be reported under one
    // tag, not once for each of them.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"1000011:1", "1000011:3"}));
}

}  // namespace
}  // namespace mirufo::test
