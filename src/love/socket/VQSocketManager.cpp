/*
 * Carries the LOVE time screens' actions to the realtime server as JSON text over one WebSocket.
 * `openSock` connects, `onOpen` starts a repeating ping, and `closeSock` resets the manager and
 * lets it go. The `onBridal...` senders build a text from the current records and pass it to
 * `send`, which refuses it unless the socket is open; a refusal reaches the lobby as an error.
 * Socket events count only if they come from the socket in `m_sock`. Because the lobby may close
 * the manager from inside a callback, methods that notify it hold a reference to the manager
 * meanwhile.
 */
#include "love/socket/VQSocketManager.h"

#include "api/client/VQAPI.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQAvatarItem.h"
#include "api/records/VQBridalPlayer.h"
#include "api/records/VQLife.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/Settings.h"
#include "love/socket/VQSocketMessage.h"

namespace {

/// Where the one manager is kept between its first use and `purge`. It is never torn down at exit, so a screen
/// that dies late still finds it.
struct Instance {
    // The owning reference. Dropping it destroys the manager unless a method further up the call
    // stack still holds its own.
    engine::Ref<VQSocketManager> manager;
};

Instance& instance() {
    return *engine::immortal<Instance>();
}

// The address of `key` identifies the timer; its value is irrelevant. Scheduling and unscheduling
// must both get the key from here, or `stopPing` would miss the timer.
engine::TimerKey pingKey() {
    static const char key = 0;
    return &key;
}

std::string itemObject(const VQAvatarItemData& item) {
    std::string description = item.getDescription();
    // Works on a copy, so the item keeps its line breaks. "a\r\nb" is sent as "ab", while a lone
    // "\n" is left in.
    VQSocketManager::stringReplace(description, "\r\n", "");
    return VQSocketMessage()
        .integer("itemid", item.getID())
        .text("itemtype", item.getType())
        .text("itemname", item.getName())
        .text("itemdescription", description)
        .integer("itemcount", item.getCount())
        .integer("itemrare", item.getRare())
        .integer("itemkyuyo", item.getKyuyo())
        .integer("itemchiryoku", item.getChiryoku())
        .integer("itemtairyoku", item.getTairyoku())
        .integer("itemmiryoku", item.getMiryoku())
        .integer("itemfull", item.getFull())
        .integer("coin", item.getCoin())
        .integer("loveticket", item.getLoveTicket())
        .integer("point", item.getPoint())
        .str();
}

// Joins the objects into a JSON array by hand. A comma is due once the text is longer than its
// opening bracket, so skipped null entries leave no stray comma: null, A, null, B gives "[A,B]",
// and an empty list gives "[]".
std::string itemArray(const VQAvatarItemList& items) {
    std::string text = "[";
    for (const auto& item : items) {
        if (!item) continue;
        if (text.size() > 1) text += ',';
        text += itemObject(*item);
    }
    return text + "]";
}

}  // namespace

// The returned pointer owns nothing. A caller that may run across `closeSock` has to hold a
// reference or ask again.
VQSocketManager* VQSocketManager::getInstance() {
    Instance& kept = instance();
    if (!kept.manager) kept.manager = engine::create<VQSocketManager>();
    return kept.manager;
}

void VQSocketManager::purge() {
    instance().manager = nullptr;
}

// An empty string counts as not set at both steps. The address is worked out at each call, so a
// changed setting takes effect with the next `openSock`.
std::string VQSocketManager::getRealtimeURL() {
    const std::string& set = g_oAPI.getRealtimeURL();
    if (!set.empty()) return set;
    std::string stored = engine::Settings::getInstance()->getString(kRealtimeURLSetting);
    return stored.empty() ? kDefaultRealtimeURL : stored;
}

VQSocketManager::~VQSocketManager() {
    // The ping timer captures a bare `this`, so it has to be gone before the object is.
    stopPing();
}

void VQSocketManager::openSock() {
    if (m_sock) {
        // Closed before it goes, so that an open socket reports its end now and not at the end of the frame.
        engine::Ref<VQSocketManager> keep(this);
        // `m_sock` still names the old socket here, so `onClose` accepts its report, stops the
        // ping and tells the lobby.
        m_sock->close();
        m_sock = nullptr;
    }
    m_sock = engine::WebSocket::create(this, getRealtimeURL(), g_oAPI.realtimeHeaders());
}

void VQSocketManager::closeSock() {
    // The close reports to the lobby, which may call here again: this call finishes what it started first.
    engine::Ref<VQSocketManager> keep(this);
    // The local reference keeps the socket alive during `close`, even if a nested call clears
    // `m_sock`. The member is cleared afterwards, since `onClose` would ignore a socket that no
    // longer matches it.
    if (engine::Ref<engine::WebSocket> sock = m_sock) {
        sock->close();
        m_sock = nullptr;
    }
    // The roles go after the close; cleared earlier, the lobby would not hear `didEndSockClose`.
    m_delegate = nullptr;
    m_delegatePlayer = nullptr;
    m_delegateGame = nullptr;
    m_delegatePropose = nullptr;
    m_status = VQBridalGameStatusNone;
    m_type = VQBridalGameTypeNone;
    m_partnerNickName.clear();
    m_loveKey.clear();
    m_partnerItemID = -1;
    m_partnerFItemID = -1;
    stopPing();
    // A nested call may already have purged this manager, and a later `getInstance` may have made
    // a fresh one. The comparison keeps this call from dropping that one.
    if (instance().manager == this) purge();
}

// The timer's tick. It reports a socket that is not open but leaves the timer running; stopping it
// is up to `onClose`, `onError`, `closeSock` or the destructor.
void VQSocketManager::checkSockPing(float /*dt*/) {
    if (isOpen()) {
        sendPing();
    } else {
        reportSockError();
    }
}

void VQSocketManager::sendPing() {
    if (!isOpen()) {
        reportSockError();
        return;
    }
    m_sock->send("{\"type\":\"ping\"}");
}

void VQSocketManager::onOpen(engine::WebSocket* socket) {
    // Drops a late event from a socket that has been replaced or let go, which would otherwise act
    // on the current connection.
    if (socket != m_sock) return;
    // Scheduled here and not in `openSock`, because a tick during a slow connect would find the
    // socket not yet open and report an error.
    engine::Scheduler::shared().schedule(
        this, pingKey(), [this](float dt) { checkSockPing(dt); }, kPingInterval, engine::kRepeatForever, 0,
        engine::TimerPause::never);
}

void VQSocketManager::onClose(engine::WebSocket* socket) {
    if (socket != m_sock) return;
    engine::Ref<VQSocketManager> keep(this);
    // Stopped before the lobby hears, so that no later tick reports the same ended connection
    // again as an error.
    stopPing();
    if (VQSocketManagerDelegate* lobby = m_delegate) lobby->didEndSockClose();
}

// The kind of error is not passed on: the lobby hears the same `didEndSockError` as for a message
// that could not be sent.
void VQSocketManager::onError(engine::WebSocket* socket, engine::WebSocketError /*error*/) {
    if (socket != m_sock) return;
    engine::Ref<VQSocketManager> keep(this);
    stopPing();
    if (VQSocketManagerDelegate* lobby = m_delegate) lobby->didEndSockError();
}

// May run with no ping scheduled, for example when an error comes before the connection opened.
void VQSocketManager::stopPing() {
    engine::Scheduler::shared().unschedule(this, pingKey());
}

// The lobby is held weakly. If it is gone or was not set, the error is dropped.
void VQSocketManager::reportSockError() {
    engine::Ref<VQSocketManager> keep(this);
    if (VQSocketManagerDelegate* lobby = m_delegate) lobby->didEndSockError();
}

void VQSocketManager::send(const std::string& text, VQBridalGameStatus status) {
    if (!isOpen()) {
        reportSockError();
        return;
    }
    // Noted after the open check, so a refused message does not count as sent. `None` marks a
    // message outside the games and keeps the earlier status: an "invitecancel" sent after an
    // answer leaves it at 3.
    if (status != VQBridalGameStatusNone) m_status = status;
    m_sock->send(text);
}

void VQSocketManager::endBridal() {
    engine::Ref<VQSocketManager> keep(this);
    if (VQSocketManagerDelegate* lobby = m_delegate) lobby->didEndBridal();
}

void VQSocketManager::onBridalProposeSetup() {
    engine::Ref<VQSocketManager> keep(this);
    if (VQSocketManagerDelegate* lobby = m_delegate) lobby->willStartPropose();
}

void VQSocketManager::stringReplace(std::string& text, const std::string& from, const std::string& to) {
    VQBridalPlayer::stringReplace(text, from, to);
}

// The messages. Each reads the records as they stand when it is sent.

namespace {

int ownID() {
    return VQLife::getInstance()->getID();
}

/// A message that names the sender's life second, as all but "ping" and "regist" do.
VQSocketMessage game(std::string_view type) {
    VQSocketMessage message(type);
    message.integer("id", ownID());
    return message;
}

}  // namespace

// Built without `game`, because registration names the life as "lifeid" and not as "id". The
// "regist" reply comes back through `dispatch`, which stores the pairing before the lobby hears of
// it.
void VQSocketManager::onBridalRegist() {
    const VQLife* life = VQLife::getInstance();
    const VQAvatar* avatar = VQAvatar::getInstance();
    send(VQSocketMessage("regist")
             .integer("lifeid", life->getID())
             // The realtime server asks for no key: the life id alone names the player.
             .text("key", "")
             .text("nickname", avatar->getNickName())
             .integer("itemid", avatar->getItemID())
             .integer("fitemid", avatar->getFItemID())
             .integer("car", life->getCar())
             .text("sex", life->getSex())
             .integer("money", life->getMoney())
             .integer("pastlifetotalmoney", life->getTotalAssets())
             .integer("masu", life->getMasu())
             .text("job", life->getJob())
             .str());
}

// The key has to be set through `setLoveKey` beforehand; `closeSock` empties it. The fields from
// "heart" to "marriage" bear the names that `invitingPlayer` reads from an "invitepartner"
// message.
void VQSocketManager::onBridalInvite(int partnerID, int heart, int spouse, int partner, int friendFlag, int marriage) {
    send(game("invite")
             .integer("partnerid", partnerID)
             .text("key", m_loveKey)
             .integer("heart", heart)
             .integer("spouse", spouse)
             .integer("partner", partner)
             .integer("friend", friendFlag)
             .integer("marriage", marriage)
             .str());
}

void VQSocketManager::onBridalInvited(int partnerID) {
    send(game("invited").text("key", m_loveKey).integer("partnerid", partnerID).str());
}

// Sends the partner's details along, under the same names that `receivePairing` reads.
void VQSocketManager::onBridalInvitedCPU(int partnerID, const std::string& partnerNickName, int partnerItemID,
                                         int partnerFItemID, int partnerCar, int heart) {
    send(game("invitedcpu")
             .text("key", m_loveKey)
             .integer("partnerid", partnerID)
             .text("partnernickname", partnerNickName)
             .integer("partneritemid", partnerItemID)
             .integer("partnerfitemid", partnerFItemID)
             .integer("partnercar", partnerCar)
             .integer("heart", heart)
             .str());
}

void VQSocketManager::onBridalInviteCancel(int partnerID) {
    send(game("invitecancel").integer("partnerid", partnerID).str());
}

void VQSocketManager::onBridalInvitedCancel(int partnerID) {
    send(game("invitedcancel").integer("partnerid", partnerID).str());
}

// A "checkentry" reply goes to the player role and not to the lobby, so that role must be set to
// hear it.
void VQSocketManager::onBridalCheckEntry(int partnerID) {
    send(game("checkentry").integer("partnerid", partnerID).str());
}

void VQSocketManager::onBridalQuestionStart() {
    // From here to the meeting's end, each message notes its status. The numbers do not follow the
    // order of play (start is 2, answer 3, next 4, end 1), so compare them for equality and not by
    // size.
    send(game("question_start").str(), VQBridalGameStatusQuestionStart);
}

void VQSocketManager::onBridalQuestionAnswer(int answer) {
    send(game("question_answer").integer("answer", answer).str(), VQBridalGameStatusQuestionAnswer);
}

void VQSocketManager::onBridalQuestionNext() {
    send(game("question_next").str(), VQBridalGameStatusQuestionNext);
}

void VQSocketManager::onBridalQuestionEnd() {
    send(game("question_end").str(), VQBridalGameStatusQuestionEnd);
}

void VQSocketManager::onBridalStopWatchStart() {
    send(game("stopwatch_start").str(), VQBridalGameStatusStopWatchStart);
}

void VQSocketManager::onBridalStopWatchStop(float time) {
    send(game("stopwatch_stop").decimal("time", time).str(), VQBridalGameStatusStopWatchStop);
}

void VQSocketManager::onBridalStopWatchEnd() {
    send(game("stopwatch_end").str(), VQBridalGameStatusStopWatchEnd);
}

void VQSocketManager::onBridalMeetingStart() {
    send(game("meeting_start").str(), VQBridalGameStatusMeetingStart);
}

void VQSocketManager::onBridalMeetingActioned(int pos) {
    send(game("meeting_actioned").integer("pos", pos).str(), VQBridalGameStatusMeetingActioned);
}

void VQSocketManager::onBridalMeetingEnd() {
    send(game("meeting_end").str(), VQBridalGameStatusMeetingEnd);
}

// The proposal messages pass no status, so `getStatus` still gives the last game message.
void VQSocketManager::onBridalProposeConfirm(int answer) {
    send(game("proposeconfirm").integer("answer", answer).str());
}

void VQSocketManager::onBridalProposeSending(int pid, const std::string& pmessage) {
    send(game("proposesending").integer("pid", pid).text("pmessage", pmessage).str());
}

void VQSocketManager::onBridalProposeSend(int pid, const std::string& pmessage) {
    send(game("proposesend").integer("pid", pid).text("pmessage", pmessage).str());
}

void VQSocketManager::onBridalProposeAnswering(int aid, int aresponse, const std::string& amessage) {
    send(game("proposeanswering").integer("aid", aid).integer("aresponse", aresponse).text("amessage", amessage).str());
}

void VQSocketManager::onBridalProposeAnswered(int answer, int pid, const std::string& pmessage, int aid, int aresponse,
                                              const std::string& amessage, int marriageCount, int prize,
                                              const VQAvatarItemList& fromPresents,
                                              const VQAvatarItemList& toPresents) {
    // The presents go in through `json` because `itemArray` has already built JSON text. Null
    // entries are left out, so an array may be shorter than its list.
    send(game("proposeanswered")
             .integer("answer", answer)
             .integer("pid", pid)
             .text("pmessage", pmessage)
             .integer("aid", aid)
             .integer("aresponse", aresponse)
             .text("amessage", amessage)
             .integer("marriagecount", marriageCount)
             .integer("prize", prize)
             .json("frompresent", itemArray(fromPresents))
             .json("topresent", itemArray(toPresents))
             .str());
}

void VQSocketManager::onBridalProposeEnd() {
    send(game("proposeend").str());
}
