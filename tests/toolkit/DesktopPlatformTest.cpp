/*
 * Runs the bridge against the desktop platform, which draws dialogs into the game's own scene,
 * records links and mails, shows notifications when due and sells through a pretend store. Calls
 * go in through the same classes the game uses, and the answers come back to one listener that
 * implements all three delegates and logs them in order. Dialog buttons are pressed with real
 * touches, after a frame has put the dialog into the scene. Some store tests use a store object of
 * their own instead, to play out a restart or a damaged file.
 */
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "desktop/platform/DesktopDialog.h"
#include "desktop/platform/DesktopPlatform.h"
#include "desktop/platform/Handover.h"
#include "engine/core/Clock.h"
#include "engine/text/Label.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/bridge/KELAndroid.h"
#include "toolkit/bridge/KELDialog.h"
#include "toolkit/bridge/KELInAppPurchase.h"
#include "toolkit/bridge/KELPlatformUtil.h"

using namespace engine;
using namespace KelKit;
using mirufo::desktop::DesktopDialog;
using mirufo::desktop::DesktopPlatform;
using mirufo::desktop::PretendStore;
using mirufo::test::EventLog;

namespace {

using Log = std::vector<std::string>;

struct Listener : Object, KELDialogDelegate, KELAndroidDelegate, KELInAppPurchaseManagerDelegate {
    void onDialogButton(int tag, int count, int index) override {
        log.push_back(fmt::format("dialog {} {} {}", tag, count, index));
    }
    void onAndroidHardBack() override { log.push_back("back"); }
    void onAndroidHardMenu() override {}
    void didEndPurchaseGPlay(std::string data, std::string signature) override {
        log.push_back("bought");
        bought.push_back(data);
        signatures.push_back(signature);
        // Runs inside the report, so a test can look at the store's file and answers at that very
        // moment.
        if (onBought) onBought(data);
    }
    void didEndFailedGPlay(int code) override { log.push_back(fmt::format("failed {}", code)); }
    Log log;
    Log bought;
    Log signatures;
    std::function<void(const std::string&)> onBought;
};

// A file that cannot be opened reads as an empty string, so a search in it finds nothing.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

class DesktopPlatformTest : public mirufo::test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        platform.install();
        // Links and mails are only recorded from here on, not opened, and the store's file goes
        // into the temporary folder, so a test run leaves the user's desktop and data alone.
        platform.setOpensForReal(false);
        platform.setDataFolder(folder.path());
        listener = engine::make<Listener>();
        KELDialog::sharedDialog()->setDelegate(listener);
        KELAndroid::sharedAndroid()->setDelegate(listener);
    }
    /// Presses a button of the dialog on top with a real touch.
    void press(int button) {
        // Buttons carry their index as tag. The assertions leave only this helper when they fail;
        // the test itself goes on.
        DesktopDialog* dialog = platform.topDialog();
        ASSERT_NE(dialog, nullptr);
        auto* target = dialog->getChildByTag<KELButtonView>(button);
        ASSERT_NE(target, nullptr);
        tap(target->convertToWorldSpace(target->getContentSize().centre()));
    }
    /// The texts that the dialog on top shows.
    Log texts() const {
        Log shown;
        if (DesktopDialog* dialog = platform.topDialog())
            dialog->walk([&](Node& node) {
                if (auto* label = dynamic_cast<Label*>(&node)) shown.push_back(label->getString());
            });
        return shown;
    }

    DesktopPlatform& platform = DesktopPlatform::shared();
    mirufo::test::TemporaryFolder folder;
    Ref<Listener> listener;
};

TEST_F(DesktopPlatformTest, AGameDialogIsDrawnInTheWindowAndAnsweredThroughTheBridge) {
    Ref<EventLog> game = engine::make<EventLog>();
    mirufo::test::hitArea(scene, {0, 0, 480, 320}, 1, game);
    KELDialog::sharedDialog()->show2Button(9999, "終了", "ゲームを終了しますか？", "キャンセル", "OK", true);
    frames(1);
    EXPECT_EQ(texts(), (Log{"終了", "ゲームを終了しますか？", "キャンセル", "OK"}));
    EXPECT_EQ(platform.topDialog()->getParent(), scene.get());
    tap({10, 10});  // beside the panel: the game below hears nothing
    press(1);
    frames(1);
    EXPECT_EQ(platform.topDialog(), nullptr);
    EXPECT_TRUE(game->entries.empty());
    EXPECT_EQ(listener->log, (Log{"dialog 9999 2 1"}));
}

TEST_F(DesktopPlatformTest, TheLinkOfADialogOpensOnOkOnly) {
    // The platform object is shared by all tests and its list may already hold entries, so only
    // what is added after this point is compared.
    const std::size_t handedBefore = platform.handedOver().size();
    KELDialog::sharedDialog()->show2ButtonWithURL(119, "", "ページを開きますか？", "キャンセル", "OK",
                                                  "https://example.com/help", true);
    frames(1);
    press(0);
    KELDialog::sharedDialog()->show1ButtonWithURL(1000, "お知らせ", "詳しくはこちら", "OK", "https://example.com/news",
                                                  true);
    frames(1);
    press(0);
    // The link belongs to the last button. Index 0 cancels the dialog with two buttons, but it is
    // the OK of the one with a single button.
    EXPECT_EQ(Log(platform.handedOver().begin() + handedBefore, platform.handedOver().end()),
              (Log{"https://example.com/news"}));
    EXPECT_EQ(listener->log, (Log{"dialog 119 2 0", "dialog 1000 1 0"}));
}

TEST_F(DesktopPlatformTest, EscCancelsTheDialogOnTopElseItIsTheBackKey) {
    const std::size_t handedBefore = platform.handedOver().size();
    platform.backKey();
    KELDialog::sharedDialog()->show1Button(1, "", "戻れない", "OK", false);
    KELDialog::sharedDialog()->show2ButtonWithURL(2, "", "開く？", "キャンセル", "OK", "https://example.com/", true);
    frames(1);
    platform.backKey();  // the top one goes, without its link
    // The key is swallowed here: a dialog that may not be cancelled stays open, and the game gets
    // no back event either, so the log holds just the one from before the dialogs.
    platform.backKey();  // the one below may not be cancelled
    EXPECT_EQ(texts(), (Log{"戻れない", "OK"}));
    EXPECT_EQ(platform.handedOver().size(), handedBefore);
    press(0);
    // The bridge remembers only the last dialog shown: both answers carry its tag and count.
    EXPECT_EQ(listener->log, (Log{"back", "dialog 2 2 0", "dialog 2 2 0"}));
}

TEST_F(DesktopPlatformTest, ADialogFollowsTheGameOntoANewScene) {
    KELDialog::sharedDialog()->show1Button(5, "", "まだ開いています", "OK", true);
    frames(1);
    Ref<Scene> next = Scene::create();
    // The dialog hangs in the old scene and would vanish with it; by the next frame it has moved
    // to the new one, still waiting for its answer.
    Director::shared().replaceScene(next);
    frames(1);
    EXPECT_EQ(platform.topDialog()->getParent(), next.get());
    press(0);
    EXPECT_EQ(listener->log, (Log{"dialog 5 1 0"}));
}

TEST_F(DesktopPlatformTest, OnlyWebLinksReachTheDesktopAndMailIsPercentEncoded) {
    const std::size_t handedBefore = platform.handedOver().size();
    // The first six are refused: other schemes, a blank or line break inside, a leading option,
    // and a link without a host. The last two pass unchanged, so the scheme is matched without
    // regard to case but handed over as written.
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "https://example.com/a b", "-x https://a",
                            "https://", "https://example.com/\n", "HTTPS://example.com/?q=1&r=2", "http://a.example/"})
        KELPlatformUtil::openUrl(url);
    // Subject and body are encoded byte by byte from UTF-8: the opening bracket becomes %E3%80%90,
    // a space %20, the ampersand %26 and the line break %0A. A raw ampersand would otherwise start
    // a new field of the mail link.
    KELMail::startMail("support@example.com", "", "【ミルフォ】お問い合わせ", "ID: 12 & more\n");
    KELMail::startMail("a@example.com", "b@example.com", "x", "y");
    EXPECT_EQ(Log(platform.handedOver().begin() + handedBefore, platform.handedOver().end()),
              (Log{"HTTPS://example.com/?q=1&r=2", "http://a.example/",
                   "mailto:support@example.com?subject=%E3%80%90%E3%83%9F%E3%83%AB%E3%83%95%E3%82%A9%E3%80%91%E3%81%8A"
                   "%E5%95%8F%E3%81%84%E5%90%88%E3%82%8F%E3%81%9B&body=ID%3A%2012%20%26%20more%0A",
                   "mailto:a@example.com?cc=b%40example.com&subject=x&body=y"}));
    EXPECT_FALSE(KELPlatformUtil::getOSVersion().empty());
    EXPECT_FALSE(KELPlatformUtil::getDeviceName().empty());
    EXPECT_EQ(KELPushNotification::getPushKey(), "");
}

TEST_F(DesktopPlatformTest, ANotificationIsShownWhenDueUnlessCancelledOrReplaced) {
    // The clock is simulated, so nothing waits. At 1030 number 3 is due, once, with its second
    // text and time (1020 instead of 1005); number 2 was cancelled and number 1 is due at 1060. At
    // 1061 that one follows. Each check needs a frame after the clock has moved.
    engine::clock::simulate(1000);
    KELPushNotification::show("スピンが満タンになりました", 60, 1);
    KELPushNotification::show("消える", 10, 2);
    KELPushNotification::show("すぐ", 5, 3);
    KELPushNotification::show("差し替え", 20, 3);
    KELPushNotification::cancel(2);
    engine::clock::advance(30);
    frames(1);
    EXPECT_EQ(platform.notificationsShown(), (Log{"通知 3: 差し替え"}));
    engine::clock::advance(31);
    frames(1);
    EXPECT_EQ(platform.notificationsShown(), (Log{"通知 3: 差し替え", "通知 1: スピンが満タンになりました"}));
}

// ---- The pretend store -------------------------------------------------------------------------------------

TEST_F(DesktopPlatformTest, APurchaseIsConfirmedWrittenDownThenReportedAndLetGo) {
    KELInAppPurchase::addTransactionObserver(listener);
    const auto file = folder / "store.json";
    // The order matters: the payment is on disk before the game hears of it, so a crash in between
    // cannot lose it. It is still held during the report, and only afterwards is it let go and
    // removed from the file.
    listener->onBought = [&](const std::string& data) {
        EXPECT_NE(readFile(file).find("coin100"), std::string::npos) << "on disk before it is reported";
        EXPECT_TRUE(KELInAppPurchase::getIsPurchase("coin100"));
        EXPECT_EQ(KELInAppPurchase::getPurchaseData("coin100"), data);
    };
    KELInAppPurchase::buyItem("coin100", true, false);
    frames(1);
    EXPECT_EQ(texts(), (Log{"購入の確認", "「coin100」を購入しますか？\n（お試しのストアです。代金はかかりません）",
                            "キャンセル", "購入する"}));
    // Cancelling the confirmation also reaches the game, as failure -1005, so a waiting screen can
    // end.
    press(0);
    KELInAppPurchase::buyItem("coin100", true, false);
    frames(1);
    press(1);
    EXPECT_EQ(listener->log, (Log{"failed -1005", "bought"}));
    EXPECT_NE(listener->bought[0].find("\"productId\":\"coin100\""), std::string::npos);
    EXPECT_FALSE(listener->signatures[0].empty());
    EXPECT_EQ(readFile(file).find("coin100"), std::string::npos);
    EXPECT_FALSE(KELInAppPurchase::getIsPurchase("coin100"));
}

TEST_F(DesktopPlatformTest, APaymentNobodyHeardIsDeliveredWhenAnObserverRegisters) {
    const auto file = (folder / "kept.json").string();
    {
        PretendStore store;
        store.setFile(file);
        store.buy("coin500");  // no observer yet: kept
        store.buy("coin100");
        ASSERT_EQ(store.held().size(), 2u);
    }
    PretendStore restarted;
    restarted.setFile(file);
    EXPECT_TRUE(restarted.holds("coin500"));
    // Set directly, because these stores belong to the test and are not the one behind the
    // installed platform; observerRegistered is called by hand for the same reason.
    KELInAppPurchase::m_delegate = listener.get();
    restarted.observerRegistered();
    EXPECT_TRUE(listener->bought.empty());  // on the next step
    frames(1);
    ASSERT_EQ(listener->bought.size(), 2u);
    // Payments arrive in the order in which they were bought.
    EXPECT_NE(listener->bought[0].find("coin500"), std::string::npos);
    EXPECT_NE(listener->bought[0], listener->bought[1]);
    restarted.observerRegistered();  // every main scene registers again: nothing twice
    frames(1);
    EXPECT_EQ(listener->bought.size(), 2u);
    // A third store reads the same file and finds nothing, so delivered payments have left the
    // disk as well as the memory.
    PretendStore later;
    later.setFile(file);
    EXPECT_TRUE(later.held().empty());
}

TEST_F(DesktopPlatformTest, APaymentThatCannotBeWrittenDownIsNotReported) {
    PretendStore store;
    // The folder named here does not exist, so writing fails. The payment ends as a failure and is
    // not kept in memory either; otherwise a later registration would deliver a purchase already
    // reported as failed.
    store.setFile((folder / "missing" / "store.json").string());
    KELInAppPurchase::m_delegate = listener.get();
    store.buy("coin100");
    EXPECT_EQ(listener->log, (Log{"failed 6"}));
    EXPECT_TRUE(store.held().empty());
}

TEST_F(DesktopPlatformTest, ABrokenStoreFileHoldsNothing) {
    const auto file = folder / "broken.json";
    // One text is cut off and has a number too large for a double, one is an array instead of an
    // object, and one is valid JSON with the wrong types and a negative count. Each has to load as
    // an empty store, without an exception.
    for (const char* bytes : {"{\"payments\":[{\"productId\":1e999}]", "[1,2]", "{\"payments\":\"x\",\"orders\":-3}"}) {
        // Overwrites the previous text and closes the file at once, before the store reads it.
        std::ofstream(file) << bytes;
        PretendStore store;
        store.setFile(file.string());
        EXPECT_TRUE(store.held().empty()) << bytes;
    }
}

}  // namespace
