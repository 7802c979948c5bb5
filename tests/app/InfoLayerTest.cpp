#include <gtest/gtest.h>

#include "app/menu/VQInfoLayer.h"
#include "engine/text/Label.h"
#include "tests/toolkit/ToolkitFixture.h"

namespace mirufo::test {
namespace {

class InfoLayerTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        scene->addChild(&banner);
    }
    void TearDown() override {
        banner.hide();
        banner.stopAllActions();
        ToolkitTest::TearDown();
    }
    std::string shownText() const {
        if (!banner.getBanner()) return "(none)";
        auto* text = banner.getBanner()->getChildByTag(1)->getChildByTag<engine::Label>(2);
        return text ? text->getString() : "";
    }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

    VQInfoLayer& banner = *VQInfoLayer::getInstance();
};

TEST_F(InfoLayerTest, TheBannerShowsItsTextForFiveSeconds) {
    banner.show(VQInfoLayerTypeLoveTimeStart);
    EXPECT_EQ(shownText(), "[ド派手エフェクト求む] LOVETIME 開始!!");
    seconds(4.9f);
    EXPECT_EQ(shownText(), "[ド派手エフェクト求む] LOVETIME 開始!!");
    seconds(0.2f);
    EXPECT_EQ(shownText(), "(none)");
    banner.show(static_cast<VQInfoLayerType>(7));
    EXPECT_EQ(shownText(), "");
}

TEST_F(InfoLayerTest, TheFirstDelayAlsoEndsALaterBanner) {
    banner.show(VQInfoLayerTypeLoveTimeStart);
    seconds(3);
    banner.show(VQInfoLayerTypeLoveTimeEnd);
    EXPECT_EQ(shownText(), "[ド派手エフェクト求む] LOVETIME 終了!!");
    seconds(2.1f);
    EXPECT_EQ(shownText(), "(none)");
}

}  // namespace
}  // namespace mirufo::test
