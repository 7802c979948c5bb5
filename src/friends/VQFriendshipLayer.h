#pragma once

#include "toolkit/views/KELView.h"

/// TODO: the friends hub arrives with its own issue; until then this stand-in closes itself as soon as it is shown on
/// the main-menu overlay.
class VQFriendshipLayer : public KelKit::KELView {
public:
    static VQFriendshipLayer* create() { return engine::create<VQFriendshipLayer>(); }
    void onEnter() override;
};
