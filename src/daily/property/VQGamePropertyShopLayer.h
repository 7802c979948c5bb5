#pragma once

#include <string>
#include <vector>

#include "api/client/VQAPIDelegate.h"
#include "daily/property/PropertyRows.h"
#include "daily/property/VQGamePropertyShopCellLayer.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELScrollView.h"

class VQGameWindow;

/// The property shop of a shop square: the offers with the player's money, a card to buy one, the purchase and
/// the item that may come with it, as many purchases as money and stock allow, and leaving. After each purchase
/// it asks for the action itself, whose answer brings the offers again with their stock.
class VQGamePropertyShopLayer : public KelKit::KELView,
                                public KelKit::KELButtonViewDelegate,
                                public KelKit::KELScrollViewDelegate,
                                public VQAPIDelegate,
                                public VQGamePropertyShopCellLayerDelegate {
public:
    enum Tag {
        kWindowTag = 0,
        kCloseTag = 2,
        kMoneyTag = 4,
        kBuyTag = 5,
        kCancelTag = 6,
        kResultOkTag = 7,
        kNoticeCloseTag = 8,
        kFrameTag = 9,
        kListTag = 10,
        kConfirmTag = 11,
        kResultTag = 12,
        kNoticeTag = 13,
    };
    /// Where the screen stands: only leaving is ever asked.
    enum Mode { kModeBuilt = 0, kModeRefreshed = 1, kModeLeaving = 2 };

    static VQGamePropertyShopLayer* createWithPropertyShopData(const VQGamePropertyShopList& offers);
    using KelKit::KELView::init;
    virtual bool initWithPropertyShopData(const VQGamePropertyShopList& offers);

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void kelScrollViewDidScroll(KelKit::KELScrollView* view) override;
    void kelScrollViewDidMotion(KelKit::KELScrollView* view) override;
    void selectPropertyCell(VQGamePropertyShopData* entry) override;
    void onActionCompleted(picojson::object* result, VQAPIError* error) override;
    void onPropertyShopSelectionCompleted(picojson::object* result, VQAPIError* error) override;

    void setPropertyShopData(const VQGamePropertyShopList& offers);
    void showProperty();
    KelKit::KELScrollView* makeScroll(int start);
    void setMoney(std::int64_t money);
    void showConfirm();
    void showCloseButton();
    void hideCloseButton();
    void showResult();
    void checkItemAbandon();
    void showItemAbandon();
    void hideItemAbandon();
    void rebuildProperty();
    void end();

    const VQGamePropertyShopList& getOffers() const { return m_offers; }
    const PropertyRows& getRows() const { return m_rows; }
    Mode getMode() const { return m_mode; }

private:
    VQGameWindow* getWindow() const;
    KelKit::KELScrollView* getList() const;

    VQGamePropertyShopList m_offers;
    PropertyRows m_rows;
    /// The offer whose card is or was last open; its price is taken off the money at the refresh after buying.
    engine::Ref<VQGamePropertyShopData> m_selected;
    Mode m_mode = kModeBuilt;
    /// The mode to go back to when leaving fails.
    Mode m_modeBeforeLeaving = kModeBuilt;
    int m_topRowIndex = 0;
    Point m_savedOffset{0, 0};
    int m_abandonItemID = 0;
    std::string m_abandonItemName;
};
