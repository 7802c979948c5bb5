#pragma once

#include "toolkit/views/KELView.h"

/// TODO: the LOVE time lobby arrives with its own issue; until then this stand-in closes itself as soon as it is shown
/// on the board.
class VQGameBridalLayer : public KelKit::KELView {
public:
    static VQGameBridalLayer* create() { return engine::create<VQGameBridalLayer>(); }
    void onEnter() override;
};
