#pragma once

#include "api/client/VQAPIDelegate.h"
#include "shop/VQInAppPurchaseManager.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQChargingItemData;
class VQChargingItemDetailLayerDelegate;

/// The purchase popup of one coin pack: its name and price and the player's coins. Buying drives the purchase
/// manager through the server's check, the store and the server's confirmation, with a turning mark meanwhile. It
/// ends cancelled, refused (a close button in place of the others) or with the coins credited (the coins before
/// and after); a purchase the server did not confirm gets a retry window.
class VQChargingItemDetailLayer : public KelKit::KELView,
                                  public VQAPIDelegate,
                                  public KelKit::KELButtonViewDelegate,
                                  public VQInAppPurchaseManagerForUIDelegate {
public:
    enum Tag {
        kShield = 101,
        kCancel = 102,
        kBuy = 103,
        kRetry = 104,
        kPackLine = 105,
        kWindow = 106,
        kCoins = 107,
        /// The retry window's way out: the purchase stays kept and goes again at the next start.
        kLater = 108,
        kWaiting = 10000,
        kRetryWindow = 20000,
    };

    static VQChargingItemDetailLayer* create(VQChargingItemData* item) {
        return engine::create<VQChargingItemDetailLayer>(item);
    }
    ~VQChargingItemDetailLayer() override;
    using KelKit::KELView::init;
    virtual bool init(VQChargingItemData* item);

    void setDelegate(VQChargingItemDetailLayerDelegate* delegate) { m_delegate = delegate; }
    void makeDetail(VQChargingItemData* item);
    void boughtItem();
    void hideDetail();
    void callDelegate();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void didEndCheckedForUI(VQInAppPurchaseManagerCheckType code) override;
    void didEndFailedForUI(int code) override;
    void didEndFailedRetryForUI(VQInAppPurchaseManagerRetryPurchaseData* record) override;
    void didEndTransactionForUI() override;
    void didEndAlertForUI() override;
    void didEndPurchaseGPlayForUI() override {}
    void didEndFailedGPlayForUI(int code) override { didEndFailedForUI(code); }
    void didEndTransactionGPlayForUI() override { didEndTransactionForUI(); }

    bool isBought() const { return m_isBought; }

private:
    void setWaiting(bool waiting);
    void setChoiceLive(bool live);
    /// The buy and cancel buttons go, and a close button takes their place.
    void replaceChoiceWithClose();
    void close();

    engine::Weak<VQChargingItemDetailLayerDelegate> m_delegate;
    engine::Ref<VQChargingItemData> m_itemData;
    engine::Ref<VQInAppPurchaseManagerRetryPurchaseData> m_retryPurchaseData;
    bool m_isBought = false;
    bool m_isClosing = false;
};
