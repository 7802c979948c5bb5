#pragma once

#include "app/widgets/VQRowWindow.h"
#include "data/Constants.h"
#include "shop/ShopScreen.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQChargingItemData;
class VQChargingItemDetailLayer;
class VQChargingItemLayer;

/// Where the coin shop was opened from; every caller opens it from the shops.
enum VQChargingItemLayerFromType { VQChargingItemLayerFromTypeShop = 0 };

/// Told when the coin shop goes back; the board and the settlement implement it, and the coin shop keeps it only.
class VQChargingItemLayerDelegate : public virtual engine::Watchable {
public:
    virtual void vqChargingItemLayerOnBack(VQChargingItemLayer* shop) = 0;
};

/// Hears a row's buttons.
class VQChargingItemCellLayerDelegate : public virtual engine::Watchable {
public:
    virtual void selectChargingItemCell(VQChargingItemData* item) = 0;
    virtual void selectChargingItemCellDetail(VQChargingItemData* item) = 0;
};

/// Told when the purchase popup has closed, and whether coins were bought.
class VQChargingItemDetailLayerDelegate : public virtual engine::Watchable {
public:
    virtual void vqChargingItemDetailOnBack(VQChargingItemDetailLayer* popup, bool bought) = 0;
};

/// One row of the coin shop: the pack's picture and its buy button, or the note under the packs.
class VQChargingItemCellLayer : public ShopCell<VQChargingItemData, VQChargingItemCellLayerDelegate> {
public:
    enum Tag { kPicture = 0, kBuy = 1 };
    static constexpr Size kSize{453, 55};

    static VQChargingItemCellLayer* create(VQChargingItemData* item, VQChargingItemCellLayerDelegate* delegate) {
        return engine::create<VQChargingItemCellLayer>(item, delegate);
    }
    using KelKit::KELView::init;
    virtual bool init(VQChargingItemData* item, VQChargingItemCellLayerDelegate* delegate);

    /// Grey when sold out; the buy button dead too while the store still holds a purchase of the pack.
    void checkBuyable();
    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
};

/// The coin shop: the coin packs that can be bought with money, the balance of bought and free coins, and the
/// purchase popup of a pack. Its back button leads to the shop menu.
class VQChargingItemLayer : public ShopScreen<VQChargingItemLayer, VQChargingItemData, VQChargingItemCellLayer>,
                            public VQChargingItemDetailLayerDelegate,
                            public VQChargingItemCellLayerDelegate {
public:
    enum Tag { kBalance = 3, kBalanceWindow = 6, kBalanceView = 7 };
    static constexpr Size kViewport{453, 265};
    /// Rows attached at once, and the distance from one row to the next.
    static constexpr VQRowWindow::Shape kWindow{6, 60};
    static constexpr Point kListPlace{13, 3};

    static VQChargingItemLayer* create(VQChargingItemLayerFromType from, VQChargingItemLayerDelegate* delegate) {
        return engine::create<VQChargingItemLayer>(from, delegate);
    }
    VQChargingItemLayer();
    using KelKit::KELView::init;
    virtual bool init(VQChargingItemLayerFromType from, VQChargingItemLayerDelegate* delegate);

    void show();
    void showConfirm();
    void showChargingItemConfirm(int chargeCount, int freeCount);

    /// The height of the list's content for `count` entries, the note included.
    static int contentHeight(int count);
    /// Where the row of an entry lies in the content.
    static float rowY(int index, int count);

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void selectChargingItemCell(VQChargingItemData* item) override;
    void selectChargingItemCellDetail(VQChargingItemData* item) override;
    void vqChargingItemDetailOnBack(VQChargingItemDetailLayer* popup, bool bought) override;
    void getChargingItemCompleted(picojson::object* result, VQAPIError* error) override;
    void getChargingItemConfirmCompleted(picojson::object* result, VQAPIError* error) override;
    void getStatusCompleted(picojson::object* result, VQAPIError* error) override;

private:
    VQChargingItemLayerFromType m_fromType = VQChargingItemLayerFromTypeShop;
    engine::Weak<VQChargingItemLayerDelegate> m_delegate;
};
