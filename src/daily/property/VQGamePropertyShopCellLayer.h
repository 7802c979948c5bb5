#pragma once

#include <string>

#include "api/records/VQGamePropertyShopData.h"
#include "data/Constants.h"
#include "toolkit/views/KELButtonView.h"

/// The grade of a property's value at the settlement against its price: "資産価値:高", "資産価値:中" or
/// "資産価値:低".
std::string assetValueGrade(int value, int price);

/// The forms of a property shop cell.
enum VQGamePropertyShopCellLayerType {
    VQGamePropertyShopCellLayerTypeRow = 0,
    /// The card shown before buying.
    VQGamePropertyShopCellLayerTypeDetail = 1,
};
/// A colour variant that every caller gives as 0; the cell keeps it and looks the same.
using VQGamePropertyShopCellLayerColor = int;

/// Hears of a tap on a row that can be bought.
class VQGamePropertyShopCellLayerDelegate : public virtual engine::Watchable {
public:
    virtual void selectPropertyCell(VQGamePropertyShopData* /*entry*/) {}
};

/// One offer of the property shop: a row of the shop's list with its picture, name, description, price and grade,
/// darkened when it cannot be bought and stamped when sold out; or the card with price, value and description.
class VQGamePropertyShopCellLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    enum Tag { kBackgroundTag = 0, kBlockTag = 0 };
    static constexpr Size kCardSize{343, 263};

    static VQGamePropertyShopCellLayer* create(VQGamePropertyShopData* entry, VQGamePropertyShopCellLayerType type,
                                               VQGamePropertyShopCellLayerColor color,
                                               VQGamePropertyShopCellLayerDelegate* listener);
    using KelKit::KELView::init;
    virtual bool init(VQGamePropertyShopData* entry, VQGamePropertyShopCellLayerType type,
                      VQGamePropertyShopCellLayerColor color);
    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

    VQGamePropertyShopData* getData() const { return m_entry; }
    VQGamePropertyShopCellLayerType getType() const { return m_type; }

private:
    void makeRow(VQGamePropertyShopData* entry);
    void makeCard(VQGamePropertyShopData* entry);

    engine::Ref<VQGamePropertyShopData> m_entry;
    VQGamePropertyShopCellLayerType m_type = VQGamePropertyShopCellLayerTypeRow;
    VQGamePropertyShopCellLayerColor m_color = 0;
    engine::Weak<VQGamePropertyShopCellLayerDelegate> m_listener;
};
