#pragma once

#include "toolkit/views/KELView.h"

/// TODO: the goal window of a job training arrives with its own issue; until then this stand-in closes itself as soon
/// as it is shown on the board.
class VQGameJobMapEndLayer : public KelKit::KELView {
public:
    static VQGameJobMapEndLayer* create() { return engine::create<VQGameJobMapEndLayer>(); }
    void onEnter() override;
};
