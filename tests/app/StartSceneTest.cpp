/*
 * Plays the start screens as a player would, with taps, typed text and chosen server answers, and
 * checks the pictures shown, the requests sent and the records and settings left behind. There are
 * two ways in: with registration, which begins at the nickname and may branch into taking over an
 * account, and without, which begins at the choice of sex. A test brings the scene up, presses
 * buttons found by their picture, and calls `settle` before it looks at what an answer brings. The
 * records, settings, music and running scene are shared by the whole program.
 */
#include <gtest/gtest.h>

#include "api/records/VQAvatar.h"
#include "api/records/VQFriends.h"
#include "api/records/VQLife.h"
#include "app/scenes/VQMainScene.h"
#include "app/scenes/VQStartScene.h"
#include "app/widgets/VQErrorLayer.h"
#include "app/widgets/VQManualLayer.h"
#include "app/widgets/VQSoundManager.h"
#include "engine/input/TextInput.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "tests/app/SceneFixture.h"

namespace mirufo::test {
namespace {

// What the server tells about the old account before the move. It carries no key, which comes only
// with /onAvatarTakeover.api, and its car, 9, is one the game doesn't know.
constexpr const char* kTakeoverCheck =
    R"({"status":"OK","avatar":{"nickname":"まえのわたし","itemid":0,"fitemid":0,"coin":40,"icode":"OLDCODE1"},)"
    R"("life":{"sex":"f","car":9}})";

class StartSceneTest : public SceneTest {
protected:
    void SetUp() override {
        // Must come first: it sets the asset root and search path, without which the bare file
        // name below has nowhere to be looked up.
        SceneTest::SetUp();
        // The title loads the car sheet before it hands over; the confirmations draw the car from it.
        engine::SpriteFrameCache::shared().addSpriteFramesWithFile("main_carsheet.plist");
    }
    void open(bool regist) {
        engine::Director::shared().replaceScene(VQStartScene::sceneWithRegist(regist));
        frames(2);
        // The help picture of the first screen goes at the first tap.
        if (VQManualLayer::getInstance()->getChildrenCount() > 1) {
            tap({240, 160});
            // Half a second, thirty frames, lets the help picture leave, so the test's next tap
            // reaches the screen beneath.
            seconds(0.5);
        }
    }
    VQStartScene* start() const {
        engine::Scene* scene = engine::Director::shared().getRunningScene();
        return scene ? scene->getChildByTag<VQStartScene>(VQStartScene::kTag) : nullptr;
    }
    bool onMainScene() const {
        engine::Scene* scene = engine::Director::shared().getRunningScene();
        // A scene still coming in through a transition doesn't count yet; tests go on only when
        // the change is complete.
        if (!scene || engine::Director::shared().isInTransition()) return false;
        return std::any_of(scene->getChildren().begin(), scene->getChildren().end(),
                           [](const auto& child) { return dynamic_cast<VQMainScene*>(child.get()) != nullptr; });
    }
    /// Taps the box and types into it, as a player does.
    void typeInto(engine::Point box, const std::string& text) {
        tap(box);
        // The tap has to have opened the box, or there is no input to type into. A failed
        // assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(engine::TextInput::shared().typeAndReturn(text));
        frames(1);
    }
    /// Waits for the answers and the screen that follows them.
    void settle() {
        // Gives up after `runUntil`'s default of 20 seconds without reporting it, so a stuck
        // request shows up in the checks that follow. The three frames let the next view be built.
        runUntil([&] { return engine::HttpClient::getInstance()->pendingCount() == 0; });
        frames(3);
    }
    // Compares whole labels that are direct children of the current view, so the same name in a
    // deeper node or another layer doesn't count.
    bool shownNickName(const std::string& name) const {
        for (const auto& child : start()->getCurrentView()->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child.get());
            if (label && label->getString() == name) return true;
        }
        return false;
    }
    std::string alertText() const {
        engine::Scene* scene = engine::Director::shared().getRunningScene();
        for (const auto& child : scene->getChildren()) {
            if (!dynamic_cast<VQErrorLayer*>(child.get())) continue;
            std::string found;
            // `found` is overwritten at each label, so the last one visited is returned.
            child->walk([&](engine::Node& node) {
                if (auto* label = dynamic_cast<engine::Label*>(&node)) found = label->getString();
            });
            return found;
        }
        return "";
    }

    // Touch points, not to be mixed up with the tags of the same names in `VQStartScene`, which
    // find the box as a node.
    static constexpr engine::Point kNickNameBox{240, 186.5f};
    static constexpr engine::Point kIDBox{275, 190};
    static constexpr engine::Point kCodeBox{275, 130};
};

TEST_F(StartSceneTest, ANewPlayerRegistersChoosesSexAndCarAndEntersTheMainSceneWithItsMusic) {
    answers["/getFriendApplyed.api"] = R"({"status":"OK","friendlist":[{"avatarid":3,"nickname":"じろう"}]})";
    engine::Director::shared().replaceScene(VQStartScene::sceneWithRegist(true));
    frames(2);
    EXPECT_TRUE(shows("tutorial_start.png"));
    tap({240, 160});
    seconds(0.5);
    EXPECT_FALSE(shows("tutorial_start.png"));
    EXPECT_FALSE(VQSoundManager::getInstance()->isPlayBGM());

    // Without a nickname the next button sends nothing.
    ASSERT_TRUE(press("common_game_btn_next.png"));
    settle();
    EXPECT_TRUE(calls.empty());

    typeInto(kNickNameBox, "さくら");
    ASSERT_TRUE(press("common_game_btn_next.png"));
    settle();
    EXPECT_EQ(paths(), (std::vector<std::string>{"/regist.api", "/login.api"}));
    // The registration always says "m": the life's own sex comes later.
    EXPECT_EQ(lastCall("/regist.api")->body, "nickname=さくら&sex=m");
    EXPECT_EQ(lastCall("/login.api")->body, "key=NEWKEY");
    EXPECT_EQ(engine::Settings::getInstance()->getString("loginkey"), "NEWKEY");
    EXPECT_TRUE(engine::Settings::getInstance()->getBool("VQBgmOnOff"));
    // Reads the file itself: the key has to be on disk, not just held in memory, for the next
    // launch to find it.
    std::ifstream saved(folder / "settings.json");
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(saved), {}).find("NEWKEY"), std::string::npos);

    ASSERT_TRUE(shows("start_text_sex.png"));
    ASSERT_TRUE(press("start_pin_women.png"));
    frames(2);
    ASSERT_TRUE(press("start_car_orange.png"));
    frames(2);
    ASSERT_TRUE(shows("start_text_check.png"));
    EXPECT_TRUE(shownNickName("さくら"));
    EXPECT_TRUE(shows("main_car_4.png"));
    // Back to the cars, and another choice.
    ASSERT_TRUE(press("common_game_btn_back.png"));
    frames(2);
    ASSERT_TRUE(press("start_car_purple.png"));
    frames(2);
    EXPECT_TRUE(shows("main_car_5.png"));
    ASSERT_TRUE(press("start_btn_start.png"));
    ASSERT_TRUE(runUntil([&] { return onMainScene(); }));
    // The last choice counts: orange was car 4, purple is 5, and only 5 is sent. The sex goes out
    // here too, as "f", unlike the fixed "m" of the registration.
    EXPECT_EQ(lastCall("/onStartSelection.api")->body, "sex=f&car=5");
    EXPECT_EQ(count("/getStatus.api"), 1u);
    EXPECT_EQ(count("/getFriendApplyed.api"), 1u);
    ASSERT_EQ(g_oFriends.getFriendsApplyedNum(), 1);
    EXPECT_EQ(g_oFriends.getFriendApplyedData(0)->getNickName(), "じろう");
    // Both numbers come from the life in `kStatusAnswer`, so the status has been read into the
    // record by the time the main scene stands.
    EXPECT_EQ(VQLife::getInstance()->getRoulette(), 4);
    EXPECT_EQ(VQLife::getInstance()->getRemain(), 120);
    EXPECT_EQ(VQSoundManager::getInstance()->getBGM(), VQSoundBGMGame);
}

TEST_F(StartSceneTest, TheTapThatTakesTheHelpAwayNeverOpensTheBoxUnderIt) {
    engine::Director::shared().replaceScene(VQStartScene::sceneWithRegist(true));
    frames(2);
    ASSERT_TRUE(shows("tutorial_start.png"));
    auto* box = start()->getCurrentView()->getChildByTag<engine::EditBox>(VQStartScene::kNickNameBox);
    ASSERT_NE(box, nullptr);
    tap(kNickNameBox);
    EXPECT_FALSE(box->isEditing());
    EXPECT_FALSE(engine::TextInput::shared().isActive());
    seconds(0.5);
    EXPECT_FALSE(shows("tutorial_start.png"));

    // A finger that lands beside the box and lifts on it opens nothing either; a tap on it does.
    const engine::Ref<engine::Touch> slide = engine::Touch::create(90, {kNickNameBox.x, kNickNameBox.y + 40});
    // The touch begins 40 points off the box's middle and moves onto it before lifting: where it
    // began decides. Its id, 90, keeps clear of those `tap` hands out from 1 upwards.
    engine::TouchDispatcher::shared().touchBegan(slide);
    slide->moveTo(kNickNameBox);
    engine::TouchDispatcher::shared().touchMoved(slide);
    engine::TouchDispatcher::shared().touchEnded(slide);
    frames(1);
    EXPECT_FALSE(box->isEditing());
    tap(kNickNameBox);
    EXPECT_TRUE(box->isEditing());
}

TEST_F(StartSceneTest, GoingToTheTakeOverAndBackKeepsTheNicknameAndShowsNoSecondHelp) {
    open(true);
    // Twelve characters go in and the last two are dropped. The limit counts characters, not
    // bytes: each of these takes three in UTF-8.
    typeInto(kNickNameBox, "ながいなまえをいれてみる");
    ASSERT_TRUE(press("start_btn_game_data.png"));
    frames(2);
    ASSERT_TRUE(shows("start_text_game_data.png"));
    ASSERT_TRUE(press("common_game_btn_back.png"));
    frames(2);
    EXPECT_FALSE(shows("tutorial_start.png"));
    // Ten characters at most.
    EXPECT_TRUE(showsText("ながいなまえをいれて"));
}

TEST_F(StartSceneTest, ATakenOverAccountSkipsTheNewLifeAndGoesStraightToTheMainScene) {
    answers["/chkAvatarTakeover.api"] = kTakeoverCheck;
    answers["/onAvatarTakeover.api"] = R"({"status":"OK","key":"MOVEDKEY"})";
    open(true);
    ASSERT_TRUE(press("start_btn_game_data.png"));
    frames(2);
    typeInto(kIDBox, "OLDCODE1");
    typeInto(kCodeBox, "TAKE0VER");
    ASSERT_TRUE(press("common_game_btn_next.png"));
    settle();
    EXPECT_EQ(lastCall("/chkAvatarTakeover.api")->body, "icode=OLDCODE1&tcode=TAKE0VER");
    ASSERT_TRUE(shows("start_text_check.png"));
    EXPECT_TRUE(shownNickName("まえのわたし"));
    // A car the game does not know is shown as the first.
    EXPECT_TRUE(shows("main_car_1.png"));
    ASSERT_TRUE(press("start_btn_start.png"));
    ASSERT_TRUE(runUntil([&] { return onMainScene(); }));
    // `ownPaths` leaves out what the board sends once it's built, which would otherwise mix into
    // this list. The login comes after the move because it needs the key that the move returns.
    EXPECT_EQ(ownPaths(), (std::vector<std::string>{"/chkAvatarTakeover.api", "/onAvatarTakeover.api", "/login.api",
                                                    "/getStatus.api", "/getFriendApplyed.api"}));
    EXPECT_EQ(engine::Settings::getInstance()->getString("loginkey"), "MOVEDKEY");
    EXPECT_EQ(count("/onStartSelection.api"), 0u);
}

TEST_F(StartSceneTest, BackingOutOfATakeOverLeavesTheNewPlayerAsTheyWere) {
    answers["/chkAvatarTakeover.api"] = kTakeoverCheck;
    // A copy, not a reference: the record is one shared object, and the comparison below needs its
    // state from before.
    const VQAvatar before = *VQAvatar::getInstance();
    open(true);
    typeInto(kNickNameBox, "あたらしい");
    ASSERT_TRUE(press("start_btn_game_data.png"));
    frames(2);
    ASSERT_TRUE(press("common_game_btn_next.png"));
    settle();
    ASSERT_TRUE(shownNickName("まえのわたし"));
    // Not this one after all: back, back, and register.
    ASSERT_TRUE(press("common_game_btn_back.png"));
    frames(2);
    ASSERT_TRUE(press("common_game_btn_back.png"));
    frames(2);
    // Showing the old account on the check screen must not leave its name, item or coins in the
    // player's record, or the new registration would go on with them.
    EXPECT_EQ(VQAvatar::getInstance()->getNickName(), before.getNickName());
    EXPECT_EQ(VQAvatar::getInstance()->getItemID(), before.getItemID());
    EXPECT_EQ(VQAvatar::getInstance()->getCoin(), before.getCoin());
    ASSERT_TRUE(press("common_game_btn_next.png"));
    settle();
    ASSERT_TRUE(press("start_pin_men.png"));
    frames(2);
    ASSERT_TRUE(press("start_car_black.png"));
    frames(2);
    EXPECT_TRUE(shownNickName("あたらしい"));
    EXPECT_FALSE(shownNickName("まえのわたし"));
}

TEST_F(StartSceneTest, TheTakeOverNoteLocksTheBoxesUntilItIsClosed) {
    open(true);
    ASSERT_TRUE(press("start_btn_game_data.png"));
    frames(2);
    ASSERT_TRUE(press("common_game_btn_note.png"));
    frames(2);
    ASSERT_TRUE(shows("start_note_back.png"));
    auto* box = start()->getCurrentView()->getChildByTag<engine::EditBox>(VQStartScene::kIDBox);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isTouchEnabled());
    // A tap on the box reaches the note, which closes, and opens no keyboard.
    tap(kIDBox);
    EXPECT_FALSE(box->isEditing());
    EXPECT_FALSE(shows("start_note_back.png"));
    EXPECT_TRUE(box->isTouchEnabled());
}

TEST_F(StartSceneTest, RefusalsAndFailuresAreToldAndLeaveTheRightScreen) {
    struct Case {
        const char* what;
        const char* path;
        const char* answer;
        const char* text;
        /// The picture of the screen that stays; empty for none.
        const char* stays;
    };
    // A null answer takes the path out of the server's answers, which gives 404. The error
    // "nickname" is a code with a sentence of its own, other words are shown as they came, and a
    // refusal with none gets the general load message.
    const Case cases[] = {
        {"registration fails", "/regist.api", nullptr, "エラーが発生しました。\nもう一度お試しください。",
         "start_text_name.png"},
        {"a name the server refuses", "/regist.api", R"({"status":"NG","error":"nickname"})",
         "名前に使用できない文字列が含まれています。", "start_text_name.png"},
        {"a refusal without words", "/regist.api", R"({"status":"NG"})", "ゲームデータのロードに失敗しました。",
         "start_text_name.png"},
        {"a refusal in words", "/regist.api", R"({"status":"NG","error":"いまは登録できません"})",
         "いまは登録できません", "start_text_name.png"},
        {"the login fails", "/login.api", nullptr, "ゲームデータのロードに失敗しました。", ""},
        {"the login is refused", "/login.api", R"({"status":"NG","error":"ログインできません"})", "ログインできません",
         ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Put back at the end of the round, so a broken /regist.api doesn't reach into the login
        // cases, which need the registration to succeed.
        const auto kept = answers;
        if (test.answer) {
            answers[test.path] = test.answer;
        } else {
            answers.erase(test.path);
        }
        open(true);
        typeInto(kNickNameBox, "なまえ");
        ASSERT_TRUE(press("common_game_btn_next.png"));
        settle();
        EXPECT_EQ(alertText(), test.text);
        if (*test.stays) {
            EXPECT_TRUE(shows(test.stays));
        } else {
            // Only the backgrounds stay.
            EXPECT_EQ(start()->getCurrentView(), nullptr);
            EXPECT_FALSE(shows("common_game_window_m1.png"));
        }
        answers = kept;
    }
}

TEST_F(StartSceneTest, AWrongTakeOverCodeIsToldAndTheScreenStays) {
    answers["/chkAvatarTakeover.api"] = R"({"status":"NG","error":"no such account"})";
    open(true);
    ASSERT_TRUE(press("start_btn_game_data.png"));
    frames(2);
    ASSERT_TRUE(press("common_game_btn_next.png"));
    settle();
    // The server's own words, "no such account", aren't shown: this refusal gets a fixed message,
    // unlike one in words from the registration.
    EXPECT_EQ(alertText(), "IDかコードが正しくありません。");
    EXPECT_TRUE(shows("start_text_game_data.png"));
}

TEST_F(StartSceneTest, ARefusalThatCarriesAnAddressOpensItFromTheOKButton) {
    answers["/regist.api"] = R"({"status":"NG","error":"更新してください","url":"https://mirufo.example.invalid/get"})";
    open(true);
    typeInto(kNickNameBox, "なまえ");
    ASSERT_TRUE(press("common_game_btn_next.png"));
    settle();
    ASSERT_TRUE(press("propose_btn_ok.png"));
    // The fixture has told the platform not to open anything for real, so the address is only
    // noted; the latest one is at the back.
    const auto& handed = desktop::DesktopPlatform::shared().handedOver();
    ASSERT_FALSE(handed.empty());
    EXPECT_EQ(handed.back(), "https://mirufo.example.invalid/get");
}

TEST_F(StartSceneTest, ANewLifeStartsAtTheSexInSilenceAndShowsTheAccountsNickname) {
    VQAvatar::getInstance()->setNickName("いつもの");
    // Music is started first, so the silence checked below is the scene's doing.
    VQSoundManager::getInstance()->playBGM(VQSoundBGMGame);
    open(false);
    EXPECT_TRUE(shows("start_text_sex.png"));
    EXPECT_FALSE(shows("tutorial_start.png"));
    EXPECT_FALSE(VQSoundManager::getInstance()->isPlayBGM());
    ASSERT_TRUE(press("start_pin_men.png"));
    frames(2);
    ASSERT_TRUE(press("start_car_green.png"));
    frames(2);
    EXPECT_TRUE(shownNickName("いつもの"));
    // A failed choice shows nothing: pressing start again sends it again.
    answers.erase("/onStartSelection.api");
    ASSERT_TRUE(press("start_btn_start.png"));
    settle();
    EXPECT_TRUE(shows("start_text_check.png"));
    answers["/onStartSelection.api"] = R"({"status":"OK"})";
    ASSERT_TRUE(press("start_btn_start.png"));
    ASSERT_TRUE(runUntil([&] { return onMainScene(); }));
    // One for the failed try and one for the retry, which sends the same choice without going
    // back.
    EXPECT_EQ(count("/onStartSelection.api"), 2u);
    EXPECT_EQ(lastCall("/onStartSelection.api")->body, "sex=m&car=3");
}

}  // namespace
}  // namespace mirufo::test
