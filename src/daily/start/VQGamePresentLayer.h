#pragma once

#include "api/client/VQAPIDelegate.h"
#include "api/records/VQAvatarItem.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELScrollView.h"

/// The presents that wait for the player, one a page with the sender's message, in the server's order.
using VQGamePresent = VQAvatarItemList;

/// The present box of the day's start: the waiting presents one a page, each with a button that receives it and
/// credits what it holds. When nothing waits, or the presents cannot be had, it gives way at once, so that the
/// start chain goes on.
class VQGamePresentLayer : public KelKit::KELView,
                           public KelKit::KELButtonViewDelegate,
                           public VQAPIDelegate,
                           public KelKit::KELScrollViewDelegate {
public:
    enum Tag {
        kBlockTag = 0,
        kStripTag = 0,
        kCloseTag = 1,
        kPreviousTag = 2,
        kNextTag = 3,
        kNoticeTag = 4,
        /// Page i has the tag kPageTag + i, and its receive button kReceiveTag + i.
        kPageTag = 10000,
        kReceiveTag = 20000,
    };
    static VQGamePresentLayer* create() { return engine::create<VQGamePresentLayer>(); }
    bool init() override;

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void kelScrollViewDidScroll(KelKit::KELScrollView* view) override;
    void getPresentCompleted(picojson::object* result, VQAPIError* error) override;
    void onPresentReceiveCompleted(picojson::object* result, VQAPIError* error) override;

    KelKit::KELScrollView* makeScroll();
    KelKit::KELView* makePresent(VQAvatarItemData* item, int index);
    void onPresentReceive();
    /// The notice that the item box is full, for a while, with every receive button off.
    void showError();
    void end();

    const VQGamePresent& getPresents() const { return m_presents; }

private:
    KelKit::KELButtonView* receiveButton(int index) const;

    VQGamePresent m_presents;
    int m_selectedIndex = 0;
};
