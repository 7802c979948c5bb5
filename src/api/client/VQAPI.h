#pragma once

#include <functional>
#include <string>
#include <vector>

#include "api/client/VQAPIDelegate.h"
#include "api/client/VQAPIEndpoints.h"
#include "app/widgets/VQErrorLayerDelegate.h"
#include "engine/core/Object.h"

namespace engine {
class HttpRequest;
class HttpResponse;
}  // namespace engine

/// The game's one way to its game server: a request operation per endpoint, each answered on the game thread
/// through the caller's `VQAPIDelegate`. The one instance is `g_oAPI`.
///
/// Every request goes as a form POST with the standard headers; the table in VQAPIEndpoints.cpp says where it goes,
/// what its body holds, what its answer goes through and what a lost connection does. Counted requests keep the busy
/// overlay up from sending until their callback has returned, so a request sent from a callback leaves no gap. A lost
/// connection opens a dialog that sends the very same request again. The login key goes out in a header, and in
/// the body of the two requests that name it (the login and the entrance limit); it is never printed.
class VQAPI : public engine::Object, public VQErrorLayerDelegate {
public:
    /// Where the servers are when nothing else says: the local server of a desktop game.
    static constexpr const char* kDefaultServerURL = "http://127.0.0.1:8000";
    /// The settings that may name the servers instead.
    static constexpr const char* kServerURLSetting = "api_url";
    static constexpr const char* kParamServerURLSetting = "param_url";

    // Where the requests go: what the host set, else the setting, else the default. The host sets them from its
    // command line; an empty text goes back to the setting.
    void setServerURL(std::string url) { m_serverURL = std::move(url); }
    std::string getServerURL() const;
    void setParamServerURL(std::string url) { m_paramServerURL = std::move(url); }
    std::string getParamServerURL() const;
    /// The realtime server that LOVE time's socket connects to, as the host names it.
    void setRealtimeURL(std::string url) { m_realtimeURL = std::move(url); }
    const std::string& getRealtimeURL() const { return m_realtimeURL; }
    /// The header lines of the realtime socket's opening: "x-key" with the stored login key, as every request
    /// carries it, which proves whose lobby connection it is; none before the player has a key.
    std::vector<std::string> realtimeHeaders() const;

    /// The device and OS sent with every request, from the platform.
    void setDeviceName(std::string name) { m_deviceName = std::move(name); }
    void setOSVersion(std::string version) { m_osVersion = std::move(version); }

    /// What the status answer does once it has filled the account and the life: the board shows them, and is
    /// built first when there is none. The board sets it, as it comes after this layer.
    void setStatusShown(std::function<void()> show) { m_statusShown = std::move(show); }

    // Counted requests not yet answered; the busy overlay reads it every frame.
    void incrementConnectionNumber() { ++m_connections; }
    void decrementConnectionNumber() { --m_connections; }
    int getConnectionNumber() const { return m_connections; }

    /// A new request carrying the standard header lines and nothing else.
    engine::HttpRequest* createHttpRequest() const;
    static std::string encode(const std::string& value) { return percentEncode(value); }

    /// Opens the retry dialog for a request that got no HTTP status.
    void showAlert(engine::HttpRequest* request);
    void errorLayerButtonPressed(VQErrorLayer* layer, VQErrorLayerButtonType button) override;

    // The requests, in the order of their callbacks. A null delegate sends the request all the same.
    void regist(VQAPIDelegate* delegate, const std::string& nickname, const std::string& sex);
    void login(VQAPIDelegate* delegate, const std::string& key);
    void getStatus(VQAPIDelegate* delegate);
    void onStartSelection(VQAPIDelegate* delegate, const std::string& sex, const std::string& car);
    void onRoulette(VQAPIDelegate* delegate);
    void onRouletteRemain(VQAPIDelegate* delegate);
    void onAction(VQAPIDelegate* delegate);
    void onEventSelection(VQAPIDelegate* delegate, int id);
    void onKiroSelection(VQAPIDelegate* delegate, const std::string& jobids);
    void onPropertyShopSelection(VQAPIDelegate* delegate, int id);
    void getProperty(VQAPIDelegate* delegate);
    void getPropertyStock(VQAPIDelegate* delegate);
    void getPropertyHouse(VQAPIDelegate* delegate);
    void getPropertyOther(VQAPIDelegate* delegate);
    void getPropertyBook(VQAPIDelegate* delegate);
    void getTelop(VQAPIDelegate* delegate);
    void getTopics(VQAPIDelegate* delegate);
    void getPresent(VQAPIDelegate* delegate, const std::string& userid);
    void onPresentReceive(VQAPIDelegate* delegate, int id);
    void getMainMapMasuData(VQAPIDelegate* delegate);
    void onJob(VQAPIDelegate* delegate);
    void onJobSelection(VQAPIDelegate* delegate, int id);
    void onJobEnd(VQAPIDelegate* delegate, const std::string& jobkey, int result);
    void onTweet(VQAPIDelegate* delegate, const std::string& tweet);
    void onEventPost(VQAPIDelegate* delegate, const std::string& description, const std::string& mtype,
                     const std::string& ptype, const std::string& rare);
    void getItem(VQAPIDelegate* delegate);
    void getItemTutorial(VQAPIDelegate* delegate);
    void onItemCompose(VQAPIDelegate* delegate, const std::string& id, const std::string& materialids);
    void onItemComposeTutorial(VQAPIDelegate* delegate);
    void onItemSale(VQAPIDelegate* delegate, int id);
    void onItemUse(VQAPIDelegate* delegate, int id);
    void getExchangeItem(VQAPIDelegate* delegate);
    void onExchangeItemSelection(VQAPIDelegate* delegate, int id);
    void getFriend(VQAPIDelegate* delegate);
    void getFriendApplyed(VQAPIDelegate* delegate);
    void onFriendDissolve(VQAPIDelegate* delegate, int id);
    void onFriendSearch(VQAPIDelegate* delegate, const std::string& icode);
    void onFriendApply(VQAPIDelegate* delegate, int id);
    void onFriendApprove(VQAPIDelegate* delegate, int id);
    void onFriendReject(VQAPIDelegate* delegate, int id);
    void onOtherRename(VQAPIDelegate* delegate, const std::string& nickname);
    void getRoomItem(VQAPIDelegate* delegate);
    void onAvatarCostumeSelection(VQAPIDelegate* delegate, int cid, int fid);
    void getTrophy(VQAPIDelegate* delegate);
    void getTrophyBook(VQAPIDelegate* delegate);
    void getRanking(VQAPIDelegate* delegate);
    void getContactInfo(VQAPIDelegate* delegate);
    void onAvatarTakeoverReady(VQAPIDelegate* delegate);
    void checkAvatarTakeover(VQAPIDelegate* delegate, const std::string& icode, const std::string& tcode);
    void onAvatarTakeover(VQAPIDelegate* delegate, const std::string& icode, const std::string& tcode);
    void onGacha(VQAPIDelegate* delegate);
    void onGachaPack(VQAPIDelegate* delegate);
    void onGachaPremium(VQAPIDelegate* delegate);
    void onGachaPremiumPack(VQAPIDelegate* delegate);
    void onGachaPremiumTutorial(VQAPIDelegate* delegate);
    void checkCampaignEnable(VQAPIDelegate* delegate);
    void onCampaignCodeInput(VQAPIDelegate* delegate, const std::string& ccode);
    void getChargingItem(VQAPIDelegate* delegate);
    void checkChargingItemSelection(VQAPIDelegate* delegate, int id);
    void onChargingSelection(VQAPIDelegate* delegate, const std::string& receipt, const std::string& data,
                             const std::string& signature);
    void getChargingItemConfirm(VQAPIDelegate* delegate);
    void onPalvaneMAU(VQAPIDelegate* delegate, const std::string& id, const std::string& type);
    void getMaintenance(VQAPIDelegate* delegate);
    void getEntranceLimit(VQAPIDelegate* delegate, const std::string& key);
    void registPushKey(VQAPIDelegate* delegate, const std::string& pushkey);
    void checkLoveTime(VQAPIDelegate* delegate);
    void getLoveTimeList(VQAPIDelegate* delegate);
    void onLoveTimeEntry(VQAPIDelegate* delegate);
    void getLoveTimeEntry(VQAPIDelegate* delegate);
    void onLoveGameInvite(VQAPIDelegate* delegate, int tolid);
    void onLoveGameInviteCPU(VQAPIDelegate* delegate, int tolid);
    void onLoveGameReply(VQAPIDelegate* delegate, const std::string& lovekey, int res);
    void getLovePropose(VQAPIDelegate* delegate);
    void getLoveProposeAnswer(VQAPIDelegate* delegate);
    void onLovePropose(VQAPIDelegate* delegate, int frlid, int proposeid, int answerid);
    void getLovePartner(VQAPIDelegate* delegate);
    void onLoveTimePush(VQAPIDelegate* delegate, int tolid);
    void getLoveProposeHistory(VQAPIDelegate* delegate);
    void onLoveProposePost(VQAPIDelegate* delegate, const std::string& words);
    void onLoveProposeAnswerPost(VQAPIDelegate* delegate, const std::string& words, int res);
    void setParamStore(VQAPIDelegate* delegate, const std::string& cookie, const std::string& name,
                       const std::string& value, int timeout, const std::string& tag);
    void getParamStore(VQAPIDelegate* delegate, const std::string& cookie, const std::string& name,
                       const std::string& tag);

private:
    void request(VQAPIOperation operation, VQAPIDelegate* delegate, const std::vector<std::string>& values);
    engine::HttpRequest* paramRequest(VQAPIOperation operation, VQAPIDelegate* delegate, const std::string& cookie,
                                      const std::string& name, const std::string& tag);
    void completed(const VQEndpoint& endpoint, VQAPIDelegate* delegate, engine::HttpResponse* response);
    void paramCompleted(const VQEndpoint& endpoint, VQAPIDelegate* delegate, engine::HttpResponse* response);

    int m_connections = 0;
    std::string m_deviceName;
    std::string m_osVersion;
    std::string m_serverURL;
    std::string m_paramServerURL;
    std::string m_realtimeURL;
    std::function<void()> m_statusShown;
};

extern VQAPI& g_oAPI;
