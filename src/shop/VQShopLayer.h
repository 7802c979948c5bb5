#pragma once

#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

/// The shop menu: the player chooses between the coin shop, where coins are bought, and the exchange shop, where
/// coins buy items. Shown on the main menu's layer; both shops come back here with their back buttons.
class VQShopLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    enum Tag { kBackdrop = 0, kBackground = 1, kBack = 5, kCoinShop = 6, kItemShop = 7 };

    static VQShopLayer* create() { return engine::create<VQShopLayer>(); }
    bool init() override;

    void refresh();
    void showShopList();
    void showCoinShop();
    void showItemShop();
    void end();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

private:
    engine::Weak<KelKit::KELView> m_listView;
};
