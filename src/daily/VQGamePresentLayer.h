#pragma once

#include "toolkit/views/KELView.h"

/// TODO: the present box arrives with its own issue; until then this stand-in closes itself as soon as it is shown on
/// the board.
class VQGamePresentLayer : public KelKit::KELView {
public:
    static VQGamePresentLayer* create() { return engine::create<VQGamePresentLayer>(); }
    void onEnter() override;
};
