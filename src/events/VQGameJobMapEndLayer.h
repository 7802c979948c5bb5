#pragma once

#include "api/client/VQAPIDelegate.h"
#include "app/widgets/VQAnimQueue.h"
#include "engine/anim/SuperAnimNode.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQGameWindow;

/// The window at the goal of a job training: the points collected against the threshold, which the game itself
/// judges, with the reward's picture on success. A tap reports the run; the answer brings the reward, which the
/// main menu pops up, and the board goes back to the main board.
class VQGameJobMapEndLayer : public KelKit::KELView,
                             public KelKit::KELButtonViewDelegate,
                             public SuperAnim::SuperAnimNodeListener,
                             public VQAPIDelegate {
public:
    enum Tag { kBackTag = 0, kAnimTag = 1, kOverlayTag = 2 };

    static VQGameJobMapEndLayer* create() { return engine::create<VQGameJobMapEndLayer>(); }
    bool init() override;

    void showHeartResult();
    void playAnimNext();
    void OnAnimSectionEnd(int id, const std::string& sectionName) override;
    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void onJobEndCompleted(picojson::object* result, VQAPIError* error) override;
    void showGetItem();
    void end();
    void refresh();
    void refreshOverlay();

    VQGameWindow* getWindow() const { return m_window; }
    /// The report waits to be sent: at first, and again after a report that failed.
    bool isReportPending() const { return m_reportPending; }

private:
    engine::Weak<VQGameWindow> m_window;
    VQAnimQueue m_animQueue;
    bool m_reportPending = true;
    bool m_ended = false;
};
