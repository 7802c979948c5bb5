/*
 * Runs the main scene against scripted server answers and checks its layers, the sliding menu with
 * its badge and screens, the staff roll, and the application's back key and pause. Most tests
 * begin with enter(), which makes a new main scene the running one and leaves the menu closed; the
 * last one starts through VQApplication instead. The menu and the help are single instances that
 * pass from one main scene to the next, so what a test leaves in them is met by the following one.
 */
#include <gtest/gtest.h>

#include "api/records/VQAvatarItem.h"
#include "api/records/VQFriends.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/menu/VQOtherLayer.h"
#include "app/menu/VQStaffrollLayer.h"
#include "app/scenes/VQApplication.h"
#include "app/scenes/VQMainScene.h"
#include "app/scenes/VQTitleScene.h"
#include "app/widgets/VQAvatarGetItemLayer.h"
#include "app/widgets/VQManualLayer.h"
#include "app/widgets/VQSoundManager.h"
#include "desktop/platform/DesktopDialog.h"
#include "engine/text/Label.h"
#include "tests/app/SceneFixture.h"
#include "toolkit/bridge/KELPlatformUtil.h"

namespace mirufo::test {
namespace {

/// The main scene as the title leaves the player in it.
class MenuTest : public SceneTest {
protected:
    void enter() {
        engine::Scene* scene = engine::Scene::create();
        main = VQMainScene::create();
        scene->addChild(main);
        engine::Director::shared().replaceScene(scene);
        frames(2);
        // The menu lives on from test to test: each starts from a closed one.
        menu().closeMenu();
        seconds(0.3);
    }
    engine::Node* panel() const { return menu().getChildByTag(VQAvatarLayer::kPanel); }
    KelKit::KELButtonView* button(int tag) const { return panel()->getChildByTag<KelKit::KELButtonView>(tag); }

    /// Made at its first use, once the art can be found.
    static VQAvatarLayer& menu() { return *VQAvatarLayer::getInstance(); }

    // A bare pointer: the running scene holds the main scene, and each enter() points this at the
    // new one.
    VQMainScene* main = nullptr;
};

TEST_F(MenuTest, TheMainSceneStacksBoardMenuBusyOverlayAndHelpInThatOrder) {
    enter();
    const auto& children = main->getChildren();
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0]->getTag(), 2000);
    EXPECT_EQ(children[1].get(), &menu());
    EXPECT_EQ(children[1]->getZOrder(), 4000);
    EXPECT_EQ(children[2]->getTag(), 5000);
    EXPECT_EQ(children[3].get(), VQManualLayer::getInstance());
    EXPECT_EQ(children[3]->getZOrder(), 6000);
    // No purchase waits to be confirmed.
    EXPECT_EQ(count("/onChargingSelection.api"), 0u);

    // The next main scene takes the menu and the help over from this one.
    main->removeChild(&menu());
    // Only the menu was detached by hand. The help still hangs in the old main scene here and has
    // to change parents all the same.
    enter();
    EXPECT_EQ(menu().getParent(), main);
    EXPECT_EQ(VQManualLayer::getInstance()->getParent(), main);
}

TEST_F(MenuTest, APurchaseTheServerHasNotConfirmedIsSentAgainAndStaysStoredWhenRefused) {
    // Stored before enter(), because entering the main scene is what sends a waiting purchase
    // again.
    engine::Settings::getInstance()->setString("gplay_purchase_data", R"({"orderId":"GPA.1"})");
    answers["/onChargingSelection.api"] = R"({"status":"NG","error":"receipt"})";
    enter();
    ASSERT_TRUE(runUntil([&] { return count("/onChargingSelection.api") == 1; }));
    frames(2);
    // Every value goes out encoded, the one that is missing as well.
    EXPECT_EQ(lastCall("/onChargingSelection.api")->body, "receipt=&data=%7B%22orderId%22%3A%22GPA.1%22%7D&signature=");
    // A refusal must not erase the purchase, or the player could not have it confirmed later.
    EXPECT_EQ(engine::Settings::getInstance()->getString("gplay_purchase_data"), R"({"orderId":"GPA.1"})");
}

TEST_F(MenuTest, TheTabSlidesTheMenuInAndOutAndIgnoresTapsWhileItMoves) {
    enter();
    ASSERT_EQ(menu().getMenuType(), VQAvatarMenuTypeClose);
    // Closed, the panel stands 84 points to the right of its open place at 0, and its buttons take
    // no touches.
    EXPECT_EQ(panel()->getPosition(), (engine::Point{84, 0}));
    EXPECT_FALSE(button(VQAvatarLayer::kShop)->getTouchEnable());

    ASSERT_TRUE(press("main_menu_close.png"));
    frames(2);
    EXPECT_EQ(menu().getMenuType(), VQAvatarMenuTypeMoving);
    // The buttons answer from the start of the slide.
    EXPECT_TRUE(button(VQAvatarLayer::kShop)->getTouchEnable());
    // This second tap falls into the slide. Had it counted, the menu would be on its way back and
    // not open after the 0.3 s.
    ASSERT_TRUE(press("main_menu_close.png"));
    seconds(0.3);
    EXPECT_EQ(menu().getMenuType(), VQAvatarMenuTypeOpen);
    EXPECT_EQ(panel()->getPosition(), (engine::Point{0, 0}));

    ASSERT_TRUE(press("main_menu_close.png"));
    seconds(0.3);
    EXPECT_EQ(menu().getMenuType(), VQAvatarMenuTypeClose);
    EXPECT_EQ(panel()->getPosition(), (engine::Point{84, 0}));
}

TEST_F(MenuTest, TheBadgeCountsTheFriendApplications) {
    enter();
    // An empty list hides the badge; three entries show it with "3".
    g_oFriends.setFriendApplyedDatas(VQFriendList{});
    menu().setFriendApplyedNum();
    engine::Node* badge = panel()->getChildByTag(VQAvatarLayer::kBadge);
    EXPECT_FALSE(badge->isVisible());
    g_oFriends.setFriendApplyedDatas(
        VQFriendList{VQFriendData::create(), VQFriendData::create(), VQFriendData::create()});
    menu().setFriendApplyedNum();
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->getChildByTag<engine::Label>(VQAvatarLayer::kBadgeCount)->getString(), "3");
    g_oFriends.setFriendApplyedDatas(std::nullopt);
    // The friends are global and the menu is shared, so both are brought back to having no list
    // before the next test.
    menu().setFriendApplyedNum();
}

TEST_F(MenuTest, TheMenuOpensItsScreensOneAtATimeAndStaysAsItWas) {
    enter();
    ASSERT_TRUE(press("main_menu_close.png"));
    seconds(0.3);
    ASSERT_TRUE(press("main_menu_btn_other.png"));
    frames(2);
    EXPECT_NE(dynamic_cast<VQOtherLayer*>(menu().getCurrentView()), nullptr);
    // A reward that comes meanwhile waits for the options to close.
    VQAvatarItemData* coins = VQAvatarItemData::create();
    coins->setCoin(5);
    menu().addGetItemLayer(coins);
    EXPECT_EQ(menu().getQueueCount(), 1);
    // The options ask the server about the campaign when they open; the back button is pressed
    // only after that answer is in.
    ASSERT_TRUE(runUntil([&] { return count("/chkCampaignEnable.api") == 1; }));
    frames(2);
    ASSERT_TRUE(press("common_avatar_btn_back.png"));
    frames(3);
    // Closing the options is enough to bring up the waiting reward: nothing else is pressed.
    EXPECT_NE(dynamic_cast<VQAvatarGetItemLayer*>(menu().getCurrentView()), nullptr);
    menu().removeAllLayer();
    frames(2);
    EXPECT_EQ(menu().getMenuType(), VQAvatarMenuTypeOpen);
}

TEST_F(MenuTest, TheStaffRollRisesForItsTimeThenFadesToBlackAndATapEndsIt) {
    enter();
    VQStaffrollLayer* roll = VQStaffrollLayer::create();
    menu().addLayer(roll);
    frames(2);
    int tiles = 0;
    // The walk visits the node it starts from as well, so the roll itself is left out of the
    // count. The sum below, 78, is a lower bound.
    roll->getChildByTag(VQStaffrollLayer::kRollTag)->walk([&](engine::Node& node) {
        if (&node != roll->getChildByTag(VQStaffrollLayer::kRollTag)) ++tiles;
    });
    EXPECT_GE(tiles, 38 + 14 + 5 + 18 + 3);
    seconds(43);
    // After 43 s the roll should be about half way to its end at 2990, that is near 1495; the wide
    // bounds leave room for the pace.
    const float halfway = roll->getChildByTag(VQStaffrollLayer::kRollTag)->getPositionY();
    EXPECT_GT(halfway, 1000);
    EXPECT_LT(halfway, 2000);
    // 87 s in, the roll has reached its end and the black has not begun; by 89 s it has.
    seconds(44);
    EXPECT_FLOAT_EQ(roll->getChildByTag(VQStaffrollLayer::kRollTag)->getPositionY(), 2990);
    EXPECT_TRUE(shows("staff_back1_gplay.png"));
    EXPECT_FALSE(shows("common_overlay_black.png"));
    seconds(2);
    ASSERT_TRUE(shows("common_overlay_black.png"));
    seconds(6);
    // The music is still the staff roll's after the picture has faded; only the tap closes the
    // layer.
    EXPECT_EQ(VQSoundManager::getInstance()->getBGM(), VQSoundBGMStaffroll);

    tap({240, 160});
    frames(2);
    EXPECT_EQ(menu().getCurrentView(), nullptr);
}

TEST_F(MenuTest, TheBackKeyAsksBeforeTheGameEndsAndOnlyItsOKEndsIt) {
    VQApplication application;
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    frames(2);
    EXPECT_EQ(engine::Director::shared().getContentScaleFactor(), 2);
    EXPECT_EQ(KelKit::KELPlatformUtil::getServerEnv(), "pro");
    ASSERT_NE(engine::Director::shared().getRunningScene()->getChildByTag(VQTitleScene::kTag), nullptr);

    desktop::DesktopPlatform& platform = desktop::DesktopPlatform::shared();
    platform.backKey();
    frames(1);
    EXPECT_TRUE(showsText("「ミルフォ」を終了しますか？"));
    // The back key again, or "キャンセル", leaves all as it was.
    platform.backKey();
    frames(1);
    EXPECT_FALSE(showsText("「ミルフォ」を終了しますか？"));
    EXPECT_FALSE(engine::Director::shared().isEnding());
    application.onAndroidHardMenu();

    // Away and back: the game stops and goes on.
    application.applicationDidEnterBackground();
    EXPECT_FALSE(engine::Director::shared().isAnimating());
    EXPECT_TRUE(engine::Director::shared().isPaused());
    application.applicationWillEnterForeground();
    EXPECT_TRUE(engine::Director::shared().isAnimating());
    EXPECT_FALSE(engine::Director::shared().isPaused());

    platform.backKey();
    frames(1);
    // Guards the call on the next line, which needs a dialog to answer. Answer 1 is the OK.
    ASSERT_NE(platform.topDialog(), nullptr);
    platform.topDialog()->answer(1);
    EXPECT_TRUE(engine::Director::shared().isEnding());
}

}  // namespace
}  // namespace mirufo::test
