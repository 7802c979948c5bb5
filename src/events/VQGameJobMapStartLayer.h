#pragma once

#include "toolkit/views/KELView.h"

/// TODO: the start window of a job training arrives with its own issue; until then this stand-in closes itself as soon
/// as it is shown on the board.
class VQGameJobMapStartLayer : public KelKit::KELView {
public:
    static VQGameJobMapStartLayer* create() { return engine::create<VQGameJobMapStartLayer>(); }
    void onEnter() override;
};
