#pragma once

#include "toolkit/views/KELView.h"

/// TODO: the ranking screen arrives with its own issue; until then this stand-in closes itself as soon as it is shown
/// on the main-menu overlay.
class VQRankingLayer : public KelKit::KELView {
public:
    static VQRankingLayer* create() { return engine::create<VQRankingLayer>(); }
    void onEnter() override;
};
