#pragma once

#include "toolkit/views/KELView.h"

/// TODO: the choice of a job training arrives with its own issue; until then this stand-in closes itself as soon as it
/// is shown on the board.
class VQGameJobMapSelectionLayer : public KelKit::KELView {
public:
    static VQGameJobMapSelectionLayer* create() { return engine::create<VQGameJobMapSelectionLayer>(); }
    void onEnter() override;
};
