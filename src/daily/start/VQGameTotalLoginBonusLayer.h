#pragma once

#include "toolkit/views/KELButtonView.h"

/// The bonus of the total login days: the day's count, the reward's picture and name, and the day of the next
/// bonus. Closing it hands out every total-login bonus that the login brought; without one it gives way at once.
class VQGameTotalLoginBonusLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    enum Tag { kWindowTag = 0, kCloseTag = 1 };

    static VQGameTotalLoginBonusLayer* create() { return engine::create<VQGameTotalLoginBonusLayer>(); }
    bool init() override;
    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

    void check();
    void showBonus();
    void showGetItem();
    void end();
};
