#pragma once

#include "toolkit/views/KELButtonView.h"

/// The stamp card of the consecutive login days: seven cells of a week's cycle with their rewards, a stamp on
/// each day already passed, and today's stamp landing. Closing it hands out the consecutive-login bonuses that
/// the login brought; on a day without any it gives way at once, so that the board's start chain goes on.
class VQGameSerialLoginBonusLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    enum Tag { kWindowTag = 0, kCloseTag = 1 };

    static VQGameSerialLoginBonusLayer* create() { return engine::create<VQGameSerialLoginBonusLayer>(); }
    bool init() override;
    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

    void check();
    void showBonus();
    void showGetItem();
    /// The close button takes touches while `enable` is set.
    void setEnableButton(bool enable);
    void end();
};
