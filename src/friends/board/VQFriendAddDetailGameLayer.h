#pragma once

#include "api/client/VQAPIDelegate.h"
#include "api/records/VQFriends.h"
#include "engine/core/Object.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQFriendAddDetailGameLayer;

/// Hears that the application popup wants to close; the opener removes it.
class VQFriendAddDetailGameLayerDelegate : public virtual engine::Watchable {
public:
    virtual void friendAddDetailGameOnClose(VQFriendAddDetailGameLayer* popup) = 0;
};

/// Another player met in the game, with the question whether to apply to be friends, unless an application has
/// gone out already or the player is the user. Opened by the players on a square and by a posted board event.
class VQFriendAddDetailGameLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate, public VQAPIDelegate {
public:
    enum Tag {
        kContainer = 1,
        kShield = 101,
        kClose = 102,
        kQuestion = 105,
        kNotice = 107,
        kYes = 108,
        kNo = 109,
        kResult = 110
    };

    static VQFriendAddDetailGameLayer* create(VQFriendData* player, VQFriendAddDetailGameLayerDelegate* delegate);
    using KelKit::KELView::init;
    bool init(VQFriendData* player, VQFriendAddDetailGameLayerDelegate* delegate);

    VQFriendData* getPlayer() const { return m_player; }

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void onFriendApplyCompleted(picojson::object* result, VQAPIError* error) override;

private:
    void close();
    void onApply(int code);
    KelKit::KELView* container() const { return getChildByTag<KelKit::KELView>(kContainer); }

    engine::Weak<VQFriendAddDetailGameLayerDelegate> m_delegate;
    engine::Ref<VQFriendData> m_player;
    engine::Weak<KelKit::KELButtonView> m_closeButton;
};
