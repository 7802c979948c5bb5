/*
 * Plays the title from launch to the scene that follows it, against canned server answers, and
 * checks both the screen and the requests by path, order and body. A test sets its answers and any
 * stored login key first, then calls launch() and waits with runUntil for a state rather than for
 * a fixed time. Without a key the road ends in VQStartScene, with one it ends in VQMainScene. A
 * maintenance, an entrance limit, a refused or failed request and a failed resource update each
 * stop it earlier, and the tests show which requests had gone out by then.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "api/records/VQAvatar.h"
#include "api/records/VQFriends.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/scenes/VQMainScene.h"
#include "app/scenes/VQStartScene.h"
#include "app/scenes/VQTitleScene.h"
#include "app/widgets/VQErrorLayer.h"
#include "app/widgets/VQSoundManager.h"
#include "board/VQGameLayer.h"
#include "engine/text/Label.h"
#include "tests/app/SceneFixture.h"
#include "toolkit/bridge/KELPlatformUtil.h"

namespace mirufo::test {
namespace {

// Keeps no pointers of its own: each lookup starts again from the running scene, because launch()
// and the title itself replace that scene during a test. A pointer taken from a lookup is good
// only while its scene stands.
class TitleSceneTest : public SceneTest {
protected:
    void launch() { engine::Director::shared().replaceScene(VQTitleScene::scene()); }
    // Null before a scene runs and again once another scene has taken over, which is why the
    // waiting predicates test title() before they look for a child.
    VQTitleScene* title() const {
        engine::Scene* scene = engine::Director::shared().getRunningScene();
        return scene ? scene->getChildByTag<VQTitleScene>(VQTitleScene::kTag) : nullptr;
    }
    // Looks at the direct children of the running scene only, and a subclass of T counts too. It
    // stays false during a transition, so a wait on it ends only when the change of scene is
    // complete.
    template <class T>
    bool runs() const {
        engine::Scene* scene = engine::Director::shared().getRunningScene();
        if (!scene || engine::Director::shared().isInTransition()) return false;
        for (const auto& child : scene->getChildren()) {
            if (dynamic_cast<T*>(child.get())) return true;
        }
        return false;
    }
    // Gives the first alert in child order. A scene must already be running, so call it after
    // launch().
    VQErrorLayer* alert() const {
        engine::Scene* scene = engine::Director::shared().getRunningScene();
        for (const auto& child : scene->getChildren()) {
            if (auto* found = dynamic_cast<VQErrorLayer*>(child.get())) return found;
        }
        return nullptr;
    }
    /// The labels of the notice screen, by their text.
    engine::Label* noticeLabel(const std::string& text) const {
        // The title must still be running here, so the tests wait for the notice before they ask
        // for its labels.
        engine::Node* notice = title()->getChildByTag(VQTitleScene::kNoticeTag);
        if (!notice) return nullptr;
        for (const auto& child : notice->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child.get());
            // The whole text has to match. Null therefore means either that the label is missing
            // or that its wording differs.
            if (label && label->getString() == text) return label;
        }
        return nullptr;
    }
    // Must come before launch(). With it the entrance check sends "key=MYKEY" and the login
    // follows; without it the body is just "key=" and the road leads to registration.
    void keepLoginKey() { engine::Settings::getInstance()->setString("loginkey", "MYKEY"); }
};

TEST_F(TitleSceneTest, AFirstLaunchPreparesTheResourcesAndHandsOverToRegistrationWithoutLoggingIn) {
    launch();
    ASSERT_TRUE(runUntil([&] { return title() && title()->getChildByTag(VQTitleScene::kProgressTag); }));
    EXPECT_TRUE(showsText("必要なデータを準備しています..."));
    EXPECT_TRUE(shows("start_back_gplay.png"));
    ASSERT_TRUE(runUntil([&] { return runs<VQStartScene>(); }));
    // The list is compared whole, so this also proves that no login was sent.
    EXPECT_EQ(paths(), (std::vector<std::string>{"/getMaintenance.api", "/getEntranceLimit.api"}));
    // The entrance check carries the (empty) key, encoded.
    EXPECT_EQ(lastCall("/getEntranceLimit.api")->body, "key=");
    // From now on our own copies come first, and the package's files are still found.
    const auto& paths = engine::Files::getInstance()->getSearchPaths();
    // From the declaration above, the name paths means the search folders and hides the helper
    // used for the requests, so the check of the requests has to stand before it.
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0], engine::Files::getInstance()->getWritablePath());
    EXPECT_EQ(paths[1], "hd/");
}

TEST_F(TitleSceneTest, MaintenanceShowsItsNoticeUntilAReloadFindsItOver) {
    // OK is the answer that holds the player back: it means a maintenance is on and brings the
    // text of its notice. NG, set further down, lets the title go on.
    answers["/getMaintenance.api"] = R"({"status":"OK","date":"4/1 10:00〜12:00","description":"工事中です。"})";
    launch();
    ASSERT_TRUE(runUntil([&] { return title() && title()->getChildByTag(VQTitleScene::kNoticeTag); }));
    frames(2);
    EXPECT_TRUE(shows("mainte_back.png"));
    engine::Label* date = noticeLabel("4/1 10:00〜12:00");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->getFontSize(), 13);
    EXPECT_EQ(date->getColor(), (engine::Color{255, 255, 0}));
    EXPECT_EQ(date->getPosition(), (engine::Point{240, 223}));
    EXPECT_NE(noticeLabel("※場合により終了時刻が延長する場合がございます"), nullptr);
    engine::Label* words = noticeLabel("工事中です。");
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->getAnchorPoint(), (engine::Point{0, 1}));
    // The entrance check waits behind the maintenance check and is not sent while the notice
    // stands.
    EXPECT_EQ(count("/getEntranceLimit.api"), 0u);

    // Still on: the notice comes again.
    ASSERT_TRUE(press("mainte_btn_reload.png"));
    // The count shows that the tap really asked again; the child alone could be left over from the
    // first answer.
    ASSERT_TRUE(runUntil([&] { return count("/getMaintenance.api") == 2 && title()->getChildByTag(100000); }));
    // Changed only after the second request has been counted, otherwise that request could already
    // get the NG and the repeated notice would go untested.
    answers["/getMaintenance.api"] = R"({"status":"NG"})";
    frames(2);
    ASSERT_TRUE(press("mainte_btn_reload.png"));
    ASSERT_TRUE(runUntil([&] { return runs<VQStartScene>(); }));
    // The first launch and the two reloads make three maintenance requests, and only the last of
    // them, answered NG, leads on to the entrance check.
    EXPECT_EQ(paths(), (std::vector<std::string>{"/getMaintenance.api", "/getMaintenance.api", "/getMaintenance.api",
                                                 "/getEntranceLimit.api"}));
}

TEST_F(TitleSceneTest, TheEntranceLimitShowsTheLargerDateAndReloadsTheLimitAlone) {
    keepLoginKey();
    // As with the maintenance, OK means that the limit applies.
    answers["/getEntranceLimit.api"] = R"({"status":"OK","date":"18:00まで","description":"混んでいます"})";
    launch();
    // Both notices use the same tag, so the background picture and the size of the date, 18 here
    // against 13, tell them apart.
    ASSERT_TRUE(runUntil([&] { return title() && title()->getChildByTag(VQTitleScene::kNoticeTag); }));
    frames(2);
    EXPECT_TRUE(shows("mainte_back_limit.png"));
    ASSERT_NE(noticeLabel("18:00まで"), nullptr);
    EXPECT_EQ(noticeLabel("18:00まで")->getFontSize(), 18);
    EXPECT_EQ(noticeLabel("※場合により終了時刻が延長する場合がございます"), nullptr);
    ASSERT_TRUE(press("mainte_btn_reload.png"));
    ASSERT_TRUE(runUntil([&] { return count("/getEntranceLimit.api") == 2; }));
    // The reload repeats the request that stopped the road and does not go back to the start of
    // it.
    EXPECT_EQ(count("/getMaintenance.api"), 1u);
    EXPECT_EQ(lastCall("/getEntranceLimit.api")->body, "key=MYKEY");
}

TEST_F(TitleSceneTest, AStoredKeyLogsInAsksForTheStatusAndApplicationsAndEntersTheMainScene) {
    keepLoginKey();
    // The first sum does not fit in 32 bits, so it would come back changed from a narrower field.
    // The second entry has neither name nor money and must still count as an application.
    answers["/getFriendApplyed.api"] =
        R"({"status":"OK","friendlist":[{"avatarid":9,"nickname":"たろう","money":50000000000},{"avatarid":10}]})";
    launch();
    ASSERT_TRUE(runUntil([&] { return runs<VQMainScene>(); }));
    // ownPaths() leaves out the requests of the board, which paths() below does contain.
    EXPECT_EQ(ownPaths(), (std::vector<std::string>{"/getMaintenance.api", "/getEntranceLimit.api", "/login.api",
                                                    "/getStatus.api", "/getFriendApplyed.api"}));
    EXPECT_EQ(lastCall("/login.api")->body, "key=MYKEY");
    // The status answer builds the board, which asks for its squares and its players before the title goes on.
    const std::vector<std::string> all = paths();
    // A path that was never asked for gives all.size(), which is above each real index, so a
    // missing request on the left side fails its comparison.
    const auto at = [&all](const char* path) { return std::find(all.begin(), all.end(), path) - all.begin(); };
    EXPECT_LT(at("/getStatus.api"), at("/getMasu.api"));
    EXPECT_LT(at("/getMasu.api"), at("/getFriendApplyed.api"));
    EXPECT_LT(at("/getFriendOnMap.api"), at("/getFriendApplyed.api"));
    ASSERT_EQ(g_oFriends.getFriendsApplyedNum(), 2);
    EXPECT_EQ(g_oFriends.getFriendApplyedData(0)->getNickName(), "たろう");
    EXPECT_EQ(g_oFriends.getFriendApplyedData(0)->getMoney(), 50000000000);
    EXPECT_EQ(VQAvatar::getInstance()->getNickName(), "はなこ");
    EXPECT_EQ(VQSoundManager::getInstance()->getBGM(), VQSoundBGMGame);
}

TEST_F(TitleSceneTest, ADevicePushKeyIsRegisteredAlongsideTheApplications) {
    keepLoginKey();
    KelKit::KELPushNotification::setPushKey("PUSH-1");
    launch();
    ASSERT_TRUE(runUntil([&] { return runs<VQMainScene>(); }));
    // The push key is static and outlives the fixture, so it is emptied again for the tests that
    // follow.
    KelKit::KELPushNotification::setPushKey("");
    EXPECT_EQ(count("/registPushKey.api"), 1u);
    EXPECT_EQ(lastCall("/registPushKey.api")->body, "pushkey=PUSH-1");
}

TEST_F(TitleSceneTest, EveryFailureOnTheRoadStopsAtAnAlert) {
    struct Case {
        const char* what;
        const char* path;
        const char* answer;
        const char* text;
    };
    // The rows follow the order of the road. A null answer removes the canned one, so that the
    // request itself fails; a refusal shows the server's own words if it has any and the general
    // text if not.
    const Case cases[] = {
        {"maintenance fails", "/getMaintenance.api", nullptr, "ゲームデータのロードに失敗しました。"},
        {"maintenance says what we do not know", "/getMaintenance.api", R"({"status":"??"})",
         "ゲームデータのロードに失敗しました。"},
        {"the entrance limit fails", "/getEntranceLimit.api", "not json", "ゲームデータのロードに失敗しました。"},
        {"login fails", "/login.api", nullptr, "ゲームデータのロードに失敗しました。"},
        {"login is refused with no words", "/login.api", R"({"status":"NG"})", "ゲームデータのロードに失敗しました。"},
        {"login is refused", "/login.api", R"({"status":"NG","error":"もう一度ログインしてください"})",
         "もう一度ログインしてください"},
        {"the status fails", "/getStatus.api", nullptr, "Error(100400:404:100)"},
        {"the status is refused", "/getStatus.api", R"({"status":"NG"})", "ゲームデータのロードに失敗しました。"},
        {"the applications are refused", "/getFriendApplyed.api", R"({"status":"NG"})",
         "ゲームデータのロードに失敗しました。"},
    };
    keepLoginKey();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A copy, not a reference, since it restores the full set of answers after the row has
        // changed one of them.
        const auto kept = answers;
        if (test.answer) {
            answers[test.path] = test.answer;
        } else {
            answers.erase(test.path);
        }
        calls.clear();
        launch();
        // The OK of the round before has closed its alert, so the one found here belongs to this
        // launch.
        ASSERT_TRUE(runUntil([&] { return !engine::Director::shared().isInTransition() && alert(); }));
        frames(2);
        EXPECT_TRUE(showsText(test.text));
        // The road ends there: OK only closes the alert.
        const auto asked = calls.size();
        ASSERT_TRUE(press("propose_btn_ok.png"));
        // Leaves time for a late request to show up before the counts are compared.
        seconds(1);
        EXPECT_EQ(calls.size(), asked);
        EXPECT_FALSE(runs<VQMainScene>());
        answers = kept;
    }
}

TEST_F(TitleSceneTest, TheOKOfARefusedLoginOpensTheAddressItCarries) {
    keepLoginKey();
    answers["/login.api"] =
        R"({"status":"NG","error":"新しい版があります","url":"https://mirufo.example.invalid/new"})";
    launch();
    ASSERT_TRUE(runUntil([&] { return alert() != nullptr; }));
    frames(2);
    ASSERT_TRUE(press("propose_btn_ok.png"));
    const auto& handed = desktop::DesktopPlatform::shared().handedOver();
    ASSERT_FALSE(handed.empty());
    EXPECT_EQ(handed.back(), "https://mirufo.example.invalid/new");
}

TEST_F(TitleSceneTest, AFailedResourceUpdateOffersARetryThatStartsOver) {
    keepLoginKey();
    // The server has a newer list whose one file it cannot give.
    engine::InMemoryHttp::getInstance()->route(kResourceServer, [](const engine::HttpCall& call) {
        // The list is delivered but the file it names gets the 404 below, so the update fails
        // halfway.
        if (call.url.ends_with("/hd/res.json")) {
            return engine::HttpAnswer{200, R"({"version":2000000000,"list":[{"n":"gone.png","v":2000000000}]})"};
        }
        return engine::HttpAnswer{404, ""};
    });
    launch();
    ASSERT_TRUE(runUntil([&] { return title() && title()->getChildByTag(VQTitleScene::kErrorWindowTag); }));
    frames(2);
    EXPECT_TRUE(showsText("エラーが発生しました。"));
    EXPECT_EQ(title()->getChildByTag(VQTitleScene::kProgressTag), nullptr);
    EXPECT_EQ(count("/login.api"), 0u);

    // Now the list itself is missing too, and the road still reaches the main scene: a missing
    // list is no error, while a listed file that cannot be fetched is one.
    engine::InMemoryHttp::getInstance()->route(kResourceServer, engine::HttpAnswer{404, ""});
    ASSERT_TRUE(press("common_system_btn_retry.png"));
    ASSERT_TRUE(runUntil([&] { return runs<VQMainScene>(); }));
    EXPECT_EQ(count("/login.api"), 1u);
}

TEST_F(TitleSceneTest, ANewLoginDropsTheOldBoardAndTakesTheMenuOutOfTheOldScene) {
    keepLoginKey();
    launch();
    ASSERT_TRUE(runUntil([&] { return runs<VQMainScene>(); }));
    // The reference keeps the old board alive after it is dropped. Its parent can then still be
    // read, and a new board cannot get the same address and pass for the old one in the last
    // comparison.
    const engine::Ref<VQGameLayer> oldBoard = VQGameLayer::getInstance();
    ASSERT_NE(VQAvatarLayer::getInstance()->getParent(), nullptr);

    launch();
    ASSERT_TRUE(runUntil([&] { return title() && title()->getChildByTag(VQTitleScene::kProgressTag); }));
    frames(2);
    EXPECT_FALSE(VQGameLayer::isInstance());
    EXPECT_EQ(oldBoard->getParent(), nullptr);
    EXPECT_EQ(VQAvatarLayer::getInstance()->getParent(), nullptr);
    ASSERT_TRUE(runUntil([&] { return runs<VQMainScene>(); }));
    EXPECT_NE(VQGameLayer::getInstance(), oldBoard.get());
    EXPECT_NE(VQAvatarLayer::getInstance()->getParent(), nullptr);
}

}  // namespace
}  // namespace mirufo::test
