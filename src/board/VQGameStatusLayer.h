#pragma once

#include "api/client/VQAPIDelegate.h"
#include "data/Constants.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELScrollView.h"
#include "toolkit/views/KELView.h"

class VQGameWindow;

/// The status of the life, opened by a tap on the player's own car: it asks the server for the status first, then
/// shows the children, the spouse, the square, the three stats as gauges, the job, the stage of life, the money and
/// the number of the life. Its close button redraws the car's seats.
class VQGameStatusLayer : public KelKit::KELView,
                          public KelKit::KELButtonViewDelegate,
                          public KelKit::KELScrollViewDelegate,
                          public VQAPIDelegate {
public:
    enum Tag { kCloseTag = 1, kWindowTag = 2, kPanelTag = 3 };
    static constexpr Size kPanelSize{300, 208};

    static VQGameStatusLayer* create() { return engine::create<VQGameStatusLayer>(); }
    bool init() override;

    VQGameWindow* makeStatusView();
    KelKit::KELScrollView* makeScrollStatusView();
    void end();

    /// Where the gauge marker of a stat begins: 87.5 for 0, 175.5 for 99 and above.
    static float markerX(int stat);

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void kelScrollViewDidScroll(KelKit::KELScrollView* /*view*/) override {}
    void kelScrollViewDidMotion(KelKit::KELScrollView* /*view*/) override {}
    void getStatusCompleted(picojson::object* result, VQAPIError* error) override;
};
