#pragma once

#include "toolkit/views/KELView.h"

/// TODO: the gacha screen arrives with its own issue; until then this stand-in closes itself as soon as it is shown on
/// the main-menu overlay.
class VQGachaLayer : public KelKit::KELView {
public:
    static VQGachaLayer* create() { return engine::create<VQGachaLayer>(); }
    void onEnter() override;
};
