#pragma once

#include "items/tutorial/VQItemTutorialLayerDelegate.h"
#include "toolkit/views/KELButtonView.h"

/// The page of the item and mix tutorial, from 1 to 16.
using VQItemTutorialLayerPage = int;

/// The item and mix tutorial: sixteen full-screen pages over the item box and the mixing screen, one at a time.
/// It blocks nothing itself: each page switches the controls of the screen under it so that only the one it
/// talks of works, and pages that are only read carry an OK button. The others wait for the screen, which moves
/// the tutorial on once the player has used that control.
class VQItemTutorialLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    static constexpr int kTag = 100000;
    static constexpr int kPages = 16;
    enum Tag { kPictureTag = 0, kOkTag = 1 };
    /// The settings flag set once the tutorial's mix has been answered.
    static constexpr auto kDoneSetting = "tutorial_itemmix";
    /// The box's tutorial state while the player is still to be led through it.
    static constexpr int kPending = 1;

    static VQItemTutorialLayer* create() { return engine::create<VQItemTutorialLayer>(); }
    /// A new overlay over the host, switching the host's controls, at that page.
    static VQItemTutorialLayer* showOver(KelKit::KELView* host, VQItemTutorialLayerDelegate* delegate,
                                         VQItemTutorialLayerPage page);
    /// Keeps in the settings that the tutorial is done, so that the box no longer asks for it.
    static void rememberDone();

    void setDelegate(VQItemTutorialLayerDelegate* delegate) { m_delegate = delegate; }
    void showTutorial(VQItemTutorialLayerPage page);
    VQItemTutorialLayerPage getPage() const { return m_page; }
    /// The page shown goes with the next frame; the overlay stays, empty, and keeps the page number.
    void refresh();
    /// Gives the item box its controls back, but the foot-item and use buttons, and goes.
    void end();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

private:
    void switchControls(VQItemTutorialLayerPage page);

    engine::Weak<KelKit::KELView> m_view;
    VQItemTutorialLayerPage m_page = 0;
    engine::Weak<VQItemTutorialLayerDelegate> m_delegate;
};
