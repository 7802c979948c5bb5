#pragma once

#include "toolkit/views/KELView.h"

/// TODO: the canned messages arrives with its own issue; until then this stand-in closes itself as soon as it is shown on
/// the board.
class VQGameTweetLayer : public KelKit::KELView {
public:
    static VQGameTweetLayer* create() { return engine::create<VQGameTweetLayer>(); }
    void onEnter() override;
};
