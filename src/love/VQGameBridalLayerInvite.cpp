// The lobby: invitations both ways, the wait for an answer, and the start of a game.

#include <algorithm>

#include "api/records/VQBridalPlayer.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQGameWindow.h"
#include "app/widgets/VQNotices.h"
#include "engine/actions/Action.h"
#include "love/VQGameBridalLayer.h"
#include "love/games/VQGameBridalGameLayer.h"
#include "love/socket/VQSocketManager.h"

namespace {

constexpr auto kWaitForAnswer = "相手の反応を待っています...";
constexpr auto kNoAnswer = "お誘いに気付いてくれなかったみたい...";
constexpr auto kRefused = "相手からお断りされました...";
constexpr auto kCancel = "married_btn_cancel.png";

// The manager is fetched afresh through getInstance() at each use, so this code keeps no pointer
// to it.
VQSocketManager* manager() {
    return VQSocketManager::getInstance();
}

}  // namespace

// ---- The inviter's wait ---------------------------------------------------------------------------------------

void VQGameBridalLayer::didEndInvite() {
    // An earlier timer is dropped first, so a repeated confirmation starts the wait again from its
    // full length. The old waiting window goes for the same reason: at most one window carries
    // kWaitingTag.
    unschedule<&VQGameBridalLayer::sc_update>();
    schedule<&VQGameBridalLayer::sc_update>(kInviteSeconds);
    removeChildByTag(kWaitingTag);
    VQGameWindow* waiting = makeWaiting(kWaitForAnswer);
    waiting->addButtonCenterBottom(this, kCancel, kWaitCancelTag);
    addChild(waiting, kWaitingTag, kWaitingTag);
    // The popup's buttons rest under the waiting window until the server confirms the cancel.
    if (auto* popup = getChildByTag<VQGameBridalPlayerLayer>(kPopupTag)) popup->setButtonEnable(false);
}

// Stops the timer, sends the cancel for the selected entry and takes the waiting window down. The
// result says whether a window was still up, and callers use it to decide whether a notice is due.
bool VQGameBridalLayer::endWait() {
    unschedule<&VQGameBridalLayer::sc_update>();
    const auto& entries = getEntryList();
    // The index is checked against the list as it stands now, since the list may be absent or
    // shorter than when the entry was chosen. An index of 3 in a list of 3 fails the test, and no
    // cancel is sent.
    if (entries && m_selectedIndex >= 0 && m_selectedIndex < static_cast<int>(entries->size())) {
        manager()->onBridalInviteCancel((*entries)[static_cast<std::size_t>(m_selectedIndex)]->getLifeID());
    } else if (auto* popup = getChildByTag<VQGameBridalPlayerLayer>(kPopupTag)) {
        // No cancel, so no confirmation will give them back.
        popup->setButtonEnable(true);
    }
    engine::Node* waiting = getChildByTag(kWaitingTag);
    if (!waiting) return false;
    // The window leaves through an action, so it can outlive this call. Clearing its tag hides it
    // from getChildByTag at once, and a second endWait() then returns false.
    waiting->setTag(engine::kNoTag);
    waiting->runAction(engine::RemoveSelf::create());
    return true;
}

// Runs when kInviteSeconds have passed without an answer. endWait() unschedules it, so it fires
// once for each wait.
void VQGameBridalLayer::sc_update(float) {
    if (endWait()) addChild(makeNotice(kNoAnswer, this, kRefusedOkTag), 0, kRefusedTag);
}

int VQGameBridalLayer::waitedLifeID() const {
    // The popup was opened for the record that the tap chose; its invitation is the one waited for.
    if (auto* popup = getChildByTag<VQGameBridalPlayerLayer>(kPopupTag); popup && popup->getPlayer()) {
        return popup->getPlayer()->getLifeID();
    }
    // Without a popup the selected player stands in, and 0 means that neither is there.
    return m_selectedPlayer ? m_selectedPlayer->getLifeID() : 0;
}

void VQGameBridalLayer::refused(int lifeID) {
    // A late word about an earlier invitation must not end the wait for this one.
    if (lifeID != waitedLifeID()) return;
    // A partner's refusal and disconnect both lead here. Whichever comes first takes the window,
    // so a second word about the same invitation adds no second notice.
    if (endWait()) addChild(makeNotice(kRefused, this, kRefusedOkTag), 0, kRefusedTag);
}

void VQGameBridalLayer::didEndInvitedCancelPartner(int lifeID) {
    refused(lifeID);
}

void VQGameBridalLayer::didEndInvitedDisconnect(int lifeID) {
    refused(lifeID);
}

void VQGameBridalLayer::didEndInviteCancel() {
    if (auto* popup = getChildByTag<VQGameBridalPlayerLayer>(kPopupTag)) popup->setButtonEnable(true);
}

// ---- Invitations received -------------------------------------------------------------------------------------

void VQGameBridalLayer::didEndInvitePartner(VQBridalPlayer* player) {
    if (!player) return;
    // The list holds one invitation for each life ID, the newest last. With 7 and 9 in the list,
    // another invitation from 7 leaves 9, 7.
    const auto same = std::find_if(m_invitedList.begin(), m_invitedList.end(), [&](const auto& invitation) {
        return invitation->getLifeID() == player->getLifeID();
    });
    if (same != m_invitedList.end()) m_invitedList.erase(same);
    m_invitedList.emplace_back(player);
    // Only the tab on show is touched: the asking tab calls showAdd(), the invited tab is built
    // again from the list. On another tab the invitation just waits in m_invitedList.
    if (m_tabType == VQBridalTabTypeAsk) {
        showAdd();
    } else if (m_tabType == VQBridalTabTypeInvited) {
        showBridal(VQBridalTabTypeInvited);
    }
}

void VQGameBridalLayer::removeInvitation(int lifeID) {
    const auto gone = std::find_if(m_invitedList.begin(), m_invitedList.end(),
                                   [&](const auto& invitation) { return invitation->getLifeID() == lifeID; });
    // The invitation may already be gone, for example when a cancel is followed by a disconnect.
    // An unknown ID changes nothing and redraws nothing.
    if (gone == m_invitedList.end()) return;
    m_invitedList.erase(gone);
    if (m_tabType == VQBridalTabTypeInvited) showBridal(VQBridalTabTypeInvited);
}

void VQGameBridalLayer::didEndInviteCancelPartner(int lifeID) {
    removeInvitation(lifeID);
}

void VQGameBridalLayer::didEndInviteDisconnect(int lifeID) {
    removeInvitation(lifeID);
}

// ---- A game begins --------------------------------------------------------------------------------------------

void VQGameBridalLayer::didEndInvited(VQBridalGameType type, const std::string& partnerNickName, int partnerItemID,
                                      int partnerFItemID, int partnerCar, int heart) {
    // The tab and the popup are dealt with before the game is added, so the game layer goes onto a
    // lobby that is back on its asking tab.
    showBridal(VQBridalTabTypeAsk);
    removeChildByTag(kPopupTag);
    startGame(type, partnerNickName, partnerItemID, partnerFItemID, partnerCar, heart);
}

void VQGameBridalLayer::didEndInvitedPartner(VQBridalGameType type, const std::string& partnerNickName,
                                             int partnerItemID, int partnerFItemID, int partnerCar, int heart) {
    // The timer has to stop before the game starts, or the notice about a missing answer would
    // come up during play. The result is ignored because an accepted invitation needs no notice.
    endWait();
    removeChildByTag(kPopupTag);
    startGame(type, partnerNickName, partnerItemID, partnerFItemID, partnerCar, heart);
}

void VQGameBridalLayer::startGame(VQBridalGameType type, const std::string& nickName, int itemID, int fItemID, int car,
                                  int heart) {
    VQGameBridalGameLayer* game = VQGameBridalGameLayer::create(type, nickName, itemID, fItemID, car, heart, false);
    // When no layer could be made, the lobby stays as it is and m_game keeps its former value.
    if (!game) return;
    addChild(game, 0, kGameTag);
    m_game = game;
}

void VQGameBridalLayer::didEndBridal() {
    leave(false);
}
