/*
 * Checks the shared LOVE time banner: its texts, its end after five seconds and its removal by a
 * touch. Tests read it through shownText, which tells no banner, "(none)", from a banner without a
 * text, "". The instance outlives each test, so TearDown hides it and stops its actions, or a
 * delay still running could end the next test's banner.
 */
#include <gtest/gtest.h>

#include "app/menu/VQInfoLayer.h"
#include "engine/text/Label.h"
#include "tests/app/SceneFixture.h"
#include "tests/toolkit/ToolkitFixture.h"

namespace mirufo::test {
namespace {

class InfoLayerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::Director::shared().replaceScene(scene);
        scene->addChild(&banner);
        frames(1);
    }
    void TearDown() override {
        banner.hide();
        banner.stopAllActions();
        banner.removeFromParent();
        SceneTest::TearDown();
    }
    std::string shownText() const {
        if (!banner.getBanner()) return "(none)";
        auto* text = banner.getBanner()->getChildByTag(1)->getChildByTag<engine::Label>(2);
        return text ? text->getString() : "";
    }

    engine::Ref<engine::Scene> scene = engine::Scene::create();
    VQInfoLayer& banner = *VQInfoLayer::getInstance();
};

TEST_F(InfoLayerTest, TheBannerShowsItsTextForFiveSeconds) {
    banner.show(VQInfoLayerTypeLoveTimeStart);
    EXPECT_EQ(shownText(), "[ド派手エフェクト求む] LOVETIME 開始!!");
    seconds(4.9f);
    EXPECT_EQ(shownText(), "[ド派手エフェクト求む] LOVETIME 開始!!");
    seconds(0.2f);
    EXPECT_EQ(shownText(), "(none)");
    // A type with no text of its own still puts up a banner, hence "" and not "(none)".
    banner.show(static_cast<VQInfoLayerType>(7));
    EXPECT_EQ(shownText(), "");
}

TEST_F(InfoLayerTest, AnyTouchTakesItAwayAtTouchDownEvenOnTheWindow) {
    banner.show(VQInfoLayerTypeLoveTimeEnd);
    frames(1);
    Finger finger({240, 166});
    EXPECT_EQ(shownText(), "(none)");
    finger.lift();
    banner.hide();
    EXPECT_EQ(shownText(), "(none)");
}

TEST_F(InfoLayerTest, TheFirstDelayAlsoEndsALaterBanner) {
    banner.show(VQInfoLayerTypeLoveTimeStart);
    seconds(3);
    banner.show(VQInfoLayerTypeLoveTimeEnd);
    EXPECT_EQ(shownText(), "[ド派手エフェクト求む] LOVETIME 終了!!");
    // This is 5.1 s after the first show but only 2.1 s after the second.
    seconds(2.1f);
    EXPECT_EQ(shownText(), "(none)");
}

}  // namespace
}  // namespace mirufo::test
