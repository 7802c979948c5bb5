#pragma once

#include "toolkit/views/KELView.h"

/// TODO: the item box arrives with its own issue; until then this stand-in closes itself as soon as it is shown on the
/// main-menu overlay.
class VQItemLayer : public KelKit::KELView {
public:
    static VQItemLayer* create() { return engine::create<VQItemLayer>(); }
    void onEnter() override;
};
