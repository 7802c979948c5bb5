/*
 * Declares a screen that serves as its own delegate for what happens on it. The answer to the
 * property request comes in through getPropertyCompleted, taps on rows through selectPropertyCell,
 * button events through buttonEvent and scrolling through the scroll callbacks. The entries and
 * the row views built for them are kept side by side in m_entries and m_rows, so a change to the
 * one has to be matched in the other.
 */
#pragma once

#include "api/client/VQAPIDelegate.h"
#include "daily/property/PropertyRows.h"
#include "daily/property/VQGamePropertyListCellLayer.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELScrollView.h"

/// The property that the current life owns, from the board's menu: houses, stock and other assets with their
/// value and count, and a card with the price and the description of the one tapped.
class VQGamePropertyListLayer : public KelKit::KELView,
                                public KelKit::KELButtonViewDelegate,
                                public KelKit::KELScrollViewDelegate,
                                public VQAPIDelegate,
                                public VQGamePropertyListCellLayerDelegate {
public:
    // Children are looked up and buttons told apart by these numbers, so they must stay distinct.
    enum Tag {
        kCloseTag = 1,
        kWindowTag = 2,
        kFrameTag = 3,
        kListTag = 4,
        kBackTag = 5,
        kConfirmTag = 6,
    };

    static VQGamePropertyListLayer* create() { return engine::create<VQGamePropertyListLayer>(); }
    bool init() override;

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void selectPropertyCell(VQGamePropertyListData* entry) override;
    void kelScrollViewDidScroll(KelKit::KELScrollView* view) override;
    void kelScrollViewDidMotion(KelKit::KELScrollView* view) override;
    void getPropertyCompleted(picojson::object* result, VQAPIError* error) override;

    KelKit::KELView* makeStatusPropertyView();
    void setStatusData(const VQGamePropertyList& entries);
    KelKit::KELScrollView* makeScrollStatusPropertyView();
    void showConfirm();
    void showCloseButton();
    void hideCloseButton();
    void end();

    const VQGamePropertyList& getEntries() const { return m_entries; }
    const PropertyRows& getRows() const { return m_rows; }

private:
    KelKit::KELButtonView* getCloseButton() const;

    VQGamePropertyList m_entries;
    PropertyRows m_rows;
    // Held weakly: the selection does not keep the entry alive, so test it for null before use.
    engine::Weak<VQGamePropertyListData> m_selected;
};
