#pragma once

#include "api/client/VQAPIDelegate.h"
#include "engine/core/Object.h"
#include "love/socket/VQSocketManagerDelegate.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQBridalPlayer;
class VQGameBridalPlayerLayer;

/// The lobby tab: the participants the player may invite, or the invitations the player has received.
enum VQBridalTabType {
    VQBridalTabTypeAsk = 0,
    VQBridalTabTypeInvited = 1,
};

/// Hears that the invitation popup has closed.
class VQGameBridalPlayerLayerDelegate : public virtual engine::Watchable {
public:
    virtual void vqBridalPlayerLayerOnBack(VQGameBridalPlayerLayer* popup) = 0;
};

/// The popup of a tapped participant: the figure and the profile, and one decision. From the participants it asks
/// whether to invite (first whether the partner is there at all, offering the computer in their place when not);
/// from the invitations received, whether to accept. It asks the game server first and then tells the realtime
/// server. While it lives it is the socket manager's player role, whose weak hold lets go of it by itself when it
/// dies, so a newer popup keeps the role.
class VQGameBridalPlayerLayer : public KelKit::KELView,
                                public KelKit::KELButtonViewDelegate,
                                public VQSocketManagerDelegate,
                                public VQAPIDelegate {
public:
    enum Tag {
        kBlockerTag = 0,
        kCloseTag = 101,
        kInviteYesTag = 103,
        kInviteNoTag = 104,
        kReplyYesTag = 106,
        kReplyNoTag = 107,
        kLeaveOkTag = 110,
        kCloseOkTag = 111,
        kComputerYesTag = 112,
        kComputerNoTag = 113,
        kShopTag = 114,
        kComputerWindowTag = 115,
        kWindowTag = 116,
        kAlertTag = 117,
    };

    static VQGameBridalPlayerLayer* create(VQGameBridalPlayerLayerDelegate* delegate, VQBridalPlayer* player,
                                           VQBridalTabType tab, int entryFlag) {
        return engine::create<VQGameBridalPlayerLayer>(delegate, player, tab, entryFlag);
    }
    using KelKit::KELView::init;
    bool init(VQGameBridalPlayerLayerDelegate* delegate, VQBridalPlayer* player, VQBridalTabType tab, int entryFlag);

    /// The popup's own buttons take taps and show, or not, while the realtime server is asked.
    void setButtonEnable(bool enable);
    /// Tells the owner and leaves the lobby.
    void close();
    void showError(VQBridalErrorType reason);

    VQBridalPlayer* getPlayer() const { return m_player; }

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void didEndCheckEntry(int entry) override;
    void didEndError(VQBridalErrorType reason) override;
    void onLoveGameInviteCompleted(picojson::object* result, VQAPIError* error) override;
    void onLoveGameInviteCPUCompleted(picojson::object* result, VQAPIError* error) override;
    void onLoveGameReplyCompleted(picojson::object* result, VQAPIError* error) override;

private:
    void invite();
    void reply(bool accept);
    void openShop();
    /// The answer's "OK"; an alert for a refusal or a failure, by the words of its "error".
    bool accepted(picojson::object* result, VQAPIError* error, bool afterReply);
    void showAlert(const std::string& text, int okTag);

    engine::Ref<VQBridalPlayer> m_player;
    VQBridalTabType m_tabType = VQBridalTabTypeAsk;
    int m_entryFlag = 0;
    bool m_isAccept = true;
    engine::Weak<VQGameBridalPlayerLayerDelegate> m_delegate;
};
