#pragma once

#include "api/client/VQAPIDelegate.h"
#include "api/records/VQBridalPlayer.h"
#include "engine/core/Object.h"
#include "friends/FriendPopup.h"
#include "friends/hub/VQFriendshipCellLayer.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQFriendshipDetailInfoLayer;

/// Hears that the partner popup wants to close; the opener removes it.
class VQFriendshipDetailInfoLayerDelegate : public virtual engine::Watchable {
public:
    virtual void friendDetailInfoOnClose(VQFriendshipDetailInfoLayer* popup) = 0;
};

/// A LOVE partner's profile over the friends hub, and for a partner's card three ways to act: apply to be
/// friends, end the friendship after a confirmation, or invite the partner to LOVE time. The popup never removes
/// itself; its update flag tells the hub that the partner list has changed.
class VQFriendshipDetailInfoLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate, public VQAPIDelegate {
public:
    enum Tag {
        kShield = 100,
        kClose = 101,
        kMessageArea = 106,
        kDissolveButton = 107,
        kApplyButton = 108,
        kInviteButton = 109,
        kApplyQuestion = 110,
        kApplyYes = 111,
        kApplyNo = 112,
        kBecameFriends = 113,
        kApplyNotice = 114,
        kInviteQuestion = 115,
        kInviteYes = 116,
        kInviteNo = 117,
        kInvited = 118,
        kInviteNotice = 119,
    };

    static VQFriendshipDetailInfoLayer* create(VQBridalPlayer* record, VQFriendshipCellType cellType);
    using KelKit::KELView::init;
    bool init(VQBridalPlayer* record, VQFriendshipCellType cellType);

    void setDelegate(VQFriendshipDetailInfoLayerDelegate* delegate) { m_delegate = delegate; }
    bool getUpdate() const { return m_isUpdate; }

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void onFriendDissolveCompleted(picojson::object* result, VQAPIError* error) override;
    void onFriendApplyCompleted(picojson::object* result, VQAPIError* error) override;
    void onLoveTimePushCompleted(picojson::object* result, VQAPIError* error) override;

    /// The code that an invitation's answer gives: 0 sent, 1 to 3 the known refusals, -1 any other refusal.
    static int inviteCode(const std::string& status, const std::string& error);

private:
    void close();
    void closeUpdated();
    KelKit::KELView* area() const;
    void showDissolve();
    void showApply();
    void onApply(int code);
    void showInvite();
    void onInvite(int code);

    engine::Weak<VQFriendshipDetailInfoLayerDelegate> m_delegate;
    engine::Ref<VQBridalPlayer> m_player;
    VQFriendshipCellType m_cellType = VQFriendshipCellTypeOther;
    engine::Weak<KelKit::KELButtonView> m_closeButton;
    bool m_isUpdate = false;
};
