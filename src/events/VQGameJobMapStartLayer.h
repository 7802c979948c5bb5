#pragma once

#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQGameWindow;

/// The window that opens a job training on the board: how many job points clear it, and the training's best
/// uniform on two small avatars. The first time on the device, the job map's help picture follows.
class VQGameJobMapStartLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    enum Tag { kNextTag = 0, kOverlayTag = 1 };
    /// The setting that remembers the help picture was shown.
    static constexpr auto kManualKey = "manual_job";

    static VQGameJobMapStartLayer* create() { return engine::create<VQGameJobMapStartLayer>(); }
    bool init() override;
    void showStart();
    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void end();
    void refresh();
    void refreshOverlay();

    VQGameWindow* getWindow() const { return m_window; }

private:
    engine::Weak<VQGameWindow> m_window;
};
