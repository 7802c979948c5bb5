#pragma once

#include "toolkit/views/KELView.h"

/// TODO: the property collection book arrives with its own issue; until then this stand-in closes itself as soon as it is shown on
/// the main-menu overlay.
class VQBookLayer : public KelKit::KELView {
public:
    static VQBookLayer* create() { return engine::create<VQBookLayer>(); }
    void onEnter() override;
};
