#pragma once

#include "toolkit/views/KELView.h"

/// TODO: the proposal history arrives with its own issue; until then this stand-in closes itself as soon as it is shown
/// on the board.
class VQGameBridalProposeHistoryLayer : public KelKit::KELView {
public:
    static VQGameBridalProposeHistoryLayer* create() { return engine::create<VQGameBridalProposeHistoryLayer>(); }
    void onEnter() override;
};
