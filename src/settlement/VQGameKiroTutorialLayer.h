#pragma once

#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

/// The pages of the crossroads tutorial, 0 to 11; page 8 has no content and is never shown.
enum VQGameKiroTutorialLayerPage {
    VQGameKiroTutorialLayerPage0 = 0,
    VQGameKiroTutorialLayerPage1 = 1,
    VQGameKiroTutorialLayerPage2 = 2,
    VQGameKiroTutorialLayerPage3 = 3,
    VQGameKiroTutorialLayerPage4 = 4,
    VQGameKiroTutorialLayerPage5 = 5,
    VQGameKiroTutorialLayerPage6 = 6,
    VQGameKiroTutorialLayerPage7 = 7,
    VQGameKiroTutorialLayerPage9 = 9,
    VQGameKiroTutorialLayerPage10 = 10,
    VQGameKiroTutorialLayerPage11 = 11,
    /// No page is running.
    VQGameKiroTutorialLayerPageNone = 12,
};

/// What the tutorial's pages switch on the crossroads screen: each control can be made to take taps or not.
class VQGameKiroTutorialLayerDelegate : public virtual engine::Watchable {
public:
    virtual void setTouchEnableAllSocket(bool enable) = 0;
    virtual void setTouchEnableAllKiroItem(bool enable) = 0;
    virtual void setTouchEnableReturn(bool enable) = 0;
    virtual void setTouchEnableStart(bool enable) = 0;
    virtual void setTouchEnableClose(bool enable) = 0;
    virtual void setTouchEnableOneSocket(bool enable) = 0;
    virtual void setTouchEnableOneKiroItem(bool enable) = 0;
    virtual void setEnableKiroItemScroll(bool enable) = 0;
};

/// The tutorial laid over the crossroads: picture pages closed with OK, and pages on which the player does the one
/// thing they show on the screen itself (tap the first socket, put the first uniform in, take it out again). Each
/// page switches off every control of the screen but the one it speaks of. The last page tells the result.
class VQGameKiroTutorialLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    enum Tag { kOkSpriteTag = 12 };
    /// How long the last page waits before it shows.
    static constexpr float kLastPageDelay = 1.5f;

    static VQGameKiroTutorialLayer* create() { return engine::create<VQGameKiroTutorialLayer>(); }
    bool init() override;

    void setDelegate(VQGameKiroTutorialLayerDelegate* delegate) { m_delegate = delegate; }
    VQGameKiroTutorialLayerPage getTutorialPage() const { return m_page; }
    void showTutorial(VQGameKiroTutorialLayerPage page);
    void refresh();
    void end();
    void enableEndButton();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

    KelKit::KELView* getPageView() const { return m_pageView; }

private:
    engine::Weak<KelKit::KELView> m_pageView;
    VQGameKiroTutorialLayerPage m_page = VQGameKiroTutorialLayerPageNone;
    engine::Weak<VQGameKiroTutorialLayerDelegate> m_delegate;
};
