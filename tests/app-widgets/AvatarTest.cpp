/*
 * Checks the avatar figure, which is built from stacked picture parts, and the animations that pop
 * a view up and down. Figures are placed in the fixture's scene and judged by the picture names,
 * colours and positions of their children, and taps are collected through a delegate. The
 * animation tests advance time frame by frame and compare scale and position at chosen frames, so
 * their frame counts depend on the durations inside VQAvatarAnim.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/widgets/VQAvatarAnim.h"
#include "app/widgets/VQAvatarCellLayer.h"
#include "tests/app-widgets/WidgetFixture.h"

namespace mirufo::test {
namespace {

using Pictures = std::vector<std::string>;

class AvatarTest : public WidgetTest {
protected:
    // Records the tag of each tapped figure, in order, so a test can tell both which figure
    // answered and how often.
    struct Taps : engine::Object, VQAvatarCellLayerDelegate {
        void selectAvatarCell(VQAvatarCellLayer* cell) override { tapped.push_back(cell->getTag()); }
        std::vector<int> tapped;
    };

    // Places the figure in the middle of the 480 by 320 screen; tests that tap rely on that point.
    // Without a delegate, taps on the figure are told to nobody.
    VQAvatarCellLayer* figure(int id, int fid, const std::string& sex, VQAvatarCellLayerDelegate* delegate = nullptr) {
        VQAvatarCellLayer* made = VQAvatarCellLayer::create(id, fid, sex, delegate);
        made->setPosition({240, 160});
        scene->addChild(made);
        return made;
    }
    // The parts from the bottom of the stack up.
    static Pictures parts(VQAvatarCellLayer* figure) {
        Pictures names;
        for (const auto& child : figure->getChildren()) {
            // The figure also holds its tap area, which is a button view and not a sprite; the
            // cast leaves it out so that the list has pictures alone.
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get())) names.push_back(sprite->getPictureName());
        }
        return names;
    }

    Taps taps;
};

struct Dressed {
    int id;
    int fid;
    const char* sex;
    Pictures parts;
};

// The costume number picks a body and a head picture for the sex, and the foot number picks one
// picture shared by both sexes. -1 means not worn: costume 0 with foot -1 gives item0_body and
// item0_head but no item0.png.
TEST_F(AvatarTest, AFigureWearsItsCostumeAndFootItemForItsSex) {
    const Dressed cases[] = {
        {0,
         0,
         "m",
         {"avatar_base.png", "face0_m.png", "hair0_m.png", "item0_body_m.png", "item0_head_m.png", "item0.png"}},
        {0, -1, "f", {"avatar_base.png", "face0_f.png", "hair0_f.png", "item0_body_f.png", "item0_head_f.png"}},
        // An unknown sex, or none, is drawn as a boy's.
        {-1, 0, "-", {"avatar_base.png", "face0_m.png", "hair0_m.png", "item0.png"}},
        {-1, -1, "x", {"avatar_base.png", "face0_m.png", "hair0_m.png"}},
    };
    for (const Dressed& each : cases) {
        SCOPED_TRACE(each.sex);
        VQAvatarCellLayer* made = figure(each.id, each.fid, each.sex);
        EXPECT_EQ(parts(made), each.parts);
        // The figure takes the size of its base picture, so clothes do not change the room it
        // needs.
        EXPECT_EQ(made->getContentSize(), made->getChildByTag(VQAvatarCellLayer::kBase)->getContentSize());
    }
    // Drawn centred on its place, the foot item small beside the feet.
    VQAvatarCellLayer* made = figure(0, 0, "m");
    EXPECT_EQ(centreOf(made->getChildByTag(VQAvatarCellLayer::kBase)), (engine::Point{240, 160}));
    engine::Node* foot = made->getChildByTag(VQAvatarCellLayer::kFoot);
    EXPECT_EQ(foot->getPosition(), (engine::Point{-40, -60}));
    EXPECT_FLOAT_EQ(foot->getScale(), 0.7f);
}

TEST_F(AvatarTest, RedressingChangesOnlyThePartsAskedFor) {
    VQAvatarCellLayer* made = figure(0, 0, "m");
    // kUnchanged keeps a part as it is, while -1 takes it off, so the two must not be mixed up.
    made->updateAvatar(VQAvatarCellLayer::kUnchanged, VQAvatarCellLayer::kUnchanged, "f");
    // The costume keeps what it was drawn for; face and hair follow the new sex.
    EXPECT_EQ(parts(made), (Pictures{"avatar_base.png", "face0_f.png", "hair0_f.png", "item0_body_m.png",
                                     "item0_head_m.png", "item0.png"}));
    made->updateAvatar(-1, VQAvatarCellLayer::kUnchanged, "f");
    EXPECT_EQ(parts(made), (Pictures{"avatar_base.png", "face0_f.png", "hair0_f.png", "item0.png"}));
    EXPECT_EQ(made->getID(), -1);
    // Asking for costume 0 again draws it for the sex given now, so the body and head turn into
    // the "f" pictures.
    made->updateAvatar(0, -1, "f");
    EXPECT_EQ(parts(made),
              (Pictures{"avatar_base.png", "face0_f.png", "hair0_f.png", "item0_body_f.png", "item0_head_f.png"}));
    EXPECT_EQ(made->getFID(), -1);
    made->updateAvatar(VQAvatarCellLayer::kUnchanged, 0, "m");
    // A foot item put back later must still end up at the top of the stack.
    EXPECT_EQ(parts(made).back(), "item0.png");
}

TEST_F(AvatarTest, GreyingAndFadingTouchThePartsOnly) {
    // Costume and foot item are both worn, so each tag in the loop below has a child to look up;
    // with a part missing the lookup would give null.
    VQAvatarCellLayer* made = figure(0, 0, "m", &taps);
    made->changeColor(true);
    made->changeOpacity(128);
    for (int tag = VQAvatarCellLayer::kBase; tag <= VQAvatarCellLayer::kFoot; ++tag) {
        EXPECT_EQ(made->getChildByTag(tag)->getColor(), (engine::Color{166, 166, 166}));
        EXPECT_EQ(made->getChildByTag(tag)->getOpacity(), 128);
    }
    auto* tapArea = made->getChildByTag<KelKit::KELButtonView>(VQAvatarCellLayer::kTapArea);
    // The tap area keeps its plain white, as greying is meant for the visible parts.
    EXPECT_EQ(tapArea->getSprite()->getColor(), (engine::Color{255, 255, 255}));
    made->changeColor(false);
    EXPECT_EQ(made->getChildByTag(VQAvatarCellLayer::kHead)->getColor(), (engine::Color{255, 255, 255}));
}

TEST_F(AvatarTest, ATapOnTheFigureTellsItsDelegate) {
    VQAvatarCellLayer* made = figure(0, 0, "m", &taps);
    // The tag is set after creation and still reaches the delegate, because Taps reads it from the
    // cell at the moment of the tap.
    made->setTag(20003);
    tap({240, 200});
    EXPECT_EQ(taps.tapped, std::vector<int>{20003});
    // Released beside it, or beside its picture from the start: no tap.
    Finger finger({240, 160});
    finger.lift({400, 300});
    tap({240 + 60, 160});
    EXPECT_EQ(taps.tapped.size(), 1u);

    figure(0, 0, "f", nullptr)->setPosition({100, 100});
    tap({100, 100});
    EXPECT_EQ(taps.tapped.size(), 1u);
}

class PopTest : public WidgetTest {
protected:
    // A view of 200 × 100, placed by its lower-left corner.
    KelKit::KELView* popup() {
        KelKit::KELView* view = KelKit::KELView::create();
        view->setContentSize({200, 100});
        view->setPosition({140, 110});
        scene->addChild(view);
        return view;
    }
    // Converts seconds to frames at 60 a second; the added half rounds to the nearest frame, so
    // 0.5 seconds gives 30.
    void seconds(float time) { frames(static_cast<int>(time * 60 + 0.5f)); }
};

TEST_F(PopTest, PoppingUpGrowsFromTheBottomMiddlePastItsSizeAndSettles) {
    KelKit::KELView* view = popup();
    // An odd scale beforehand shows that the animation sets its own: it starts from 0 and ends at
    // 1, not at 0.4.
    view->setScale(0.4f);
    std::vector<std::string> calls;
    VQAvatarAnim::animBlowPopUp(
        view, 0.5f, [&](engine::Node* node) { calls.push_back(node == view ? "first" : "?"); },
        [&](engine::Node*) { calls.push_back("second"); });
    // Both hold before the first frame, so the view is not seen at full size during the delay. It
    // waits at its bottom middle, 140 + 200 / 2 = 240.
    EXPECT_EQ(view->getScale(), 0);
    EXPECT_EQ(view->getPosition(), (engine::Point{240, 110}));
    seconds(0.5f);
    EXPECT_EQ(view->getScale(), 0);
    frames(1 + 9);  // the first step only starts the clock
    EXPECT_NEAR(view->getScale(), 1.1f, 0.001f);
    // At scale 1.1 the view is 220 wide, and keeping its middle at 240 puts the left edge at 240 -
    // 110 = 130.
    EXPECT_NEAR(view->getPositionX(), 130, 0.01f);
    EXPECT_TRUE(calls.empty());
    frames(6);
    EXPECT_FLOAT_EQ(view->getScale(), 1);
    EXPECT_EQ(view->getPosition(), (engine::Point{140, 110}));
    // The callbacks run in the order they were passed, and not before the view has settled.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PopTest, PoppingDownSwellsThenShrinksIntoTheBottomMiddleAndIsPutBack) {
    KelKit::KELView* view = popup();
    int told = 0;
    // The first callback is left out, and the second must still be called, exactly once.
    VQAvatarAnim::animBlowPopDown(view, 0, {}, [&](engine::Node* node) {
        ++told;
        // Gone, in its own place.
        EXPECT_EQ(node->getScale(), 0);
        EXPECT_EQ(node->getPosition(), (engine::Point{140, 110}));
    });
    frames(1 + 6);
    // Swelling takes six frames after the starting one and leaves the position alone; moving
    // begins with the shrinking.
    EXPECT_NEAR(view->getScale(), 1.1f, 0.001f);
    EXPECT_EQ(view->getPosition(), (engine::Point{140, 110}));
    // Eased in: eight ninths of the way in time is (8/9)^5 of the way to scale 0 and to the bottom middle.
    frames(8);
    // This is about 0.555, so the scale expected is near 0.49 and the left edge near 195.5.
    const float eased = std::pow(8.f / 9, 5.f);
    EXPECT_NEAR(view->getScale(), 1.1f * (1 - eased), 0.001f);
    EXPECT_NEAR(view->getPositionX(), 140 + 100 * eased, 0.01f);
    frames(2);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(view->getPosition(), (engine::Point{140, 110}));
}

}  // namespace
}  // namespace mirufo::test
