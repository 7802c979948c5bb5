#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/net/WebSocket.h"
#include "love/socket/VQSocketManagerDelegate.h"

class JsonReader;

/// The one connection to the realtime server during LOVE time. The lobby opens it and closes it; every LOVE time
/// screen sends its messages through it and hears the server through one of its four delegate roles. Between
/// messages it keeps what the screens share of the current pairing: the partner, the pair's hearts, who invited whom,
/// the agreed game, the game message sent last and the key of the invitation.
///
/// The manager lives from the lobby's `getInstance` to `closeSock`, which destroys it; the next use makes a fresh
/// one. It never reopens a connection by itself.
class VQSocketManager : public engine::Object, public engine::WebSocketDelegate {
public:
    /// Where the realtime server is when neither the host nor the setting says otherwise.
    static constexpr const char* kDefaultRealtimeURL = "ws://127.0.0.1:8001/";
    static constexpr const char* kRealtimeURLSetting = "realtime_url";
    /// How often an open connection is pinged, in seconds.
    static constexpr float kPingInterval = 10.0f;

    static VQSocketManager* getInstance();
    /// Lets go of the manager, which destroys it.
    static void purge();

    /// Where `openSock` connects: what the host gave the server client, else the setting, else the default.
    static std::string getRealtimeURL();

    bool init() { return true; }
    ~VQSocketManager() override;

    void openSock();
    /// Closes the connection, forgets the delegates and the pairing, and destroys the manager.
    void closeSock();
    void checkSockPing(float dt);
    void sendPing();

    // engine::WebSocketDelegate
    void onOpen(engine::WebSocket* socket) override;
    void onMessage(engine::WebSocket* socket, const std::string& data) override;
    void onClose(engine::WebSocket* socket) override;
    void onError(engine::WebSocket* socket, engine::WebSocketError error) override;

    // Messages to the realtime server, one operation each. Nothing is sent unless the connection is open; then the
    // lobby hears didEndSockError instead.
    void onBridalRegist();
    void onBridalInvite(int partnerID, int heart, int spouse, int partner, int friendFlag, int marriage);
    void onBridalInvited(int partnerID);
    void onBridalInvitedCPU(int partnerID, const std::string& partnerNickName, int partnerItemID, int partnerFItemID,
                            int partnerCar, int heart);
    void onBridalInviteCancel(int partnerID);
    void onBridalInvitedCancel(int partnerID);
    void onBridalCheckEntry(int partnerID);
    void onBridalQuestionStart();
    void onBridalQuestionAnswer(int answer);
    void onBridalQuestionNext();
    void onBridalQuestionEnd();
    void onBridalStopWatchStart();
    void onBridalStopWatchStop(float time);
    void onBridalStopWatchEnd();
    void onBridalMeetingStart();
    void onBridalMeetingActioned(int pos);
    void onBridalMeetingEnd();
    void onBridalProposeConfirm(int answer);
    void onBridalProposeSending(int pid, const std::string& pmessage);
    void onBridalProposeSend(int pid, const std::string& pmessage);
    void onBridalProposeAnswering(int aid, int aresponse, const std::string& amessage);
    void onBridalProposeAnswered(int answer, int pid, const std::string& pmessage, int aid, int aresponse,
                                 const std::string& amessage, int marriageCount, int prize,
                                 const VQAvatarItemList& fromPresents, const VQAvatarItemList& toPresents);
    void onBridalProposeEnd();

    /// Sends nothing: asks the lobby to leave LOVE time.
    void endBridal();
    /// Sends nothing: asks the lobby to open the proposal screen.
    void onBridalProposeSetup();

    /// Replaces every `from` in `text`, never searching what was put in.
    static void stringReplace(std::string& text, const std::string& from, const std::string& to);

    engine::WebSocket* getSock() const { return m_sock; }
    void setSock(engine::WebSocket* sock) { m_sock = sock; }
    VQSocketManagerDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(VQSocketManagerDelegate* delegate) { m_delegate = delegate; }
    VQSocketManagerDelegate* getDelegatePlayer() const { return m_delegatePlayer; }
    void setDelegatePlayer(VQSocketManagerDelegate* delegate) { m_delegatePlayer = delegate; }
    VQSocketManagerDelegate* getDelegateGame() const { return m_delegateGame; }
    void setDelegateGame(VQSocketManagerDelegate* delegate) { m_delegateGame = delegate; }
    VQSocketManagerDelegate* getDelegatePropose() const { return m_delegatePropose; }
    void setDelegatePropose(VQSocketManagerDelegate* delegate) { m_delegatePropose = delegate; }
    VQBridalGameStatus getStatus() const { return m_status; }
    void setStatus(VQBridalGameStatus status) { m_status = status; }
    VQBridalGameType getType() const { return m_type; }
    void setType(VQBridalGameType type) { m_type = type; }
    std::string getPartnerNickName() const { return m_partnerNickName; }
    void setPartnerNickName(std::string name) { m_partnerNickName = std::move(name); }
    int getPartnerItemID() const { return m_partnerItemID; }
    void setPartnerItemID(int id) { m_partnerItemID = id; }
    int getPartnerFItemID() const { return m_partnerFItemID; }
    void setPartnerFItemID(int id) { m_partnerFItemID = id; }
    int getPartnerCar() const { return m_partnerCar; }
    void setPartnerCar(int car) { m_partnerCar = car; }
    int getPartnerCPU() const { return m_partnerCPU; }
    void setPartnerCPU(int cpu) { m_partnerCPU = cpu; }
    int getHeart() const { return m_heart; }
    void setHeart(int heart) { m_heart = heart; }
    bool getInvite() const { return m_invite; }
    void setInvite(bool invite) { m_invite = invite; }
    std::string getLoveKey() const { return m_loveKey; }
    void setLoveKey(std::string key) { m_loveKey = std::move(key); }

private:
    bool isOpen() const { return m_sock && m_sock->readyState() == engine::WebSocket::State::Open; }
    /// Sends one message when the connection is open; otherwise tells the lobby. A game message first notes its
    /// status.
    void send(const std::string& text, VQBridalGameStatus status = VQBridalGameStatusNone);
    void stopPing();
    void reportSockError();

    // Received messages (VQSocketManagerMessages.cpp).
    void dispatch(const JsonReader& message);
    void receivePairing(const JsonReader& message, bool invite);

    engine::Ref<engine::WebSocket> m_sock;
    engine::Weak<VQSocketManagerDelegate> m_delegate;
    engine::Weak<VQSocketManagerDelegate> m_delegatePlayer;
    engine::Weak<VQSocketManagerDelegate> m_delegateGame;
    engine::Weak<VQSocketManagerDelegate> m_delegatePropose;
    VQBridalGameStatus m_status = VQBridalGameStatusNone;
    VQBridalGameType m_type = VQBridalGameTypeNone;
    std::string m_partnerNickName;
    int m_partnerItemID = -1;
    int m_partnerFItemID = -1;
    int m_partnerCar = -1;
    int m_partnerCPU = -1;
    int m_heart = -1;
    bool m_invite = false;
    std::string m_loveKey;
};
