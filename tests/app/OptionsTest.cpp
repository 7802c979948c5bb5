/*
 * Drives the options screen through its panels with scripted server answers. A test puts a reply
 * for a path into answers, or erases it to make the request fail, then calls open(), which shows
 * new options on the shared menu and waits for the campaign check that decides their buttons.
 * Requests made later are waited for with settle(). Results are read from the visible pictures and
 * texts, from the alert, from the shared player record and from the list of addresses handed to
 * the platform.
 */
#include <gtest/gtest.h>

#include "api/records/VQAvatar.h"
#include "app/menu/VQAvatarLayer.h"
#include "app/menu/VQOtherLayer.h"
#include "app/widgets/VQErrorLayer.h"
#include "app/widgets/VQSoundManager.h"
#include "desktop/platform/DesktopDialog.h"
#include "engine/input/TextInput.h"
#include "engine/text/Label.h"
#include "tests/app/SceneFixture.h"

namespace mirufo::test {
namespace {

/// The options, shown on the main menu of a scene of their own.
class OptionsTest : public SceneTest {
protected:
    void open() {
        // Known values, set anew on each open(): the renaming tests compare against this name, and
        // the take-over panel shows this code.
        VQAvatar::getInstance()->setNickName("いまのなまえ");
        VQAvatar::getInstance()->setICode("MYICODE1");
        engine::Scene* scene = engine::Scene::create();
        VQAvatarLayer* menu = VQAvatarLayer::getInstance();
        // The menu lives on from test to test: what an earlier one showed goes first.
        menu->removeAllLayer();
        menu->removeFromParent();
        scene->addChild(menu);
        engine::Director::shared().replaceScene(scene);
        options = VQOtherLayer::create();
        menu->addLayer(options);
        // Both conditions are needed: before the check goes out there is nothing pending either,
        // so an idle client alone would end the wait too early.
        runUntil([&] { return count("/chkCampaignEnable.api") == 1 && pendingNone(); });
        frames(3);
    }
    static bool pendingNone() { return engine::HttpClient::getInstance()->pendingCount() == 0; }
    // The extra frames give the screen time to act on the answer once the client is idle.
    void settle() {
        runUntil(pendingNone);
        frames(3);
    }
    engine::Node* menuView() const { return options->getChildByTag(VQOtherLayer::kMenu); }
    engine::Node* panel(int tag) const { return options->getChildByTag(tag); }
    // Gives null while the panel is closed, so it is for panels that a test has already opened.
    KelKit::KELButtonView* panelButton(int panelTag, int tag) const {
        engine::Node* shown = panel(panelTag);
        return shown ? shown->getChildByTag<KelKit::KELButtonView>(tag) : nullptr;
    }
    // Alerts are looked for among the running scene's direct children, not under the options. The
    // last label met in the walk wins, and the result is empty when no alert is up.
    std::string alertText() const {
        std::string found;
        for (const auto& child : engine::Director::shared().getRunningScene()->getChildren()) {
            if (!dynamic_cast<VQErrorLayer*>(child.get())) continue;
            child->walk([&](engine::Node& node) {
                if (auto* label = dynamic_cast<engine::Label*>(&node)) found = label->getString();
            });
        }
        return found;
    }
    // The tap puts the cursor into the panel's text field, which must come before typing.
    // ASSERT_TRUE leaves only this helper and needs it to return void.
    void typeName(const std::string& name) {
        tap({240, 150});
        ASSERT_TRUE(engine::TextInput::shared().typeAndReturn(name));
        frames(1);
    }

    // A bare pointer to the layer that the menu holds; open() replaces it, and it must not be used
    // before the first open().
    VQOtherLayer* options = nullptr;
};

TEST_F(OptionsTest, TheFunctionButtonsFollowTheCampaignCheck) {
    struct Case {
        const char* answer;
        bool functions;
        bool campaign;
    };
    // A refusal shows no function at all; a failed check shows them without the campaign code.
    const Case cases[] = {{R"({"status":"NG"})", false, false},
                          {R"({"status":"OK","campaign":0})", true, false},
                          {R"({"status":"OK","campaign":1})", true, true},
                          {nullptr, true, false}};
    // The back button is not in this list, since it has to be there even after a refusal.
    const int functions[] = {VQOtherLayer::kName,      VQOtherLayer::kCredits, VQOtherLayer::kMusic,
                             VQOtherLayer::kHowToPlay, VQOtherLayer::kContact, VQOtherLayer::kTakeOver};
    // The options' own buttons: the menu of an earlier case may still be on its way out.
    const auto offers = [&](int tag) { return menuView()->getChildByTag(tag) != nullptr; };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.answer ? test.answer : "an error");
        if (test.answer) {
            answers["/chkCampaignEnable.api"] = test.answer;
        } else {
            // With no entry for the path the request fails, which stands for the null answer in
            // the table.
            answers.erase("/chkCampaignEnable.api");
        }
        // Emptied so that the count open() waits for starts from zero in each case.
        calls.clear();
        open();
        for (const int function : functions) EXPECT_EQ(offers(function), test.functions) << function;
        EXPECT_EQ(offers(VQOtherLayer::kCampaign), test.campaign);
        EXPECT_TRUE(offers(VQOtherLayer::kBack));
        EXPECT_TRUE(showsText("Ver 1.1.0-r-1"));
    }
}

TEST_F(OptionsTest, TheMusicSwitchFollowsEveryTapAndIsKept) {
    open();
    ASSERT_TRUE(press("other_btn_bgm.png"));
    frames(2);
    // The last part of each name tells whether that side is lit: on_on with off_off means the
    // music is on, off_on with on_off means it is off.
    EXPECT_TRUE(shows("other_bgm_btn_on_on.png"));
    EXPECT_TRUE(shows("other_bgm_btn_off_off.png"));
    ASSERT_TRUE(press("other_bgm_btn_off_off.png"));
    frames(2);
    EXPECT_TRUE(shows("other_bgm_btn_off_on.png"));
    EXPECT_TRUE(shows("other_bgm_btn_on_off.png"));
    EXPECT_FALSE(VQSoundManager::getInstance()->isBGM());
    // The default passed here is the opposite of what is expected, so false can only come from a
    // stored value.
    EXPECT_FALSE(engine::Settings::getInstance()->getBool("VQBgmOnOff", true));
    // Besides testing the way back, this leaves the shared sound manager switched on for later
    // tests.
    ASSERT_TRUE(press("other_bgm_btn_off_on.png"));
    frames(2);
    EXPECT_TRUE(VQSoundManager::getInstance()->isBGM());
    ASSERT_TRUE(press("friend_close.png"));
    frames(2);
    EXPECT_EQ(panel(VQOtherLayer::kMusicPanel), nullptr);
}

TEST_F(OptionsTest, RenamingSendsTheNameAndKeepsItOnlyWhenTheServerAgrees) {
    open();
    ASSERT_TRUE(press("other_btn_name.png"));
    frames(2);
    EXPECT_TRUE(showsText("いまのなまえ"));
    // An empty name is stopped on the device: OK sends no request.
    typeName("");
    ASSERT_TRUE(press("friend_btn_ok.png"));
    settle();
    EXPECT_EQ(count("/onOtherRename.api"), 0u);

    answers["/onOtherRename.api"] = R"({"status":"NG","error":"nickname"})";
    typeName("へんななまえ");
    ASSERT_TRUE(press("friend_btn_ok.png"));
    settle();
    EXPECT_EQ(lastCall("/onOtherRename.api")->body, "nickname=へんななまえ");
    // The server's error "nickname" is a code that the screen turns into its own sentence; the
    // stored name stays the old one.
    EXPECT_EQ(alertText(), "名前に使用できない文字列が含まれています。");
    EXPECT_EQ(VQAvatar::getInstance()->getNickName(), "いまのなまえ");
    ASSERT_TRUE(press("propose_btn_ok.png"));
    frames(2);
    // The panel outlives the refusal and keeps what was typed, so OK can be pressed again below
    // without typing.
    ASSERT_NE(panel(VQOtherLayer::kNamePanel), nullptr);

    answers["/onOtherRename.api"] = R"({"status":"OK"})";
    ASSERT_TRUE(press("friend_btn_ok.png"));
    settle();
    EXPECT_EQ(VQAvatar::getInstance()->getNickName(), "へんななまえ");
    EXPECT_EQ(panel(VQOtherLayer::kNamePanel), nullptr);
}

TEST_F(OptionsTest, RenameRefusalsAndFailuresSayWhy) {
    struct Case {
        const char* answer;
        const char* text;
    };
    // A refusal without an error gets a general text, an error that is no known code is shown word
    // for word, and a failed request has a text of its own.
    const Case cases[] = {
        {R"({"status":"NG"})", "ゲームデータのロードに失敗しました。"},
        {R"({"status":"NG","error":"いまは変えられません"})", "いまは変えられません"},
        {nullptr, "エラーが発生しました。\nもう一度お試しください。"},
    };
    for (const Case& test : cases) {
        if (test.answer) {
            answers["/onOtherRename.api"] = test.answer;
        } else {
            answers.erase("/onOtherRename.api");
        }
        open();
        ASSERT_TRUE(press("other_btn_name.png"));
        frames(2);
        // Nothing is typed: the field already holds the current name, and that is enough for a
        // request to go out.
        ASSERT_TRUE(press("friend_btn_ok.png"));
        settle();
        EXPECT_EQ(alertText(), test.text);
        // The alert is closed here so that the next case reads its own text and not this one.
        ASSERT_TRUE(press("propose_btn_ok.png"));
    }
    // A refusal with an address opens it from its OK button.
    answers["/onOtherRename.api"] =
        R"({"status":"NG","error":"くわしくはこちら","url":"https://mirufo.example.invalid/rules"})";
    open();
    ASSERT_TRUE(press("other_btn_name.png"));
    frames(2);
    ASSERT_TRUE(press("friend_btn_ok.png"));
    settle();
    ASSERT_TRUE(press("propose_btn_ok.png"));
    // The address reaches the platform only through the alert's OK, not when the answer arrives.
    EXPECT_EQ(desktop::DesktopPlatform::shared().handedOver().back(), "https://mirufo.example.invalid/rules");
}

TEST_F(OptionsTest, TheCreditsLinkToTheMakersThroughAQuestion) {
    open();
    ASSERT_TRUE(press("other_btn_credit2.png"));
    frames(2);
    ASSERT_TRUE(press("other_credit_nk.png"));
    frames(2);
    EXPECT_TRUE(showsText("「ネリコ」に移動しますか？"));
    desktop::DesktopPlatform& platform = desktop::DesktopPlatform::shared();
    ASSERT_NE(platform.topDialog(), nullptr);
    // Answer 1 agrees and hands the address over.
    platform.topDialog()->answer(1);
    EXPECT_EQ(platform.handedOver().back(), "https://neriko.example.invalid/");
    ASSERT_TRUE(press("other_credit_yz.png"));
    frames(2);
    EXPECT_TRUE(showsText("「ユズハ」に移動しますか？"));
    // Answer 0 declines, so the last address handed over is still the one from the first link.
    platform.topDialog()->answer(0);
    EXPECT_EQ(platform.handedOver().back(), "https://neriko.example.invalid/");
}

TEST_F(OptionsTest, TheContactMailGoesToTheServersAddressOrElseToTheSupport) {
    answers["/getContactInfo.api"] =
        R"({"status":"OK","toaddress":"help@example.invalid","subject":"件名","body":"本文"})";
    open();
    ASSERT_TRUE(press("other_btn_contact2.png"));
    settle();
    // A reference, so it also sees the address added by the second press further down.
    const auto& handed = desktop::DesktopPlatform::shared().handedOver();
    ASSERT_FALSE(handed.empty());
    // Only the start is compared, as subject and body follow it in the same address.
    EXPECT_TRUE(handed.back().starts_with("mailto:help@example.invalid?subject=")) << handed.back();
    // Now the request fails, and the mail goes to the built-in support address instead.
    answers.erase("/getContactInfo.api");
    ASSERT_TRUE(press("other_btn_contact2.png"));
    settle();
    EXPECT_TRUE(handed.back().starts_with("mailto:support@example.invalid?subject=")) << handed.back();
}

TEST_F(OptionsTest, TheTakeOverCodeIsShownWithTheInviteCodeAfterTheQuestion) {
    answers["/onAvatarTakeoverReady.api"] = R"({"status":"OK","tcode":"TAKE1234"})";
    open();
    ASSERT_TRUE(press("other_btn_gamedata.png"));
    frames(2);
    // Declining closes the panel without a request. The code is asked of the server only after a
    // yes, so a no leaves nothing behind there.
    ASSERT_TRUE(press("friend_btn_no.png"));
    frames(2);
    EXPECT_EQ(panel(VQOtherLayer::kTakeOverPanel), nullptr);
    EXPECT_EQ(count("/onAvatarTakeoverReady.api"), 0u);
    ASSERT_TRUE(press("other_btn_gamedata.png"));
    frames(2);
    ASSERT_TRUE(press("friend_btn_yes.png"));
    settle();
    EXPECT_TRUE(showsText("MYICODE1"));
    EXPECT_TRUE(showsText("TAKE1234"));
    // The note is reached from the panel that shows both codes, so this press has to come after
    // the yes.
    ASSERT_TRUE(press("other_note.png"));
    frames(2);
    EXPECT_TRUE(shows("other_note_back.png"));
}

TEST_F(OptionsTest, ACampaignCodeBringsItsRewardOrShowsWhyNotForTwoSeconds) {
    answers["/chkCampaignEnable.api"] = R"({"status":"OK","campaign":1})";
    answers["/onCampaignCodeInput.api"] = R"({"status":"NG","error":"itembox is full"})";
    // A known start for the sum at the end: 10 coins and a reward of 5 make 15.
    VQAvatar::getInstance()->setCoin(10);
    open();
    ASSERT_TRUE(press("other_btn_code.png"));
    frames(2);
    // Without a code, nothing goes out.
    ASSERT_TRUE(press("friend_btn_ok.png"));
    settle();
    EXPECT_EQ(count("/onCampaignCodeInput.api"), 0u);
    typeName("SPRING");
    ASSERT_TRUE(press("friend_btn_ok.png"));
    settle();
    EXPECT_EQ(lastCall("/onCampaignCodeInput.api")->body, "ccode=SPRING");
    // Half a second in, the message is up and both buttons are locked. At 2.5 s it has gone and OK
    // takes touches again, so the code can be sent once more.
    seconds(0.5);
    EXPECT_TRUE(shows("event_present_text.png"));
    EXPECT_FALSE(panelButton(VQOtherLayer::kCampaignPanel, VQOtherLayer::kCampaignOK)->getTouchEnable());
    EXPECT_FALSE(panelButton(VQOtherLayer::kCampaignPanel, VQOtherLayer::kCampaignClose)->getTouchEnable());
    seconds(2);
    EXPECT_FALSE(shows("event_present_text.png"));
    EXPECT_TRUE(panelButton(VQOtherLayer::kCampaignPanel, VQOtherLayer::kCampaignOK)->getTouchEnable());

    // An error other than the full item box shows the other picture. The code typed before is
    // still in the field.
    answers["/onCampaignCodeInput.api"] = R"({"status":"NG","error":"no such code"})";
    ASSERT_TRUE(press("friend_btn_ok.png"));
    settle();
    seconds(0.5);
    EXPECT_TRUE(shows("campaigncode_miss.png"));
    // The message has to run out first, because OK takes no touches while it shows.
    seconds(2);

    answers["/onCampaignCodeInput.api"] = R"({"status":"OK","itemid":0,"coin":5,"point":0})";
    ASSERT_TRUE(press("friend_btn_ok.png"));
    settle();
    ASSERT_NE(panel(VQOtherLayer::kRewardView), nullptr);
    // The reward is added to the player's record on the device as well as shown; a point value of
    // 0 changes nothing.
    EXPECT_EQ(VQAvatar::getInstance()->getCoin(), 15);
    EXPECT_EQ(VQAvatar::getInstance()->getPoint(), 0);
}

TEST_F(OptionsTest, AnOnOffSwitchFlipsAndReportsOrOnlyReports) {
    struct Heard : engine::Object, VQOtherRadioLayerDelegate {
        void changeOtherRadio(VQOtherRadioLayer* radio) override { values.push_back(radio->getValue()); }
        std::vector<bool> values;
    };
    engine::Scene* scene = engine::Scene::create();
    engine::Director::shared().replaceScene(scene);
    // Held by a Ref for the whole test, because both switches report to it.
    const engine::Ref<Heard> heard = engine::make<Heard>();
    KelKit::KELView* root = KelKit::KELView::create();
    scene->addChild(root);
    // The first argument is the starting value. The second, when true, makes the switch report a
    // tap without changing its value.
    VQOtherRadioLayer* flips = VQOtherRadioLayer::create(true, false, heard);
    flips->setPosition({40, 200});
    root->addChild(flips);
    VQOtherRadioLayer* reports = VQOtherRadioLayer::create(false, true, heard);
    reports->setPosition({40, 100});
    root->addChild(reports);
    frames(2);
    // The side that is lit does nothing.
    tap({85, 215});
    EXPECT_TRUE(heard->values.empty());
    // The unlit side of the first switch: its value goes from true to false, and the report reads
    // false.
    tap({185, 215});
    EXPECT_FALSE(flips->getValue());
    // The unlit side of the second switch, which only reports: its value stays false, so the
    // report reads false again. The list therefore holds two entries, both false, one after a flip
    // and one without.
    tap({85, 115});
    EXPECT_FALSE(reports->getValue());
    EXPECT_EQ(heard->values, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace mirufo::test
