/*
 * Checks the C++ side of the platform bridge against a fake platform that answers just the methods
 * a test registers. Calls go out through the installed side and are logged there; answers come
 * back when the test calls the bridge's entry points itself, as the platform would, and they reach
 * a delegate that keeps its own log. The dialog, key, purchase, banner and music objects are
 * shared by the whole process, so what one test sets on them can last into the next. The UTF-8 and
 * UTF-16 conversions are tested without a platform side.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "toolkit/bridge/BGMEngine.h"
#include "toolkit/bridge/KELAdBoard.h"
#include "toolkit/bridge/KELAndroid.h"
#include "toolkit/bridge/KELDialog.h"
#include "toolkit/bridge/KELInAppPurchase.h"
#include "toolkit/bridge/KELPlatformSide.h"
#include "toolkit/bridge/KELPlatformUtil.h"
#include "toolkit/bridge/KELUtf16.h"

using namespace KelKit;

namespace {

/// A platform side that knows only the methods a test gives it, and writes down every call it answers.
class FakeSide : public KELPlatformSide {
public:
    using Method = std::function<KELPlatformValue(std::span<const KELPlatformValue>)>;
    void answer(const std::string& name, const std::string& signature, Method method) {
        m_methods[name + signature] = std::move(method);
    }
    std::optional<KELPlatformValue> callStaticMethod(const std::string& className, const std::string& name,
                                                     const std::string& signature,
                                                     std::span<const KELPlatformValue> arguments) override {
        // Name and signature form one key, so a method registered with another signature counts as
        // missing. A missing method returns nullopt and is left out of calls, which therefore
        // lists answered calls only.
        const auto found = m_methods.find(name + signature);
        if (found == m_methods.end()) return std::nullopt;
        calls.push_back(className + "." + name);
        return found->second(arguments);
    }
    std::vector<std::string> calls;

private:
    std::map<std::string, Method> m_methods;
};

// Stands for a method that exists but returns no value. That differs from nullopt, which says that
// there is no such method.
KELPlatformValue nothing(std::span<const KELPlatformValue>) {
    return {};
}

class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override { setPlatformSide(&side); }
    // The bridge holds a plain pointer to side, so it is cleared before the fixture, and side with
    // it, is destroyed.
    void TearDown() override { setPlatformSide(nullptr); }
    FakeSide side;
};

TEST_F(BridgeTest, MissingMethodsDoNothingAndGettersAnswerEmpty) {
    EXPECT_EQ(KELPlatformUtil::getOSVersion(), "");
    EXPECT_EQ(KELPlatformUtil::getDeviceName(), "");
    EXPECT_EQ(KELPlatformUtil::getLanguage(), "");
    EXPECT_EQ(KELPushNotification::getPushKey(), "");
    EXPECT_FALSE(KELInAppPurchase::canMakePayments());
    KELPlatformUtil::openUrl("https://example.com/");
    KELPushNotification::show("満タン", 60, 1);
    // Having no platform side at all must behave like a side that lacks every method.
    setPlatformSide(nullptr);
    EXPECT_EQ(KELPlatformUtil::getVersion(), "");
    KELMail::startMail("a@example.com", "", "件名", "本文");
    EXPECT_TRUE(side.calls.empty());

    setPlatformSide(&side);
    side.answer("getOSVersion", "()Ljava/lang/String;", [](auto) { return KELPlatformValue{std::string("4.0.3")}; });
    side.answer("getPushKey", "()Ljava/lang/String;", nothing);  // the device has no key yet
    side.answer("getDeviceModel", "()Ljava/lang/String;", [](auto) { return KELPlatformValue{std::string("SH-01")}; });
    EXPECT_EQ(KELPlatformUtil::getOSVersion(), "4.0.3");
    EXPECT_EQ(KELPlatformUtil::getDeviceName(), "SH-01");
    EXPECT_EQ(KELPushNotification::getPushKey(), "");
    EXPECT_EQ(side.calls, (std::vector<std::string>{"org/KelKit/lib/KelKitActivity.getOSVersion",
                                                    "org/KelKit/lib/KelKitEngineHelper.getDeviceModel",
                                                    "org/KelKit/lib/KelKitActivity.getPushKey"}));
}

struct DialogAnswers : engine::Object, KELDialogDelegate {
    void onDialogButton(int tag, int count, int index) override { answers.push_back({tag, count, index}); }
    std::vector<std::array<int, 3>> answers;
};

TEST_F(BridgeTest, ADialogAnswerCarriesTheLastDialogsTagAndButtonCount) {
    std::vector<KELPlatformValue> shown;
    // Four strings and a boolean are all that the platform receives. It never sees the tag, so the
    // bridge has to remember tag and button count itself and add them to the index that comes
    // back.
    side.answer("showDialog2Button", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
                [&](auto arguments) {
                    // A span only views the arguments, so they are copied to be compared after the
                    // call.
                    shown.assign(arguments.begin(), arguments.end());
                    return KELPlatformValue{};
                });
    auto answers = engine::make<DialogAnswers>();
    KELDialog* dialog = KELDialog::sharedDialog();
    dialog->didSelectedDialog(0);  // nobody listens yet
    dialog->setDelegate(answers);
    dialog->show1Button(118, "タイトル", "本文", "OK", true);  // missing on this side: no answer will come
    dialog->show2Button(9999, "終了", "ゲームを終了しますか？", "キャンセル", "OK", true);
    EXPECT_EQ(shown, (std::vector<KELPlatformValue>{std::string("終了"), std::string("ゲームを終了しますか？"),
                                                    std::string("キャンセル"), std::string("OK"), true}));
    dialog->didSelectedDialog(1);
    EXPECT_EQ(answers->answers, (std::vector<std::array<int, 3>>{{9999, 2, 1}}));
}

struct Keys : engine::Object, KELAndroidDelegate {
    void onAndroidHardBack() override { keys.push_back("back"); }
    void onAndroidHardMenu() override { keys.push_back("menu"); }
    void onAndroidHardButton(int code) override { keys.push_back(std::to_string(code)); }
    std::vector<std::string> keys;
};

// The first and last onBack have no result to compare: they only have to return, once before a
// delegate is set and once after it is destroyed.
TEST_F(BridgeTest, KeysGoToTheDelegateWhileItLives) {
    KELAndroid::sharedAndroid()->onBack();
    {
        auto keys = engine::make<Keys>();
        KELAndroid::sharedAndroid()->setDelegate(keys);
        KELAndroid::sharedAndroid()->onBack();
        KELAndroid::sharedAndroid()->onMenu();
        KELAndroid::sharedAndroid()->onButton(24);
        EXPECT_EQ(keys->keys, (std::vector<std::string>{"back", "menu", "24"}));
        engine::Director::shared().endFrame();
    }
    KELAndroid::sharedAndroid()->onBack();  // the delegate has died: nothing is called
}

struct Purchases : engine::Object, KELInAppPurchaseManagerDelegate {
    void didEndAlert(std::string message) override { log.push_back("alert " + message); }
    void didEndPurchaseGPlay(std::string data, std::string signature) override {
        log.push_back("bought [" + data + "] [" + signature + "]");
    }
    void didEndFailedGPlay(int code) override { log.push_back("failed " + std::to_string(code)); }
    void didEndTransactionGPlay() override { log.push_back("completed"); }
    std::vector<std::string> log;
};

TEST_F(BridgeTest, TheStoreBridgeRestoresAtOnceAndAlertsWhenPaymentsAreOff) {
    auto purchases = engine::make<Purchases>();
    KELInAppPurchase::completeTransaction("coin100");  // before any observer: nothing
    KELInAppPurchase::addTransactionObserver(purchases);
    // Captured by reference below, so setting it later changes what the platform answers.
    bool payments = false;
    side.answer("canMakePayments", "()Z", [&](auto) { return KELPlatformValue{payments}; });
    side.answer("buyItem", "(Ljava/lang/String;ZZ)V", nothing);
    // With the last argument true the purchase is reported at once, with the data and signature
    // that the platform gives, here none. The side knows no method for reading those, so nothing
    // from this call appears in calls.
    KELInAppPurchase::buyItem("coin100", true, true);  // the platform holds nothing
    KELInAppPurchase::buyItem("coin100", true, false);
    // Payments are off, so the second purchase stops after this question and raises the alert;
    // buyItem is not called until payments are on.
    EXPECT_EQ(side.calls, (std::vector<std::string>{"org/KelKit/lib/KelKitActivity.canMakePayments"}));
    payments = true;
    KELInAppPurchase::buyItem("coin100", true, false);
    KELInAppPurchase::failureGPlay(6);
    KELInAppPurchase::completeTransaction("coin100");
    EXPECT_EQ(side.calls.back(), "org/KelKit/lib/KelKitActivity.buyItem");
    EXPECT_EQ(purchases->log,
              (std::vector<std::string>{"bought [] []", "alert アイテム購入ができません。", "failed 6", "completed"}));
}

// One save may run at a time. The second request is dropped, not queued: saves stays at 1 until
// didEndSaveCameraRoll reports the end, and then a new request goes through.
TEST_F(BridgeTest, ASecondGallerySaveWhileOneRunsIsIgnored) {
    int saves = 0;
    side.answer("saveToCameraRoll", "([BII)V", [&](auto arguments) {
        EXPECT_EQ(std::get<std::vector<std::uint8_t>>(arguments[0]).size(), 2u * 2 * 4);
        ++saves;
        return KELPlatformValue{};
    });
    std::vector<unsigned char> pixels(2 * 2 * 4, 7);
    KELPlatformUtil::saveToCameraRoll(pixels.data(), 2, 2, nullptr, false);
    KELPlatformUtil::saveToCameraRoll(pixels.data(), 2, 2, nullptr, false);
    EXPECT_EQ(saves, 1);
    KELPlatformUtil::didEndSaveCameraRoll();
    KELPlatformUtil::saveToCameraRoll(pixels.data(), 2, 2, nullptr, false);
    EXPECT_EQ(saves, 2);
}

TEST_F(BridgeTest, TheBannerIsMadeOnceAndShownOrHiddenOnlyWhenThatChangesSomething) {
    std::vector<std::string> ids;
    const auto keepId = [&ids](auto arguments) {
        ids.push_back(std::get<std::string>(arguments[0]));
        return KELPlatformValue{};
    };
    side.answer("setAdMobId", "(Ljava/lang/String;)V", keepId);
    side.answer("setAdLtsId", "(Ljava/lang/String;)V", keepId);
    side.answer("makeAdMob", "()V", nothing);
    side.answer("showAd", "(Z)V", nothing);
    side.answer("hideAd", "(Z)V", nothing);
    // Drops a board that may be left from earlier, so that the next line makes a new one while
    // this side is listening.
    KELAdBoard::end();
    KELAdBoard* board = KELAdBoard::sharedAdBoard();
    // A new banner hands its empty ids on before anything else.
    EXPECT_EQ(ids, (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(board->make(KELAdBoardTypeIad));
    EXPECT_EQ(board->getType(), KELAdBoardTypeAdMob);
    EXPECT_FALSE(board->make(KELAdBoardTypeAdMob));
    EXPECT_FALSE(board->makeAuto("id"));
    EXPECT_FALSE(board->hide(false));
    EXPECT_TRUE(board->show(true));
    EXPECT_FALSE(board->show(true));
    EXPECT_TRUE(board->hide(true));
    board->reset();
    EXPECT_TRUE(board->make(KELAdBoardTypeAdMob));
    // Two ids, two makeAdMob, one showAd and one hideAd make six. The requests that returned
    // false, and reset, sent nothing to the platform.
    EXPECT_EQ(side.calls.size(), 6u);
}

TEST_F(BridgeTest, AMusicFadeStepsEveryTenthOfASecond) {
    std::vector<float> volumes;
    side.answer("volumeBGM", "(IF)V", [&](auto arguments) {
        EXPECT_EQ(std::get<std::int32_t>(arguments[0]), 2);
        volumes.push_back(std::get<float>(arguments[1]));
        return KELPlatformValue{};
    });
    // Channel numbers outside the range give null instead of a channel.
    EXPECT_EQ(BGMEngine::sharedBGMEngine(4), nullptr);
    EXPECT_EQ(BGMEngine::sharedBGMEngine(-1), nullptr);
    BGMEngine* channel = BGMEngine::sharedBGMEngine(2);
    channel->volume(0, 1.0f);
    // Thirty steps of 0.05 are 1.5 seconds, longer than the fade of one second. A volume goes out
    // on every second step, so ten are sent, and the remaining half second adds none.
    for (int i = 0; i < 30; ++i) engine::Director::shared().step(0.05f);
    ASSERT_EQ(volumes.size(), 10u);
    EXPECT_NEAR(volumes[0], 0.9f, 1e-5);
    // The first step may be off by rounding, but the last has to land exactly on the target.
    EXPECT_EQ(volumes.back(), 0);
    channel->volume(0.5f, 0.05f);  // shorter than one step: at once
    EXPECT_EQ(volumes.back(), 0.5f);
    EXPECT_EQ(channel->volume(), 0.5f);
    for (int i = 0; i < 10; ++i) engine::Director::shared().step(0.05f);
    // The short fade sent a single volume, the eleventh, and left no timer running to send more.
    EXPECT_EQ(volumes.size(), 11u);
}

TEST(Utf16, TextsKeepJapaneseAndEmojiAndMendBrokenBytes) {
    // Each broken sequence becomes one U+FFFD, whether it is one, two or three bytes long, and the
    // text around it survives. The literal with \xff is split in two because a following b would
    // be read as another hex digit.
    const std::vector<std::pair<std::string, std::u16string>> cases = {
        {"ミルフォ", u"ミルフォ"},
        {"😀 ok", u"\U0001F600 ok"},
        {"", u""},
        {"a\xff"
         "b",
         u"a\uFFFDb"},
        {"\xe3\x81", u"\uFFFD"},
        {"\xed\xa0\x80", u"\uFFFD"},  // an encoded surrogate
        {"\xc0\xaf", u"\uFFFD"},      // an overlong slash
    };
    for (const auto& [utf8, utf16] : cases) EXPECT_EQ(utf8ToUtf16(utf8), utf16) << utf8;
    EXPECT_EQ(utf16ToUtf8(u"給料 \U0001F4B0"), "給料 💰");
    // The three bytes are U+FFFD in UTF-8; the exclamation mark after the lone half is kept.
    EXPECT_EQ(utf16ToUtf8(u"\xD83D!"), "\xef\xbf\xbd!");  // a lone surrogate
}

}  // namespace
