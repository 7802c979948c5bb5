#pragma once

#include "toolkit/views/KELView.h"

/// Where the exchange shop was opened from; every caller opens it from the shops or the LOVE time lobby.
enum VQItemShopLayerFromType { VQItemShopLayerFromTypeShop = 0 };

/// The argument type of the exchange shop's `create`; nothing in it is called.
class VQItemShopLayerDelegate : public virtual engine::Watchable {};

/// TODO: the exchange shop arrives with the shops; until then this stand-in closes itself as soon as it is shown on
/// the main-menu overlay.
class VQItemShopLayer : public KelKit::KELView {
public:
    static VQItemShopLayer* create(VQItemShopLayerFromType /*from*/, VQItemShopLayerDelegate* /*delegate*/) {
        return engine::create<VQItemShopLayer>();
    }
    void onEnter() override;
};
