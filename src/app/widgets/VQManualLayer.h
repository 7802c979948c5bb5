#pragma once

#include <string>

#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

/// The help-picture overlay: one full-screen picture over everything, gone at the player's first tap. One for the
/// whole run, above every other layer of the scene it is in; while it shows nothing, every touch goes through.
class VQManualLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    /// Where the scenes put it, above the busy overlay.
    static constexpr int kZOrder = 6000;
    static constexpr int kTag = 6000;
    enum Tag { kTapCatcher = 2 };

    /// Made on first use and never released, so that moving it from one scene to the next keeps it.
    static VQManualLayer* getInstance();
    bool init() override;

    /// Fades the picture in over a second; nothing while a picture shows, also as it fades away.
    void show(const std::string& fileName);
    /// Shows the picture the first time only: the setting remembers it on the device.
    static void showOnce(const std::string& settingKey, const std::string& fileName);
    void hide();
    bool isShowing() const { return m_picture != nullptr; }

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

private:
    friend VQManualLayer* engine::immortal<VQManualLayer>();
    VQManualLayer() = default;

    engine::Ref<KelKit::KELButtonView> m_picture;
};
