#pragma once

#include "toolkit/views/KELView.h"

/// TODO: the shop menu arrives with its own issue; until then this stand-in closes itself as soon as it is shown on the
/// main-menu overlay.
class VQShopLayer : public KelKit::KELView {
public:
    static VQShopLayer* create() { return engine::create<VQShopLayer>(); }
    void onEnter() override;
};
