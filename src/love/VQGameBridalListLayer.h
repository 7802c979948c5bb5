#pragma once

#include "toolkit/views/KELView.h"

/// TODO: the LOVE time schedule arrives with its own issue; until then this stand-in closes itself as soon as it is
/// shown on the board.
class VQGameBridalListLayer : public KelKit::KELView {
public:
    static VQGameBridalListLayer* create() { return engine::create<VQGameBridalListLayer>(); }
    void onEnter() override;
};
