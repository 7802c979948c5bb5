#pragma once

#include <vector>

#include "api/client/VQAPIDelegate.h"
#include "engine/core/Object.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELScrollView.h"
#include "toolkit/views/KELView.h"

class VQFriendApplyDetailLayer;

/// Hears that the applications screen wants to close; the opener removes it.
class VQFriendApplyDetailLayerDelegate : public virtual engine::Watchable {
public:
    virtual void friendApplyDetailOnClose(VQFriendApplyDetailLayer* screen) = 0;
};

/// The friend applications the player has received, one applicant a page: approve, or reject after a
/// confirmation. After each decision the friend list is reloaded and the decided application leaves the list;
/// the screen asks to close when none is left.
class VQFriendApplyDetailLayer : public KelKit::KELView,
                                 public KelKit::KELButtonViewDelegate,
                                 public KelKit::KELScrollViewDelegate,
                                 public VQAPIDelegate {
public:
    enum Tag {
        kPanel = 0,
        kListHolder = 3,
        kList = 4,
        kShield = 101,
        kClose = 102,
        kDecidedClose = 103,
        kLeftArrow = 104,
        kRightArrow = 105,
        kNone = 106,
        kApprove = 107,
        kApproved = 108,
        kNotice = 109,
        kLabel = 110,
        kRejectQuestion = 111,
        kReject = 112,
        kRejected = 113,
        kRejectShield = 114,
        kRejectNo = 118,
        kRejectYes = 119,
        kFigures = 10000,
        kProfiles = 20000,
    };
    static constexpr float kPageWidth = 468;

    static VQFriendApplyDetailLayer* create() { return engine::create<VQFriendApplyDetailLayer>(); }
    bool init() override;

    void setDelegate(VQFriendApplyDetailLayerDelegate* delegate) { m_delegate = delegate; }
    bool getUpdate() const { return m_isUpdate; }
    int getSelectedID() const { return m_selectedID; }
    int getLoadedPage() const { return m_loadedPage; }

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void kelScrollViewDidScroll(KelKit::KELScrollView* list) override;
    void kelScrollViewDidMotion(KelKit::KELScrollView*) override {}
    void getFriendApplyedCompleted(picojson::object* result, VQAPIError* error) override;
    void onFriendApproveCompleted(picojson::object* result, VQAPIError* error) override;
    void onFriendRejectCompleted(picojson::object* result, VQAPIError* error) override;
    void getFriendCompleted(picojson::object* result, VQAPIError* error) override;

private:
    void close();
    KelKit::KELView* panel() const { return getChildByTag<KelKit::KELView>(kPanel); }
    void showFriendApplyed();
    KelKit::KELScrollView* makeScroll();
    void rebuildFriendApplyed();
    void rebuildApplyButton();
    void onApprove(int code);
    void onRejectConfirm();
    void onRejectNO();
    void onRejectYES();
    void setArrows(int page, int count);

    engine::Weak<VQFriendApplyDetailLayerDelegate> m_delegate;
    int m_selectedID = 0;
    std::vector<engine::Ref<engine::Node>> m_avatarCells;
    std::vector<engine::Ref<engine::Node>> m_detailViews;
    int m_loadedPage = 0;
    bool m_isUpdate = false;
    int m_selectedIndex = 0;
    /// The application that was approved or rejected, whatever page the list has been swiped to since.
    int m_decidedIndex = -1;
    engine::Weak<KelKit::KELButtonView> m_closeButton;
};
