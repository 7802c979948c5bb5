#pragma once

#include "daily/property/VQGamePropertyListData.h"
#include "data/Constants.h"
#include "toolkit/views/KELButtonView.h"

/// The forms of an owned-property cell.
enum VQGamePropertyListCellLayerType {
    VQGamePropertyListCellLayerTypeRow = 0,
    VQGamePropertyListCellLayerTypeDetail = 1,
};

/// Hears of a tap on a row.
class VQGamePropertyListCellLayerDelegate : public virtual engine::Watchable {
public:
    virtual void selectPropertyCell(VQGamePropertyListData* /*entry*/) {}
};

/// One owned property: a row with its picture, name, value and count, or the card that adds the price and the
/// description.
class VQGamePropertyListCellLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    enum Tag { kBackgroundTag = 0 };
    static constexpr Size kCardSize{343, 263};

    /// Without a listener, the cell takes no taps.
    static VQGamePropertyListCellLayer* create(VQGamePropertyListData* entry,
                                               VQGamePropertyListCellLayerDelegate* listener,
                                               VQGamePropertyListCellLayerType type);
    using KelKit::KELView::init;
    virtual bool init(VQGamePropertyListData* entry, VQGamePropertyListCellLayerType type);
    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

    VQGamePropertyListData* getData() const { return m_entry; }

private:
    void makeRow(VQGamePropertyListData* entry);
    void makeCard(VQGamePropertyListData* entry);

    engine::Ref<VQGamePropertyListData> m_entry;
    engine::Weak<VQGamePropertyListCellLayerDelegate> m_listener;
};
