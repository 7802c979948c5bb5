#pragma once

#include "api/client/VQAPIDelegate.h"
#include "shop/VQItemShopLayer.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQItemShopData;

/// The confirmation of one exchange: the entry's name, its coin price and the player's coins. With enough coins it
/// offers the exchange, with too few the way to the coin shop. An accepted exchange takes the coins and gives the
/// LOVE ticket or the room in the box at once, and shows the coins before and after; a refusal shows for 2 s.
class VQItemShopDetailLayer : public KelKit::KELView, public VQAPIDelegate, public KelKit::KELButtonViewDelegate {
public:
    enum Tag {
        kShield = 101,
        kCancel = 102,
        kExchange = 103,
        kCoinShop = 104,
        kName = 105,
        kWindow = 106,
        kPrice = 107,
        kCoins = 108,
        kMessage = 109,
        kErrorPicture = 110,
    };
    /// The special entries: a LOVE ticket, and ten more places in the item box.
    static constexpr int kLoveTicketEntry = 1;
    static constexpr int kItemBoxEntry = 8;
    static constexpr int kItemBoxPlaces = 10;

    static VQItemShopDetailLayer* create(VQItemShopData* item) { return engine::create<VQItemShopDetailLayer>(item); }
    using KelKit::KELView::init;
    virtual bool init(VQItemShopData* item);

    void setDelegate(VQItemShopDetailLayerDelegate* delegate) { m_delegate = delegate; }
    void makeDetail(VQItemShopData* item);
    void callDelegate();
    void toCoinShop();
    void boughtItem();
    void showBoughtComp();
    void showError(const std::string& error);
    void hideError(float elapsed);
    void hideDetail(engine::Node* node);

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void onExchangeItemSelectionCompleted(picojson::object* result, VQAPIError* error) override;

private:
    /// The exchange and cancel buttons come back after a refusal or a failed request.
    void bringBackChoice(float delay);
    void close();

    engine::Weak<VQItemShopDetailLayerDelegate> m_delegate;
    engine::Ref<VQItemShopData> m_data;
    bool m_isClosing = false;
};
