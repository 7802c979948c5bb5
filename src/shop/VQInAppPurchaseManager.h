#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/client/VQAPIDelegate.h"
#include "engine/core/Object.h"
#include "toolkit/bridge/KELDialog.h"
#include "toolkit/bridge/KELInAppPurchase.h"

/// What the manager keeps of the purchase it is having confirmed.
enum VQInAppPurchaseManagerRetryPurchaseType {
    VQInAppPurchaseManagerRetryPurchaseTypeNone = 200000,
    VQInAppPurchaseManagerRetryPurchaseTypeReceipt = 200001,
    VQInAppPurchaseManagerRetryPurchaseTypeRestore = 200002,
    VQInAppPurchaseManagerRetryPurchaseTypeGPlay = 200003,
};

/// The answer of the check before paying.
enum VQInAppPurchaseManagerCheckType {
    VQInAppPurchaseManagerCheckTypeOK = 100000,
    VQInAppPurchaseManagerCheckTypeMarketType = 100001,
    VQInAppPurchaseManagerCheckTypeItemBoxFull = 100002,
    VQInAppPurchaseManagerCheckTypeUnconfirmed = 100003,
    VQInAppPurchaseManagerCheckTypeSoldout = 100004,
    /// The server said no for a reason the game does not know, or could not be asked.
    VQInAppPurchaseManagerCheckTypeRefused = 100005,
};

/// One purchase on its way to the server's confirmation, as the purchase popup may hand it back for a retry.
class VQInAppPurchaseManagerRetryPurchaseData : public engine::Object {
public:
    static VQInAppPurchaseManagerRetryPurchaseData* create() {
        return engine::create<VQInAppPurchaseManagerRetryPurchaseData>();
    }
    bool init() { return true; }

    void setType(VQInAppPurchaseManagerRetryPurchaseType type) { m_type = type; }
    VQInAppPurchaseManagerRetryPurchaseType getType() const { return m_type; }
    void setReceipt(std::string receipt) { m_receipt = std::move(receipt); }
    std::string getReceipt() const { return m_receipt; }
    void setData(std::string data) { m_data = std::move(data); }
    std::string getData() const { return m_data; }
    void setSign(std::string sign) { m_sign = std::move(sign); }
    std::string getSign() const { return m_sign; }

private:
    VQInAppPurchaseManagerRetryPurchaseType m_type = VQInAppPurchaseManagerRetryPurchaseTypeNone;
    std::string m_receipt;
    std::string m_data;
    std::string m_sign;
};

/// How the purchase popup hears where its purchase stands.
class VQInAppPurchaseManagerForUIDelegate : public virtual engine::Watchable {
public:
    virtual void didEndCheckedForUI(VQInAppPurchaseManagerCheckType) {}
    virtual void didEndPurchaseForUI() {}
    virtual void didEndRestoreForUI() {}
    virtual void didEndFailedForUI(int) {}
    /// The server did not confirm the purchase; the record lets the popup send it again.
    virtual void didEndFailedRetryForUI(VQInAppPurchaseManagerRetryPurchaseData*) {}
    virtual void didEndTransactionForUI() {}
    virtual void didEndAlertForUI() {}
    virtual void didEndPurchaseGPlayForUI() {}
    virtual void didEndFailedGPlayForUI(int) {}
    /// The purchase is confirmed and its coins are credited.
    virtual void didEndTransactionGPlayForUI() {}
};

/// Carries a coin purchase from the server's check, through the store, to the server's confirmation, and keeps a
/// paid purchase on the device until the server has confirmed it, so that money paid is never lost.
///
/// The purchase being confirmed is kept under "gplay_purchase_data" and "gplay_purchase_signature" from the moment
/// the store reports it. The store may report another one meanwhile (it hands over all it still holds whenever an
/// observer registers): that one waits its turn under "gplay_purchase_waiting" and is sent once the first is
/// confirmed. A purchase is cleared only when the server has confirmed that very purchase. One for the whole run.
class VQInAppPurchaseManager : public engine::Object,
                               public VQAPIDelegate,
                               public KELInAppPurchaseManagerDelegate,
                               public KelKit::KELDialogDelegate {
public:
    static constexpr const char* kDataKey = "gplay_purchase_data";
    static constexpr const char* kSignatureKey = "gplay_purchase_signature";
    static constexpr const char* kWaitingKey = "gplay_purchase_waiting";

    static VQInAppPurchaseManager* getInstance();
    bool init() { return true; }

    /// The purchase popup while it is open.
    void setDelegate(VQInAppPurchaseManagerForUIDelegate* delegate) { m_delegate = delegate; }
    VQInAppPurchaseManagerForUIDelegate* getDelegate() const { return m_delegate; }
    /// Makes the manager the store's receiver. Every main scene does it again; the store then hands over what it
    /// still holds, and a purchase already kept is not taken twice.
    void addTransactionObserver();
    /// At start: sends a kept purchase again and registers once the server has confirmed it, or registers at once
    /// when none is kept. A refusal leaves the purchase kept for the next start.
    void resendStoredPurchase();
    /// Asks the server whether the coin pack may be bought now.
    void checkChargingItem(int id);
    /// Sends the popup's record again, when it is the one being confirmed.
    void retryPurchase(VQInAppPurchaseManagerRetryPurchaseData* record);
    /// The text of a refusal of the check; "" for anything that is none.
    static std::string getErrorMessage(int code);

    /// Whether a paid purchase is kept on the device, not yet confirmed.
    bool hasUnconfirmedPurchase() const;

    void onDialogButton(int tag, int buttonCount, int buttonIndex) override;
    void didEndPurchase(std::string receipt) override;
    void didEndRestore(std::string receipt) override;
    void didEndFailed(int code) override;
    void didEndTransaction() override;
    void didEndAlert(std::string text) override;
    void didEndPurchaseGPlay(std::string data, std::string signature) override;
    void didEndFailedGPlay(int code) override;
    void didEndTransactionGPlay() override;
    void checkChargingItemSelectionCompleted(picojson::object* result, VQAPIError* error) override;
    void onChargingSelectionCompleted(picojson::object* result, VQAPIError* error) override;

private:
    using Purchase = std::pair<std::string, std::string>;
    /// Who a confirmation is sent for: the popup hears only of its own.
    enum class Origin { popup, start, waiting };

    void keepAndSend(VQInAppPurchaseManagerRetryPurchaseType type, const std::string& receipt, const Purchase& paid,
                     Origin origin);
    /// Clears `confirmed` from the device and sends the next waiting one, if any.
    void forget(const Purchase& confirmed);
    void showNotice(const std::string& text);
    std::vector<Purchase> waiting() const;
    void setWaiting(const std::vector<Purchase>& purchases);

    engine::Weak<VQInAppPurchaseManagerForUIDelegate> m_delegate;
    engine::Ref<VQInAppPurchaseManagerRetryPurchaseData> m_retryPurchaseData;
    /// A confirmation of ours is on its way to the server.
    bool m_isSending = false;
    /// Whom the confirmation on its way is for; after the start's, the store's receiver is registered.
    Origin m_origin = Origin::popup;
    /// What the server has just confirmed, while the store's completion runs.
    std::optional<Purchase> m_confirmed;
    bool m_confirmedForPopup = false;
};
