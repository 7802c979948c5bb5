#pragma once

#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

/// The credits that close a life: a long column of pictures rolls up for 86 seconds to the staff-roll music, then
/// the screen fades to black and waits. A tap at any moment ends it and leads into the start scene of a new life.
/// The board shows it on the main-menu overlay after the settlement.
class VQStaffrollLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    static constexpr int kTapTag = 0;
    static constexpr int kRollTag = 1;
    static constexpr float kRollSeconds = 86;
    /// The roll is 3500 points long and shows its last 190 points at the end.
    static constexpr float kRise = 3500 - 320 - 190;

    static VQStaffrollLayer* create() { return engine::create<VQStaffrollLayer>(); }
    bool init() override;

    void onCredit();
    void fadeOutAll();
    void end();
    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
};
