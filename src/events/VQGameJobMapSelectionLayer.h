#pragma once

#include "api/client/VQAPIDelegate.h"
#include "api/records/VQGameJob.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELScrollView.h"
#include "toolkit/views/KELView.h"

class VQGameWindow;

/// The choice of a job training, from the board's game menu: the server's list of trainings, closed ones grey, a
/// question on the tapped one, and, once the server accepts it, the run's state filled and the board on the job
/// map. A full item box is refused with a notice.
class VQGameJobMapSelectionLayer : public KelKit::KELView,
                                   public KelKit::KELButtonViewDelegate,
                                   public KelKit::KELScrollViewDelegate,
                                   public VQAPIDelegate {
public:
    enum Tag {
        kWindowTag = 1,
        kListTag = 2,
        kCloseTag = 3,
        kYesTag = 4,
        kNoTag = 5,
        kOkTag = 6,
        kPopupTag = 7,
        /// Entry i of the list reports kEntryTag + i.
        kEntryTag = 100000,
    };
    static constexpr int kEntryTagCount = 100000;
    /// The gap between two entries of the list.
    static constexpr float kEntryGap = 3;

    static VQGameJobMapSelectionLayer* create() { return engine::create<VQGameJobMapSelectionLayer>(); }
    bool init() override;

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void onJobCompleted(picojson::object* result, VQAPIError* error) override;
    void onJobSelectionCompleted(picojson::object* result, VQAPIError* error) override;

    void showJobSelect1();
    KelKit::KELScrollView* makeScroll();
    void showJobSelect2();
    void showJobSelect2NG();
    /// The question or the refusal goes; after a refusal, the question under it goes with it.
    void refresh();
    void end();

    VQGameJobs* getJobs() const { return m_jobs; }

private:
    engine::Ref<VQGameJobs> m_jobs;
    engine::Weak<VQGameWindow> m_popup;
    /// The question under a refusal.
    engine::Weak<VQGameWindow> m_question;
    int m_selectedIndex = 0;
};
