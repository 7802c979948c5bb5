#pragma once

#include "toolkit/views/KELView.h"

/// TODO: the bonus of the total login days arrives with its own issue; until then this stand-in closes itself as soon as it is shown on
/// the board.
class VQGameTotalLoginBonusLayer : public KelKit::KELView {
public:
    static VQGameTotalLoginBonusLayer* create() { return engine::create<VQGameTotalLoginBonusLayer>(); }
    void onEnter() override;
};
