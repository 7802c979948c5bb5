/*
 * Plays the store's callbacks and the network's mishaps against the purchase manager and checks
 * what is kept, sent, credited and told to the popup. A test hands over a paid order with pay(),
 * which makes the manager store it and send the confirmation; deliver() then lets the answer come
 * in. Between the two, the in-memory network can hold, cut or drop the exchange, and the answer
 * hook can replace the server's reply. The popup's heard list gives the order of the callbacks,
 * while serverCoins() tells whether the server credited the purchase.
 */
#include <gtest/gtest.h>

#include "api/client/VQAPI.h"
#include "engine/net/InMemoryHttp.h"
#include "engine/storage/Settings.h"
#include "shop/VQInAppPurchaseManager.h"
#include "tests/shop/ShopFixture.h"
#include "toolkit/bridge/KELInAppPurchase.h"

namespace mirufo::test {
namespace {

using engine::HttpAnswer;
using engine::HttpCall;
using engine::InMemoryHttp;
using KelKit::KELInAppPurchase;

/// The purchase popup as the manager sees it: every callback is noted.
struct Popup : engine::Object, VQInAppPurchaseManagerForUIDelegate {
    void didEndCheckedForUI(VQInAppPurchaseManagerCheckType code) override {
        heard.push_back("checked " + std::to_string(code));
    }
    void didEndFailedRetryForUI(VQInAppPurchaseManagerRetryPurchaseData* record) override {
        heard.push_back("retry");
        // The parameter hides the member, hence this->. The record is kept because the tests pass
        // it to retryPurchase() later, even after its purchase is confirmed.
        this->record = record;
    }
    void didEndAlertForUI() override { heard.push_back("alert"); }
    void didEndPurchaseGPlayForUI() override { heard.push_back("paid"); }
    void didEndFailedGPlayForUI(int code) override { heard.push_back("failed " + std::to_string(code)); }
    void didEndTransactionGPlayForUI() override { heard.push_back("credited"); }

    std::vector<std::string> heard;
    engine::Ref<VQInAppPurchaseManagerRetryPurchaseData> record;
};

class PurchaseManagerTest : public ShopTest {
protected:
    // The delegate is set before the observer, since registering can bring in purchases at once
    // and their callbacks need a listener.
    void SetUp() override {
        ShopTest::SetUp();
        manager->setDelegate(popup);
        manager->addTransactionObserver();
    }

    // These three read the settings object; whether a value has reached the file is checked
    // separately with settingsOnDisk().
    std::string stored() const { return settings->getString(VQInAppPurchaseManager::kDataKey); }
    std::string storedSignature() const { return settings->getString(VQInAppPurchaseManager::kSignatureKey); }
    std::string waiting() const { return settings->getString(VQInAppPurchaseManager::kWaitingKey); }
    // Enters where the store reports a payment, so no product check or store dialog comes first.
    void pay(const Paid& paid) { KELInAppPurchase::successGPlay(paid.data, paid.signature); }
    // Replaces the confirmation's answer only; nullopt leaves other requests to the server. A
    // replaced confirmation never reaches the server, so it credits nothing. The body is captured
    // by value because the hook runs after this method has returned.
    void answerConfirmationWith(const std::string& body) {
        answer = [body](const HttpCall& call) -> std::optional<HttpAnswer> {
            if (call.url.ends_with("/onChargingSelection.api")) return HttpAnswer{200, body};
            return std::nullopt;
        };
    }

    VQInAppPurchaseManager* manager = VQInAppPurchaseManager::getInstance();
    engine::Settings* settings = engine::Settings::getInstance();
    engine::Ref<Popup> popup = engine::make<Popup>();
};

TEST_F(PurchaseManagerTest, APaidPurchaseIsOnTheDiskBeforeItIsSentAndClearedOnlyOnceConfirmed) {
    const int before = serverCoins();
    const auto paid = paidOrder("desktop.1");
    // Holding the answer opens the gap in which the server has credited the purchase and the
    // device does not know it yet. Without it the checks below could not tell "stored before
    // sending" from "stored at some point".
    InMemoryHttp::getInstance()->hold();
    pay(paid);
    EXPECT_EQ(stored(), paid.data);
    EXPECT_EQ(storedSignature(), paid.signature);
    EXPECT_NE(settingsOnDisk().find("desktop.1"), std::string::npos);
    ASSERT_EQ(paths(), std::vector<std::string>{"/onChargingSelection.api"});
    EXPECT_NE(calls[0].body.find("receipt=&data="), std::string::npos);
    EXPECT_EQ(popup->heard, std::vector<std::string>{"paid"});

    // The server has credited it, the answer is still on its way: the device keeps the purchase.
    EXPECT_EQ(serverCoins(), before + 100);
    // While a purchase is unconfirmed, the manager answers the check itself with 100003 and sends
    // no request, so a second payment cannot start on top of the first.
    manager->checkChargingItem(1);
    EXPECT_EQ(popup->heard.back(), "checked 100003");
    EXPECT_EQ(sent("/chkChargingItemSelection.api"), 0);

    InMemoryHttp::getInstance()->release();
    deliver();
    EXPECT_EQ(popup->heard.back(), "credited");
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(storedSignature(), "");
    EXPECT_EQ(settingsOnDisk().find("desktop.1"), std::string::npos);
    EXPECT_EQ(serverCoins(), before + 100);
    EXPECT_FALSE(manager->hasUnconfirmedPurchase());
}

// Goes through four ways a confirmation can fail. After each one the purchase must still be
// stored, a retry must send the same body once, and the coins must rise by 100 in total, however
// often the server was asked.
TEST_F(PurchaseManagerTest, AConfirmationThatFailsKeepsThePurchaseUntilARetryIsConfirmed) {
    const int before = serverCoins();
    struct Case {
        const char* what;
        std::function<void()> spoilIt;
        std::string answer;  // stands in for the server's answer; empty: the server answers
    };
    // The cut answer is the server's own, so there the retry repeats a purchase already credited.
    // The other three answers stand in for the server, so the retry is the first it hears of the
    // order.
    const Case cases[] = {
        {"a cut answer", [] { InMemoryHttp::getInstance()->spoil(); }, ""},
        {"a refusal", [] {}, R"({"status":"NG","error":"busy"})"},
        {"a status the game does not know", [] {}, R"({"status":"WAIT"})"},
        {"no JSON at all", [] {}, "<html>"},
    };
    // Gives the orders desktop.1 to desktop.4. They need different ids, as a repeated one would
    // not be credited again.
    int order = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto paid = paidOrder("desktop." + std::to_string(order++));
        popup->heard.clear();
        if (!c.answer.empty()) answerConfirmationWith(c.answer);
        c.spoilIt();
        pay(paid);
        const std::string firstBody = calls.back().body;
        deliver();
        // Takes the scripted answer away so that the retry reaches the server; otherwise it would
        // fail the same way again.
        answer = nullptr;
        ASSERT_EQ(popup->heard.back(), "retry");
        ASSERT_TRUE(popup->record);
        EXPECT_EQ(stored(), paid.data);
        EXPECT_TRUE(manager->hasUnconfirmedPurchase());

        // Only the very purchase being confirmed is sent again, and it is credited once.
        auto stranger = VQInAppPurchaseManagerRetryPurchaseData::create();
        stranger->setType(VQInAppPurchaseManagerRetryPurchaseTypeGPlay);
        // One trailing space is enough to make it another purchase: the data is compared as exact
        // text, even with the right signature.
        stranger->setData(paid.data + " ");
        stranger->setSign(paid.signature);
        const int sentBefore = sent("/onChargingSelection.api");
        manager->retryPurchase(stranger);
        manager->retryPurchase(nullptr);
        EXPECT_EQ(sent("/onChargingSelection.api"), sentBefore);
        manager->retryPurchase(popup->record);
        manager->retryPurchase(popup->record);  // a second tap while the first is on its way
        deliver();
        EXPECT_EQ(sent("/onChargingSelection.api"), sentBefore + 1);
        EXPECT_EQ(calls.back().body, firstBody);
        EXPECT_EQ(popup->heard.back(), "credited");
        EXPECT_EQ(stored(), "");
        // With nothing kept any more, an old record does nothing.
        manager->retryPurchase(popup->record);
        EXPECT_EQ(sent("/onChargingSelection.api"), sentBefore + 1);
    }
    // Four orders of 100 coins, each credited once although each was sent twice.
    EXPECT_EQ(serverCoins(), before + 400);
}

TEST_F(PurchaseManagerTest, ALostConnectionLeavesThePurchaseKeptAndTheRetryDialogSendsItAgain) {
    const int before = serverCoins();
    // The request is lost before the server sees it, so unlike after a cut answer the coins have
    // not moved.
    InMemoryHttp::getInstance()->drop();
    pay(paidOrder("desktop.5"));
    deliver();
    // The request client's own dialog asks to send it again; the manager has heard nothing.
    EXPECT_EQ(popup->heard, std::vector<std::string>{"paid"});
    EXPECT_EQ(serverCoins(), before);
    EXPECT_TRUE(manager->hasUnconfirmedPurchase());
}

// One purchase is confirmed at a time. The first takes the data and signature keys, a different
// one goes to the waiting key, and it moves up when the first is cleared. Five callbacks here lead
// to two confirmations.
TEST_F(PurchaseManagerTest, AnotherPurchaseWaitsItsTurnAndRepeatsAreIgnored) {
    const int before = serverCoins();
    const auto first = paidOrder("desktop.10");
    const auto second = paidOrder("desktop.11", "mirufo.coin550");
    InMemoryHttp::getInstance()->hold();
    pay(first);
    // The store hands over everything it holds whenever an observer registers: the same one again, an empty one
    // and another one.
    pay(first);
    KELInAppPurchase::successGPlay("", "");
    pay(second);
    pay(second);
    EXPECT_EQ(sent("/onChargingSelection.api"), 1);
    EXPECT_EQ(stored(), first.data);
    EXPECT_NE(waiting().find("desktop.11"), std::string::npos);
    EXPECT_NE(settingsOnDisk().find("desktop.11"), std::string::npos);

    // The first is confirmed: only it is cleared, and the second goes out.
    InMemoryHttp::getInstance()->release();
    deliver();
    EXPECT_EQ(stored(), second.data);
    // The second has left the waiting list for the data key, so it is stored in one place and
    // cannot be sent twice.
    EXPECT_EQ(waiting(), "");
    EXPECT_EQ(sent("/onChargingSelection.api"), 2);
    InMemoryHttp::getInstance()->release();
    deliver();
    EXPECT_EQ(stored(), "");
    EXPECT_FALSE(manager->hasUnconfirmedPurchase());
    EXPECT_EQ(serverCoins(), before + 100 + 550);
}

// Clearing depends on the status "OK" alone: tranid may be missing, a number, an object or a
// string. Coins are not compared, as the scripted answers keep the server out of it.
TEST_F(PurchaseManagerTest, ATransactionIdOfAnyShapeStillClears) {
    int order = 30;
    for (const char* body : {R"({"status":"OK"})", R"({"status":"OK","tranid":12345})",
                             R"({"status":"OK","tranid":{"x":1}})", R"({"status":"OK","tranid":"abc"})"}) {
        SCOPED_TRACE(body);
        answerConfirmationWith(body);
        pay(paidOrder("desktop." + std::to_string(order++)));
        deliver();
        EXPECT_EQ(popup->heard.back(), "credited");
        EXPECT_EQ(stored(), "");
    }
}

TEST_F(PurchaseManagerTest, TheCheckBeforePaying) {
    struct Case {
        std::string body;  // empty: the server's own answer
        int code;
    };
    const Case cases[] = {
        {"", VQInAppPurchaseManagerCheckTypeOK},
        {R"({"status":"NG","error":"markettype not match"})", VQInAppPurchaseManagerCheckTypeMarketType},
        {R"({"status":"NG","error":"itembox is full"})", VQInAppPurchaseManagerCheckTypeItemBoxFull},
        {R"({"status":"NG","error":"soldout"})", VQInAppPurchaseManagerCheckTypeSoldout},
        // Whatever else comes is a refusal, so the popup gets its close button.
        {R"({"status":"NG","error":"closed today"})", VQInAppPurchaseManagerCheckTypeRefused},
        {R"({"status":"NG"})", VQInAppPurchaseManagerCheckTypeRefused},
        {R"({"status":"MAYBE"})", VQInAppPurchaseManagerCheckTypeRefused},
        {"not json", VQInAppPurchaseManagerCheckTypeRefused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        answer = [&](const HttpCall&) -> std::optional<HttpAnswer> {
            if (c.body.empty()) return std::nullopt;
            return HttpAnswer{200, c.body};
        };
        // Emptied for each case, so that comparing the whole list also proves there was exactly
        // one callback.
        popup->heard.clear();
        manager->checkChargingItem(1);
        deliver();
        EXPECT_EQ(popup->heard, std::vector<std::string>{"checked " + std::to_string(c.code)});
        // Compares two truths: the message is empty for OK and must not be empty for any refusal,
        // or the popup would have nothing to show.
        EXPECT_EQ(VQInAppPurchaseManager::getErrorMessage(c.code).empty(), c.code == VQInAppPurchaseManagerCheckTypeOK);
    }
    EXPECT_NE(calls.back().body.find("id=1"), std::string::npos);
    EXPECT_EQ(VQInAppPurchaseManager::getErrorMessage(100001), "購入に失敗しました。");
    EXPECT_EQ(VQInAppPurchaseManager::getErrorMessage(100002), "アイテムボックスがいっぱいです。");
    EXPECT_EQ(VQInAppPurchaseManager::getErrorMessage(100003), "購入に失敗しました。");
    EXPECT_EQ(VQInAppPurchaseManager::getErrorMessage(100004), "売り切れのため、購入に失敗しました。");
    // Codes outside the check's own give an empty text; a store failure such as 7 gets its message
    // in a dialog instead, as the next test shows.
    EXPECT_EQ(VQInAppPurchaseManager::getErrorMessage(-1005), "");
    EXPECT_EQ(VQInAppPurchaseManager::getErrorMessage(7), "");
}

// Both failures reach the popup, but -1005 opens no dialog while 7 opens one with the number in
// its text. didEndAlert() shows the text it is given and then reports "alert".
TEST_F(PurchaseManagerTest, StoreFailuresAndAStoreThatCannotTakePayments) {
    KELInAppPurchase::failureGPlay(-1005);
    EXPECT_TRUE(store.dialogs.empty());
    KELInAppPurchase::failureGPlay(7);
    ASSERT_EQ(store.dialogs.size(), 1u);
    EXPECT_EQ(store.dialogs.back(), "購入に失敗しました。購入を中止します。[error:7]");
    manager->didEndAlert("アイテム購入ができません。");
    EXPECT_EQ(store.dialogs.back(), "アイテム購入ができません。");
    EXPECT_EQ(popup->heard, (std::vector<std::string>{"failed -1005", "failed 7", "alert"}));
    EXPECT_FALSE(manager->hasUnconfirmedPurchase());
}

class StartTest : public PurchaseManagerTest {
protected:
    void SetUp() override {
        // Skips PurchaseManagerTest::SetUp() on purpose: that would register the observer, and
        // these tests count registrations from 0. It also leaves the delegate unset, so a test
        // that needs the popup sets it itself.
        ShopTest::SetUp();
        // What the last run left: a paid purchase it never heard confirmed.
        settings->setString(VQInAppPurchaseManager::kDataKey, kept.data);
        settings->setString(VQInAppPurchaseManager::kSignatureKey, kept.signature);
    }
    // Built with the fixture, before SetUp() runs, which is why SetUp() can already store it.
    Paid kept = paidOrder("desktop.20", "mirufo.coin1200");
};

// The store is not listened to until the kept purchase is confirmed: observers stays 0 after
// sending and becomes 1 once the answer is in.
TEST_F(StartTest, AKeptPurchaseIsSentAgainAndTheStoreIsHeardOnceItIsConfirmed) {
    const int before = serverCoins();
    manager->resendStoredPurchase();
    EXPECT_EQ(store.observers, 0);
    deliver();
    EXPECT_EQ(store.observers, 1);
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(serverCoins(), before + 1200);

    // Every main scene registers again; with nothing kept that sends nothing.
    manager->resendStoredPurchase();
    EXPECT_EQ(store.observers, 2);
    EXPECT_EQ(sent("/onChargingSelection.api"), 1);
}

// After a refusal the observer stays unregistered and the purchase stays stored, which blocks the
// check for any further item. The popup hears nothing of the failed resend, not even "retry"; its
// first callback is the refused check.
TEST_F(StartTest, ARefusedStartKeepsThePurchaseAndNothingCanBeBoughtThisRun) {
    answerConfirmationWith(R"({"status":"NG","error":"busy"})");
    manager->setDelegate(popup);
    manager->resendStoredPurchase();
    deliver();
    EXPECT_EQ(store.observers, 0);
    EXPECT_TRUE(popup->heard.empty());
    EXPECT_EQ(stored(), kept.data);
    manager->checkChargingItem(2);
    EXPECT_EQ(popup->heard, std::vector<std::string>{"checked 100003"});
    EXPECT_EQ(sent("/chkChargingItemSelection.api"), 0);
}

TEST_F(StartTest, TheMainSceneMayHaveTheKeptPurchaseConfirmedItself) {
    // The main scene sends it as its own request and completes the transaction on "OK".
    const int before = serverCoins();
    g_oAPI.onChargingSelection(nullptr, "", kept.data, kept.signature);
    deliver();
    manager->addTransactionObserver();
    // Completing by the order id clears the stored purchase even though the manager did not send
    // the confirmation itself.
    KELInAppPurchase::completeTransaction("desktop.20");
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(serverCoins(), before + 1200);
}

}  // namespace
}  // namespace mirufo::test
