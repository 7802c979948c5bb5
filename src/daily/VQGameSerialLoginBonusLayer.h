#pragma once

#include "toolkit/views/KELView.h"

/// TODO: the bonus of consecutive logins arrives with its own issue; until then this stand-in closes itself as soon as it is shown on
/// the board.
class VQGameSerialLoginBonusLayer : public KelKit::KELView {
public:
    static VQGameSerialLoginBonusLayer* create() { return engine::create<VQGameSerialLoginBonusLayer>(); }
    void onEnter() override;
};
