// The recipe panel's preview of what a mix makes, and the press show that skips to the reward once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/records/VQAvatarItem.h"
#include "app/widgets/VQAvatarGetItemLayer.h"
#include "items/mix/VQItemMixDetailLayer.h"
#include "items/mix/VQItemMixResultLayer.h"
#include "tests/toolkit/ToolkitFixture.h"

namespace {

using Log = std::vector<std::string>;
using Texts = VQAvatarItemData::Texts;

/// Writes down what the panel tells about its preview.
struct PreviewLog : engine::Object, VQItemMixDetailLayerDelegate {
    void vqItemMixDetailLayerResultWillShow() override { entries.push_back("will show"); }
    void vqItemMixDetailLayerResultDidEndShow() override { entries.push_back("shown"); }
    void vqItemMixDetailLayerResultWillHide() override { entries.push_back("will hide"); }
    void vqItemMixDetailLayerResultDidEndHide() override { entries.push_back("hidden"); }
    // Entries stand in call order and the tests compare the whole list, so a call that is missing,
    // repeated or out of order fails.
    Log entries;
};

VQAvatarItemData* item(int id, const std::string& type) {
    VQAvatarItemData* made = VQAvatarItemData::create();
    made->setID(id);
    made->setType(type);
    return made;
}

class MixPreview : public mirufo::test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        VQAvatarItemData* base = item(10, "1");
        // The lists are comma-joined and go together by position: material 11 has type 9 and so
        // has 12, while the one recipe makes item 20 of type 1, not yet had (0).
        base->setMaterialItems(Texts{"11,12"});
        base->setMaterialTypes(Texts{"9,9"});
        base->setComposedItemID(Texts{"20"});
        base->setComposedType(Texts{"1"});
        base->setComposedGotStatus(Texts{"0"});
        g_oAvatarItem.setAvatarItems(VQAvatarItemList{base, item(11, "9"), item(12, "9")});
        log = engine::make<PreviewLog>();
        panel = VQItemMixDetailLayer::create(0);
        panel->setDelegate(log);
        panel->setMixResult(20, "1", 0);
        scene->addChild(panel);
    }
    // The button's centre is given in its own space, half its size each way, and turned into world
    // space for the tap. A failed assertion leaves only this helper, and the calling test runs on.
    void pressPreview() {
        auto* button = panel->getChildByTag<KelKit::KELButtonView>(VQItemMixDetailLayer::kPreviewButton);
        ASSERT_TRUE(button);
        tap(button->convertToWorldSpace({button->getContentSize().width / 2, button->getContentSize().height / 2}));
    }
    bool open() const { return panel->getChildByTag(VQItemMixDetailLayer::kPreviewBack)->isVisible(); }
    // At 60 frames to the second, half a second is 30 frames; a fraction of a frame is cut off.
    void seconds(float count) { frames(static_cast<int>(count * 60)); }

    engine::Ref<PreviewLog> log;
    VQItemMixDetailLayer* panel = nullptr;
};

TEST_F(MixPreview, ThePreviewClosesByItselfAfterTwoSecondsOrAtOnceByItsButton) {
    pressPreview();
    seconds(0.5f);
    EXPECT_TRUE(open());
    EXPECT_EQ(log->entries, (Log{"will show", "shown"}));
    // Makes 1.9 seconds since the press, just short of the two; the half second after it goes to
    // 2.4 and leaves room for the hiding to end.
    seconds(1.4f);
    EXPECT_TRUE(open());
    seconds(0.5f);
    EXPECT_FALSE(open());
    EXPECT_EQ(log->entries, (Log{"will show", "shown", "will hide", "hidden"}));

    log->entries.clear();
    pressPreview();
    seconds(0.5f);
    pressPreview();
    seconds(0.5f);
    EXPECT_FALSE(open());
    EXPECT_EQ(log->entries, (Log{"will show", "shown", "will hide", "hidden"}));
    // Closed by hand, the timer of that opening is gone too.
    seconds(2);
    // A timer still running would have hidden the preview once more and written further entries.
    EXPECT_EQ(log->entries.size(), 4u);
}

TEST_F(MixPreview, ANewRecipeClosesAnOpenPreviewWithoutTellingAndItsTimerGoes) {
    pressPreview();
    seconds(0.5f);
    // Drops the entries of the opening, so that whatever stands in the log later comes from the
    // new recipe or the old timer.
    log->entries.clear();
    panel->setMixResult(21, "9", 1);
    EXPECT_FALSE(open());
    seconds(3);
    EXPECT_EQ(log->entries, Log{});
    // The result of a recipe the player has had is in its own colours.
    auto* result = panel->getChildByTag(VQItemMixDetailLayer::kPreviewPicture);
    EXPECT_EQ(result->getColor().r, 255);
}

class MixShow : public mirufo::test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        VQAvatarItemData* base = item(10, "1");
        // Four materials, one more than the show lets jump, so that the limit of three is put to
        // the test.
        base->setMaterialItems(Texts{"11,12,13,14"});
        base->setMaterialTypes(Texts{"9,9,9,9"});
        show = VQItemMixResultLayer::create(base, item(20, "1"), 0);
        scene->addChild(show);
    }
    int rewards() const {
        int count = 0;
        // Each match adds one, so that a second reward would be counted, where a lookup by tag
        // could only tell that there is one.
        for (const auto& child : show->getChildren()) count += child->getTag() == VQItemMixResultLayer::kRewardTag;
        return count;
    }
    void skip() {
        auto* scene = show->getChildByTag(VQItemMixResultLayer::kSceneTag);
        auto* button = scene ? scene->getChildByTag<KelKit::KELButtonView>(VQItemMixResultLayer::kSkipButton) : nullptr;
        ASSERT_TRUE(button);
        tap(button->convertToWorldSpace({button->getContentSize().width / 2, button->getContentSize().height / 2}));
    }

    VQItemMixResultLayer* show = nullptr;
};

TEST_F(MixShow, OnlyTheFirstThreeMaterialsJumpAndTheRewardComesOnceWhenTheShowIsSkipped) {
    auto* press = show->getChildByTag(VQItemMixResultLayer::kSceneTag);
    int materials = 0;
    for (int tag = VQItemMixResultLayer::kFirstMaterialTag; tag < VQItemMixResultLayer::kFirstMaterialTag + 4; ++tag) {
        materials += press->getChildByTag(tag) != nullptr;
    }
    EXPECT_EQ(materials, 3);
    frames(100);
    skip();
    frames(2);
    EXPECT_EQ(rewards(), 1);
    EXPECT_FALSE(show->getChildByTag(VQItemMixResultLayer::kSceneTag));
    // Runs to frame 302, well past the 180 of the full show, so that an end still scheduled would
    // have added a second reward.
    frames(200);
    EXPECT_EQ(rewards(), 1);
}

TEST_F(MixShow, WithoutASkipThePressGivesWayToTheRewardAfterThreeSeconds) {
    // 170 frames are 2.83 seconds and the 20 more make 3.17, so the change is held between the
    // two.
    frames(170);
    EXPECT_EQ(rewards(), 0);
    frames(20);
    EXPECT_EQ(rewards(), 1);
    frames(200);
    EXPECT_EQ(rewards(), 1);
}

}  // namespace
