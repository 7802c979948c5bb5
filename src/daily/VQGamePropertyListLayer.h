#pragma once

#include "toolkit/views/KELView.h"

/// TODO: the property the life owns arrives with its own issue; until then this stand-in closes itself as soon as it is shown on
/// the board.
class VQGamePropertyListLayer : public KelKit::KELView {
public:
    static VQGamePropertyListLayer* create() { return engine::create<VQGamePropertyListLayer>(); }
    void onEnter() override;
};
