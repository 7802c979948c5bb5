#pragma once

#include "api/client/VQAPIDelegate.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

/// The root of the scene the game is played in: the board, the main-menu overlay above it, the busy overlay and
/// the help pictures on top. On arrival it finishes a coin purchase that the server has not confirmed yet, and
/// starts listening to the store.
class VQMainScene : public KelKit::KELView, public KelKit::KELButtonViewDelegate, public VQAPIDelegate {
public:
    // The layers' z orders, which are also their tags; the help pictures lie on top of them.
    static constexpr int kBoard = 2000;
    static constexpr int kMenu = 4000;
    static constexpr int kBusy = 5000;

    static VQMainScene* create() { return engine::create<VQMainScene>(); }
    bool init() override;

    void buttonEvent(KelKit::KELButtonView* /*button*/, KelKit::KELButtonViewEvent /*event*/,
                     engine::Touch* /*touch*/) override {}
    void onPalvaneMAUCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) override {}
    void onChargingSelectionCompleted(picojson::object* result, VQAPIError* error) override;
};
