#pragma once

#include "shop/gacha/VQGachaTutorialLayerDelegate.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

/// The pages of the gacha tutorial, which walks a new player once from the main menu into the gacha screen and
/// through one free draw. Each page switches its host's buttons so that only the one it points at can be pressed.
/// Pages 1 to 3 lie over the main menu, 4 to 7 over the gacha screen.
class VQGachaTutorialLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    enum Tag { kPicture = 0, kOk = 1 };
    static constexpr int kPages = 7;
    /// The setting that says the tutorial is due: false while it is, true or absent otherwise.
    static constexpr auto kSetting = "tutorial_gacha";

    static VQGachaTutorialLayer* create() { return engine::create<VQGachaTutorialLayer>(); }
    bool init() override;

    void setDelegate(VQGachaTutorialLayerDelegate* delegate) { m_delegate = delegate; }
    /// Builds the page on the next step.
    void showTutorial(int page);
    void refresh();
    void end();
    int getPage() const { return m_page; }

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

private:
    void buildPage(int page);
    void switchMenu(bool gacha);
    void switchGacha(int onlyTag);

    engine::Weak<KelKit::KELView> m_pageView;
    int m_page = 0;
    engine::Weak<VQGachaTutorialLayerDelegate> m_delegate;
};
