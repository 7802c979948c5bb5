#pragma once

#include "toolkit/views/KELView.h"

/// TODO: the news topics of the start of play arrives with its own issue; until then this stand-in closes itself as soon as it is shown on
/// the board.
class VQGameTopicsLayer : public KelKit::KELView {
public:
    static VQGameTopicsLayer* create() { return engine::create<VQGameTopicsLayer>(); }
    void onEnter() override;
};
