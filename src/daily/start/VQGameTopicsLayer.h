#pragma once

#include "api/client/VQAPIDelegate.h"
#include "daily/start/VQGameTopicsItemData.h"
#include "toolkit/bridge/KELDialog.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELScrollView.h"

/// The news board that opens the day's start: the server's topics one a page, leafed through sideways. A link
/// page asks whether to open its web page; a heart notice shows the hearts that a LOVE game partner gained. When
/// there is nothing to show, or the topics cannot be had, it gives way at once, so that the start chain goes on.
class VQGameTopicsLayer : public KelKit::KELView,
                          public KelKit::KELButtonViewDelegate,
                          public VQAPIDelegate,
                          public KelKit::KELDialogDelegate,
                          public KelKit::KELScrollViewDelegate {
public:
    enum Tag {
        kBlockTag = 0,
        kStripTag = 4,
        kCloseTag = 7,
        kPreviousTag = 9,
        kNextTag = 10,
        /// The link of page i has the tag kLinkTag + i.
        kLinkTag = 1000,
    };
    static constexpr float kPageWidth = 343;
    static constexpr float kPageHeight = 263;

    static VQGameTopicsLayer* create() { return engine::create<VQGameTopicsLayer>(); }
    bool init() override;

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void kelScrollViewDidScroll(KelKit::KELScrollView* view) override;
    void onDialogButton(int tag, int buttonCount, int buttonIndex) override;
    void getTopicsCompleted(picojson::object* result, VQAPIError* error) override;

    KelKit::KELScrollView* makeScroll();
    KelKit::KELView* makeTopics(VQGameTopicsItemData* topic, int index);
    void moveToURL();
    void end();

    const VQGameTopics& getTopics() const { return m_topics; }

private:
    KelKit::KELView* makeHeartNotice(VQGameTopicsItemData* topic);

    VQGameTopics m_topics;
    int m_selectedLink = 0;
};
