#pragma once

#include <string>

#include "app/widgets/VQErrorLayerDelegate.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

/// The game's modal alert: a dimmed backdrop that swallows every touch, the text window with a centred message, and
/// one or two buttons along the bottom. It tells its delegate which button was pressed and then closes itself.
///
/// The caller may keep an object with the alert (the node's user object) and read it back when it is told of the
/// press: the request road keeps the failed request there.
class VQErrorLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    static VQErrorLayer* create() { return engine::create<VQErrorLayer>(); }

    /// Builds the alert. The title is not shown; two buttons of one kind make one.
    void prepare(const std::string& title, const std::string& text, VQErrorLayerButtonType firstButton,
                 VQErrorLayerButtonType secondButton, VQErrorLayerDelegate* delegate);
    /// A button of the kind, tagged with it; null for a kind without a button.
    static KelKit::KELButtonView* genButton(VQErrorLayerButtonType kind, KelKit::KELButtonViewDelegate* listener);
    /// Takes the alert off the screen.
    void end();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

private:
    engine::Weak<VQErrorLayerDelegate> m_delegate;
    bool m_answered = false;
};
