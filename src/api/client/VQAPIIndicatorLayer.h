#pragma once

#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

/// The busy overlay: while any counted request waits for the game server, a spinning icon turns in the top right
/// corner and an invisible button over the screen keeps the player's touches from the views below.
///
/// Each scene that sends requests adds one at z order and tag `kZOrder`; they all watch the same count of `g_oAPI`,
/// once a frame, so a request answered within the frame it was sent shows nothing.
class VQAPIIndicatorLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    static constexpr int kZOrder = 5000;

    static VQAPIIndicatorLayer* create() { return engine::create<VQAPIIndicatorLayer>(); }
    bool init() override;
    void update(float dt) override;
    /// The blocking button swallows what it takes.
    void buttonEvent(KelKit::KELButtonView* /*button*/, KelKit::KELButtonViewEvent /*event*/,
                     engine::Touch* /*touch*/) override {}

    bool isBusy() const { return m_busy; }

private:
    bool m_busy = false;
};
