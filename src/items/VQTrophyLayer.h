#pragma once

#include "toolkit/views/KELView.h"

/// TODO: the trophy book arrives with its own issue; until then this stand-in closes itself as soon as it is shown on
/// the main-menu overlay.
class VQTrophyLayer : public KelKit::KELView {
public:
    static VQTrophyLayer* create() { return engine::create<VQTrophyLayer>(); }
    void onEnter() override;
};
