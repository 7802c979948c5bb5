#pragma once

#include "app/widgets/VQRowWindow.h"
#include "data/Constants.h"
#include "shop/ShopScreen.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQItemShopData;
class VQItemShopDetailLayer;

/// Where the exchange shop was opened from; every caller opens it from the shops or the LOVE time lobby.
enum VQItemShopLayerFromType { VQItemShopLayerFromTypeShop = 0 };

/// What the confirmation asks of the shop when it closes.
enum VQItemShopDetailLayerTransitionType {
    VQItemShopDetailLayerTransitionTypeClose = 0,
    VQItemShopDetailLayerTransitionTypeCoinShop = 1,
};

/// The argument type of the exchange shop's `create`; nothing in it is called.
class VQItemShopLayerDelegate : public virtual engine::Watchable {};

class VQItemShopCellLayerDelegate : public virtual engine::Watchable {
public:
    virtual void selectItemShopCell(VQItemShopData* item) = 0;
    virtual void selectItemShopCellDetail(VQItemShopData* item) = 0;
};

class VQItemShopDetailLayerDelegate : public virtual engine::Watchable {
public:
    virtual void vqItemShopDetailOnBack(VQItemShopDetailLayer* popup, VQItemShopDetailLayerTransitionType type) = 0;
};

/// One entry of the exchange shop: its picture, the button of its description and the buy button.
class VQItemShopCellLayer : public ShopCell<VQItemShopData, VQItemShopCellLayerDelegate> {
public:
    enum Tag { kPicture = 0, kBuy = 1, kDetail = 2 };
    static constexpr Size kSize{470, 115};

    static VQItemShopCellLayer* create(VQItemShopData* item, VQItemShopCellLayerDelegate* delegate) {
        return engine::create<VQItemShopCellLayer>(item, delegate);
    }
    using KelKit::KELView::init;
    virtual bool init(VQItemShopData* item, VQItemShopCellLayerDelegate* delegate);

    /// Grey throughout when sold out; the player's coins are looked at only in the confirmation.
    void checkBuyable();
    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
};

/// The exchange shop: what coins buy (items, a LOVE ticket, more room in the item box), the description of an
/// entry, and the confirmation of an exchange, from which a player short of coins goes on to the coin shop.
class VQItemShopLayer : public ShopScreen<VQItemShopLayer, VQItemShopData, VQItemShopCellLayer>,
                        public VQItemShopDetailLayerDelegate,
                        public VQItemShopCellLayerDelegate {
public:
    enum Tag { kDescription = 3, kDescriptionBack = 4 };
    static constexpr Size kViewport{470, 265};
    /// Rows attached at once, and the distance from one row to the next.
    static constexpr VQRowWindow::Shape kWindow{4, 120};
    static constexpr Point kListPlace{8, 3};

    static VQItemShopLayer* create(VQItemShopLayerFromType from, VQItemShopLayerDelegate* delegate) {
        return engine::create<VQItemShopLayer>(from, delegate);
    }
    VQItemShopLayer();
    using KelKit::KELView::init;
    virtual bool init(VQItemShopLayerFromType from, VQItemShopLayerDelegate* delegate);

    void show();
    void showConfirm();
    void showDetail(int id);

    static int contentHeight(int count);
    static float rowY(int index, int count);

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void selectItemShopCell(VQItemShopData* item) override;
    void selectItemShopCellDetail(VQItemShopData* item) override;
    void vqItemShopDetailOnBack(VQItemShopDetailLayer* popup, VQItemShopDetailLayerTransitionType type) override;
    void getExchangeItemCompleted(picojson::object* result, VQAPIError* error) override;

private:
    VQItemShopLayerFromType m_fromType = VQItemShopLayerFromTypeShop;
    engine::Weak<VQItemShopLayerDelegate> m_delegate;
};
