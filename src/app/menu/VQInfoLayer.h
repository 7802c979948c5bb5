#pragma once

#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

/// What the banner announces.
enum VQInfoLayerType {
    VQInfoLayerTypeLoveTimeStart = 1,
    VQInfoLayerTypeLoveTimeEnd = 2,
};

/// The banner that announces the start or the end of LOVE time: a text window over the dimmed screen, for five
/// seconds or until the first touch. One for the whole run, kept by itself.
class VQInfoLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    static constexpr float kShownSeconds = 5;

    static VQInfoLayer* getInstance();

    /// Replaces the banner shown, if any; the banner goes five seconds after this call at the latest.
    void show(VQInfoLayerType type);
    void hide();
    /// Any touch on the banner, from its very start, takes it away.
    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

    void animationStart() {}
    // A dimming of the overlay's own, which the banner does not use: it brings its backdrop with it.
    void showOverlay();
    void hideOverlay();
    void removeOverlay();
    void remove(engine::Node* node);

    KelKit::KELView* getBanner() const { return m_banner; }

private:
    engine::Ref<KelKit::KELView> m_banner;
};
