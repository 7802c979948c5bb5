/*
 * Sends the game's operations to the server as HTTP POST requests and brings each answer back to a
 * delegate. The public methods turn their arguments into text and pass them to `request`, which
 * takes path, body layout and completion method from the operation's endpoint; `completed` reads
 * the answer, updates the shared avatar and item records, then calls the delegate. The two param
 * store methods go by `paramRequest` and `paramCompleted` instead, with their data in headers and
 * a plain body. Counted requests raise a connection number until they are answered, and a request
 * whose connection failed may wait in a retry dialog meanwhile.
 */
#include "api/client/VQAPI.h"

#include "api/client/VQAPIError.h"
#include "api/records/JsonReader.h"
#include "api/records/StatusFill.h"
#include "api/records/VQAvatarItem.h"
#include "app/widgets/VQErrorLayer.h"
#include "engine/core/Mailbox.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using Op = VQAPIOperation;

// `RetryDialog` comes back to the API through this global when its scene goes away.
VQAPI& g_oAPI = *engine::immortal<VQAPI>();

namespace {

// The address set on the object wins, then the stored setting, then the default; an empty string
// counts as not set in both places. Nothing is cached, so a changed setting holds from the next
// request on. The endpoint's path is appended directly to the result, with no separator put
// between them.
std::string chosenURL(const std::string& set, const char* setting) {
    if (!set.empty()) return set;
    std::string stored = engine::Settings::getInstance()->getString(setting);
    return stored.empty() ? VQAPI::kDefaultServerURL : stored;
}

}  // namespace

std::string VQAPI::getServerURL() const {
    return chosenURL(m_serverURL, kServerURLSetting);
}

// Falls back to the same default as the game server, but through a field and a setting of its own,
// so the two addresses can be changed separately.
std::string VQAPI::getParamServerURL() const {
    return chosenURL(m_paramServerURL, kParamServerURLSetting);
}

// Sets the headers alone; address, method, body and callback are left to the caller.
HttpRequest* VQAPI::createHttpRequest() const {
    HttpRequest* request = HttpRequest::create();
    // Read as it stands now: registration and take-over store a new key between two requests.
    const std::string loginKey = engine::Settings::getInstance()->getString("loginkey");
    // The key is fixed into the request here. One that is sent again from the retry dialog keeps
    // the headers it was first built with, even if the stored key has changed since.
    request->setHeaders(standardHeaders(loginKey, m_deviceName, m_osVersion));
    return request;
}

// Headers for opening the realtime connection. The realtime listener looks up "x-key" before it
// accepts the WebSocket and answers an unknown key with 403, so a key must be stored before
// connecting.
std::vector<std::string> VQAPI::realtimeHeaders() const {
    std::vector<std::string> lines;
    addHeader(lines, "x-key", engine::Settings::getInstance()->getString("loginkey"));
    return lines;
}

// The common path of all operations but the param store ones. `values` carries no names, only an
// order, so each caller must list its values in the order the endpoint's body expects.
void VQAPI::request(Op operation, VQAPIDelegate* delegate, const std::vector<std::string>& values) {
    const VQEndpoint& endpoint = endpointOf(operation);
    // Raised before sending and lowered at the end of `completed`. A request that goes to the
    // retry dialog is not lowered in between.
    if (endpoint.counted) incrementConnectionNumber();
    HttpRequest* request = createHttpRequest();
    request->setUrl(getServerURL() + endpoint.path);
    request->setMethod(engine::HttpMethod::Post);
    request->setBody(buildBody(endpoint, values));
    // The delegate is held weakly, because its screen may be gone before the answer comes;
    // `completed` then skips the call. The endpoint is held by reference and must outlive the
    // request, including any time it spends in the retry dialog.
    request->setResponseCallback(
        this, [this, &endpoint, listener = engine::Weak<VQAPIDelegate>(delegate)](HttpClient*, HttpResponse* response) {
            completed(endpoint, listener, response);
        });
    HttpClient::getInstance()->send(request);
}

// Order matters here: the shared records are filled first, so that the delegate already finds the
// new state when it is called, and the connection number is lowered last.
void VQAPI::completed(const VQEndpoint& endpoint, VQAPIDelegate* delegate, HttpResponse* response) {
    VQAnswerOutcome outcome = readAnswer(endpoint, response->code(), response->body());
    // A silent outcome reaches no delegate. With `VQRetry::Dialog` the request itself is kept for
    // another try, and since its callback stays attached, the answer to that try comes through
    // here again.
    if (outcome.silent) {
        if (endpoint.retry == VQRetry::Dialog) showAlert(response->request());
        return;
    }
    // Both pointers may be null and are set independently of each other, so a delegate has to test
    // each before use.
    VQAPIError* error = nullptr;
    if (outcome.errorStatus) error = VQAPIError::create(*outcome.errorStatus, endpoint.errorCode, outcome.errorReason);
    // Points into the local `outcome`, so a delegate must copy what it wants to keep before its
    // completion method returns.
    picojson::object* result = outcome.result ? &*outcome.result : nullptr;
    if (result) {
        const JsonReader answer(result);
        // Only these steps touch shared records; for the others the result goes to the delegate
        // alone.
        switch (endpoint.step) {
            case VQAnswerStep::StatusFill:
                fillAvatarAndLife(answer);
                // Optional hook, run once avatar and life hold the new values but before the
                // delegate hears of the answer.
                if (m_statusShown) m_statusShown();
                break;
            case VQAnswerStep::ItemBoxFill: g_oAvatarItem.fillItemBox(answer); break;
            case VQAnswerStep::RoomFill: g_oAvatarItem.fillRoomItems(answer); break;
            default: break;
        }
    }
    // `completion` is a pointer to a member of `VQAPIDelegate`, which lets one function serve
    // operations with different completion methods.
    if (delegate) (delegate->*endpoint.completion)(result, error);
    // Lowered after the delegate has run. If the delegate sends another counted request from its
    // completion, the number goes from 1 to 2 and back to 1 without touching 0 in between.
    if (endpoint.counted) decrementConnectionNumber();
}

// Builds what reading and writing the param store share, and leaves body and sending to the
// caller. The connection number is not raised here, and `paramCompleted` does not lower it, so the
// two must stay in step.
HttpRequest* VQAPI::paramRequest(Op operation, VQAPIDelegate* delegate, const std::string& cookie,
                                 const std::string& name, const std::string& tag) {
    const VQEndpoint& endpoint = endpointOf(operation);
    HttpRequest* request = createHttpRequest();
    // A copy of the standard headers is extended and set again as a whole, so the login key and
    // the rest stay in the request.
    std::vector<std::string> headers = request->headers();
    addHeader(headers, "cookie", cookie);
    addHeader(headers, "x-param-name", name);
    request->setHeaders(std::move(headers));
    request->setUrl(getParamServerURL() + endpoint.path);
    request->setMethod(engine::HttpMethod::Post);
    // The tag stays with the request on this side and is handed back to the delegate, which can
    // thus tell several answers apart.
    request->setTag(tag);
    request->setResponseCallback(
        this, [this, &endpoint, listener = engine::Weak<VQAPIDelegate>(delegate)](HttpClient*, HttpResponse* response) {
            paramCompleted(endpoint, listener, response);
        });
    return request;
}

// The value is sent raw as the body, not through `buildBody`. A value "ab", NUL, "cd" is sent as
// "ab"; without a NUL, `find` gives `npos` and the whole value goes.
void VQAPI::setParamStore(VQAPIDelegate* delegate, const std::string& cookie, const std::string& name,
                          const std::string& value, int timeout, const std::string& tag) {
    HttpRequest* request = paramRequest(Op::setParamStore, delegate, cookie, name, tag);
    // Zero or a negative timeout sends no timeout header at all.
    if (timeout > 0) {
        std::vector<std::string> headers = request->headers();
        addHeader(headers, "x-param-timeout", std::to_string(timeout));
        request->setHeaders(std::move(headers));
    }
    // The value goes as it is, up to its first NUL.
    request->setBody(value.substr(0, value.find('\0')));
    HttpClient::getInstance()->send(request);
}

// Sent without a body: the name in the header says which value is wanted.
void VQAPI::getParamStore(VQAPIDelegate* delegate, const std::string& cookie, const std::string& name,
                          const std::string& tag) {
    HttpClient::getInstance()->send(paramRequest(Op::getParamStore, delegate, cookie, name, tag));
}

// Judges by the HTTP status alone: 200 is success and any other code becomes an error. The body is
// passed on unparsed, and no retry dialog is offered.
void VQAPI::paramCompleted(const VQEndpoint& endpoint, VQAPIDelegate* delegate, HttpResponse* response) {
    const int status = response->code();
    VQAPIError* error =
        status == 200 ? nullptr : VQAPIError::create(status, endpoint.errorCode, VQAPIError::kReasonStatus);
    if (!delegate) return;
    const std::string& tag = response->request()->tag();
    // Any step other than `ParamWrite` is taken as a read, so an endpoint for writing has to carry
    // that step.
    if (endpoint.step == VQAnswerStep::ParamWrite) {
        delegate->setParamStoreCompleted(error, tag);
    } else {
        // A failed read gives an empty string, just as an empty stored value does; only `error`
        // tells them apart.
        delegate->getParamStoreCompleted(error ? std::string() : response->body(), error, tag);
    }
}

namespace {

constexpr auto kAlertTitle = "お知らせ";
// Tells the player that a communication error occurred and asks them to try again where reception
// is good.
constexpr auto kConnectionLost = "通信エラーが発生しました。\n電波状況の良い場所で再度お試しください。";

/// The alert that holds a request whose connection failed, until the player sends it again.
class RetryDialog : public VQErrorLayer {
public:
    // The user object marks the state of the dialog: while it holds a request, no button has dealt
    // with it. The pointer form of `any_cast` gives null for an emptied object, so a dialog that
    // was answered leaves without a successor.
    void onExit() override {
        VQErrorLayer::onExit();
        // Still holding the request: the scene went away under the dialog. The request stays counted, so without a
        // dialog on the new scene the busy overlay would block that scene for ever.
        if (const auto* request = std::any_cast<engine::Ref<HttpRequest>>(&getUserObject())) {
            // Posted rather than called, so that the new dialog is not added while the old scene
            // is still being left. The task's own `Ref` keeps the request alive once this dialog
            // is gone.
            engine::mailbox::post([held = *request] { g_oAPI.showAlert(held); });
        }
    }
};

}  // namespace

// Called with a freshly failed request from `completed`, and with a held one from
// `RetryDialog::onExit`.
void VQAPI::showAlert(HttpRequest* request) {
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    if (!request || !scene) return;
    VQErrorLayer* dialog = engine::create<RetryDialog>();
    // Retry is the only button, and passing `this` brings its press to `errorLayerButtonPressed`.
    dialog->prepare(kAlertTitle, kConnectionLost, VQErrorLayerButtonTypeRetry, VQErrorLayerButtonTypeNone, this);
    // The reference keeps the request alive, with its headers, body and callback, for as long as
    // the dialog waits.
    dialog->setUserObject(engine::Ref<HttpRequest>(request));
    scene->addChild(dialog);
}

// Layers that hold no request are ignored, which also covers a second press on the same dialog.
void VQAPI::errorLayerButtonPressed(VQErrorLayer* layer, VQErrorLayerButtonType button) {
    const auto* held = std::any_cast<engine::Ref<HttpRequest>>(&layer->getUserObject());
    if (!held) return;
    // Copied before the layer is emptied, because `held` points into the object that the next line
    // replaces.
    const engine::Ref<HttpRequest> request = *held;
    // Must come before the layer leaves its scene, or `onExit` would still find the request and
    // raise another dialog for it.
    layer->setUserObject({});
    // Still counted from the first try: the retry's answer lowers the count.
    if (button == VQErrorLayerButtonTypeRetry) HttpClient::getInstance()->send(request);
}

void VQAPI::regist(VQAPIDelegate* delegate, const std::string& nickname, const std::string& sex) {
    request(Op::regist, delegate, {nickname, sex});
}

// The key in the body is the caller's; the one in the headers still comes from the settings, so
// the two may differ.
void VQAPI::login(VQAPIDelegate* delegate, const std::string& key) {
    request(Op::login, delegate, {key});
}

void VQAPI::getStatus(VQAPIDelegate* delegate) {
    request(Op::getStatus, delegate, {});
}

void VQAPI::onStartSelection(VQAPIDelegate* delegate, const std::string& sex, const std::string& car) {
    request(Op::onStartSelection, delegate, {sex, car});
}

void VQAPI::onRoulette(VQAPIDelegate* delegate) {
    request(Op::onRoulette, delegate, {});
}

void VQAPI::onRouletteRemain(VQAPIDelegate* delegate) {
    request(Op::onRouletteRemain, delegate, {});
}

void VQAPI::onAction(VQAPIDelegate* delegate) {
    request(Op::onAction, delegate, {});
}

// Numbers travel as decimal text, 12 as "12" and -1 as "-1"; no range is checked on this side.
void VQAPI::onEventSelection(VQAPIDelegate* delegate, int id) {
    request(Op::onEventSelection, delegate, {std::to_string(id)});
}

// `jobids` is passed on as one value, so a caller with several ids has to join them first.
void VQAPI::onKiroSelection(VQAPIDelegate* delegate, const std::string& jobids) {
    request(Op::onKiroSelection, delegate, {jobids});
}

void VQAPI::onPropertyShopSelection(VQAPIDelegate* delegate, int id) {
    request(Op::onPropertyShopSelection, delegate, {std::to_string(id)});
}

void VQAPI::getProperty(VQAPIDelegate* delegate) {
    request(Op::getProperty, delegate, {});
}

void VQAPI::getPropertyStock(VQAPIDelegate* delegate) {
    request(Op::getPropertyStock, delegate, {});
}

void VQAPI::getPropertyHouse(VQAPIDelegate* delegate) {
    request(Op::getPropertyHouse, delegate, {});
}

void VQAPI::getPropertyOther(VQAPIDelegate* delegate) {
    request(Op::getPropertyOther, delegate, {});
}

void VQAPI::getPropertyBook(VQAPIDelegate* delegate) {
    request(Op::getPropertyBook, delegate, {});
}

void VQAPI::getTelop(VQAPIDelegate* delegate) {
    request(Op::getTelop, delegate, {});
}

void VQAPI::getTopics(VQAPIDelegate* delegate) {
    request(Op::getTopics, delegate, {});
}

void VQAPI::getPresent(VQAPIDelegate* delegate, const std::string& userid) {
    request(Op::getPresent, delegate, {userid});
}

void VQAPI::onPresentReceive(VQAPIDelegate* delegate, int id) {
    request(Op::onPresentReceive, delegate, {std::to_string(id)});
}

void VQAPI::getMainMapMasuData(VQAPIDelegate* delegate) {
    request(Op::getMainMapMasuData, delegate, {});
}

void VQAPI::onJob(VQAPIDelegate* delegate) {
    request(Op::onJob, delegate, {});
}

void VQAPI::onJobSelection(VQAPIDelegate* delegate, int id) {
    request(Op::onJobSelection, delegate, {std::to_string(id)});
}

// The key goes first and the result second, as text.
void VQAPI::onJobEnd(VQAPIDelegate* delegate, const std::string& jobkey, int result) {
    request(Op::onJobEnd, delegate, {jobkey, std::to_string(result)});
}

void VQAPI::onTweet(VQAPIDelegate* delegate, const std::string& tweet) {
    request(Op::onTweet, delegate, {tweet});
}

// Four strings in a fixed order; the compiler would not notice two of them swapped.
void VQAPI::onEventPost(VQAPIDelegate* delegate, const std::string& description, const std::string& mtype,
                        const std::string& ptype, const std::string& rare) {
    request(Op::onEventPost, delegate, {description, mtype, ptype, rare});
}

void VQAPI::getItem(VQAPIDelegate* delegate) {
    request(Op::getItem, delegate, {});
}

void VQAPI::getItemTutorial(VQAPIDelegate* delegate) {
    request(Op::getItemTutorial, delegate, {});
}

// `materialids` is a single value here too, already joined by the caller.
void VQAPI::onItemCompose(VQAPIDelegate* delegate, const std::string& id, const std::string& materialids) {
    request(Op::onItemCompose, delegate, {id, materialids});
}

void VQAPI::onItemComposeTutorial(VQAPIDelegate* delegate) {
    request(Op::onItemComposeTutorial, delegate, {});
}

void VQAPI::onItemSale(VQAPIDelegate* delegate, int id) {
    request(Op::onItemSale, delegate, {std::to_string(id)});
}

void VQAPI::onItemUse(VQAPIDelegate* delegate, int id) {
    request(Op::onItemUse, delegate, {std::to_string(id)});
}

void VQAPI::getExchangeItem(VQAPIDelegate* delegate) {
    request(Op::getExchangeItem, delegate, {});
}

void VQAPI::onExchangeItemSelection(VQAPIDelegate* delegate, int id) {
    request(Op::onExchangeItemSelection, delegate, {std::to_string(id)});
}

void VQAPI::getFriend(VQAPIDelegate* delegate) {
    request(Op::getFriend, delegate, {});
}

void VQAPI::getFriendApplyed(VQAPIDelegate* delegate) {
    request(Op::getFriendApplyed, delegate, {});
}

void VQAPI::onFriendDissolve(VQAPIDelegate* delegate, int id) {
    request(Op::onFriendDissolve, delegate, {std::to_string(id)});
}

void VQAPI::onFriendSearch(VQAPIDelegate* delegate, const std::string& icode) {
    request(Op::onFriendSearch, delegate, {icode});
}

void VQAPI::onFriendApply(VQAPIDelegate* delegate, int id) {
    request(Op::onFriendApply, delegate, {std::to_string(id)});
}

void VQAPI::onFriendApprove(VQAPIDelegate* delegate, int id) {
    request(Op::onFriendApprove, delegate, {std::to_string(id)});
}

void VQAPI::onFriendReject(VQAPIDelegate* delegate, int id) {
    request(Op::onFriendReject, delegate, {std::to_string(id)});
}

void VQAPI::onOtherRename(VQAPIDelegate* delegate, const std::string& nickname) {
    request(Op::onOtherRename, delegate, {nickname});
}

void VQAPI::getRoomItem(VQAPIDelegate* delegate) {
    request(Op::getRoomItem, delegate, {});
}

// With cid 3 and fid 7 the values are "3" and "7", in that order.
void VQAPI::onAvatarCostumeSelection(VQAPIDelegate* delegate, int cid, int fid) {
    request(Op::onAvatarCostumeSelection, delegate, {std::to_string(cid), std::to_string(fid)});
}

void VQAPI::getTrophy(VQAPIDelegate* delegate) {
    request(Op::getTrophy, delegate, {});
}

void VQAPI::getTrophyBook(VQAPIDelegate* delegate) {
    request(Op::getTrophyBook, delegate, {});
}

void VQAPI::getRanking(VQAPIDelegate* delegate) {
    request(Op::getRanking, delegate, {});
}

void VQAPI::getContactInfo(VQAPIDelegate* delegate) {
    request(Op::getContactInfo, delegate, {});
}

void VQAPI::onAvatarTakeoverReady(VQAPIDelegate* delegate) {
    request(Op::onAvatarTakeoverReady, delegate, {});
}

void VQAPI::checkAvatarTakeover(VQAPIDelegate* delegate, const std::string& icode, const std::string& tcode) {
    request(Op::checkAvatarTakeover, delegate, {icode, tcode});
}

// Sends the same two values as `checkAvatarTakeover`, under another operation. Nothing is stored
// here: later requests use a new login key only once it has been written to the settings.
void VQAPI::onAvatarTakeover(VQAPIDelegate* delegate, const std::string& icode, const std::string& tcode) {
    request(Op::onAvatarTakeover, delegate, {icode, tcode});
}

void VQAPI::onGacha(VQAPIDelegate* delegate) {
    request(Op::onGacha, delegate, {});
}

void VQAPI::onGachaPack(VQAPIDelegate* delegate) {
    request(Op::onGachaPack, delegate, {});
}

void VQAPI::onGachaPremium(VQAPIDelegate* delegate) {
    request(Op::onGachaPremium, delegate, {});
}

void VQAPI::onGachaPremiumPack(VQAPIDelegate* delegate) {
    request(Op::onGachaPremiumPack, delegate, {});
}

void VQAPI::onGachaPremiumTutorial(VQAPIDelegate* delegate) {
    request(Op::onGachaPremiumTutorial, delegate, {});
}

void VQAPI::checkCampaignEnable(VQAPIDelegate* delegate) {
    request(Op::checkCampaignEnable, delegate, {});
}

void VQAPI::onCampaignCodeInput(VQAPIDelegate* delegate, const std::string& ccode) {
    request(Op::onCampaignCodeInput, delegate, {ccode});
}

void VQAPI::getChargingItem(VQAPIDelegate* delegate) {
    request(Op::getChargingItem, delegate, {});
}

void VQAPI::checkChargingItemSelection(VQAPIDelegate* delegate, int id) {
    request(Op::checkChargingItemSelection, delegate, {std::to_string(id)});
}

// All three strings are handed on unchanged and in this order.
void VQAPI::onChargingSelection(VQAPIDelegate* delegate, const std::string& receipt, const std::string& data,
                                const std::string& signature) {
    request(Op::onChargingSelection, delegate, {receipt, data, signature});
}

void VQAPI::getChargingItemConfirm(VQAPIDelegate* delegate) {
    request(Op::getChargingItemConfirm, delegate, {});
}

void VQAPI::onPalvaneMAU(VQAPIDelegate* delegate, const std::string& id, const std::string& type) {
    request(Op::onPalvaneMAU, delegate, {id, type});
}

void VQAPI::getMaintenance(VQAPIDelegate* delegate) {
    request(Op::getMaintenance, delegate, {});
}

// The caller supplies the key; it is not read from the settings as the header's key is.
void VQAPI::getEntranceLimit(VQAPIDelegate* delegate, const std::string& key) {
    request(Op::getEntranceLimit, delegate, {key});
}

void VQAPI::registPushKey(VQAPIDelegate* delegate, const std::string& pushkey) {
    request(Op::registPushKey, delegate, {pushkey});
}

void VQAPI::checkLoveTime(VQAPIDelegate* delegate) {
    request(Op::checkLoveTime, delegate, {});
}

void VQAPI::getLoveTimeList(VQAPIDelegate* delegate) {
    request(Op::getLoveTimeList, delegate, {});
}

void VQAPI::onLoveTimeEntry(VQAPIDelegate* delegate) {
    request(Op::onLoveTimeEntry, delegate, {});
}

void VQAPI::getLoveTimeEntry(VQAPIDelegate* delegate) {
    request(Op::getLoveTimeEntry, delegate, {});
}

void VQAPI::onLoveGameInvite(VQAPIDelegate* delegate, int tolid) {
    request(Op::onLoveGameInvite, delegate, {std::to_string(tolid)});
}

// Differs from `onLoveGameInvite` only in the operation, and so in the endpoint that is used.
void VQAPI::onLoveGameInviteCPU(VQAPIDelegate* delegate, int tolid) {
    request(Op::onLoveGameInviteCPU, delegate, {std::to_string(tolid)});
}

void VQAPI::onLoveGameReply(VQAPIDelegate* delegate, const std::string& lovekey, int res) {
    request(Op::onLoveGameReply, delegate, {lovekey, std::to_string(res)});
}

void VQAPI::getLovePropose(VQAPIDelegate* delegate) {
    request(Op::getLovePropose, delegate, {});
}

void VQAPI::getLoveProposeAnswer(VQAPIDelegate* delegate) {
    request(Op::getLoveProposeAnswer, delegate, {});
}

// Three integers that are easy to mix up: frlid 5, proposeid 2 and answerid 9 become "5", "2",
// "9".
void VQAPI::onLovePropose(VQAPIDelegate* delegate, int frlid, int proposeid, int answerid) {
    request(Op::onLovePropose, delegate, {std::to_string(frlid), std::to_string(proposeid), std::to_string(answerid)});
}

void VQAPI::getLovePartner(VQAPIDelegate* delegate) {
    request(Op::getLovePartner, delegate, {});
}

void VQAPI::onLoveTimePush(VQAPIDelegate* delegate, int tolid) {
    request(Op::onLoveTimePush, delegate, {std::to_string(tolid)});
}

void VQAPI::getLoveProposeHistory(VQAPIDelegate* delegate) {
    request(Op::getLoveProposeHistory, delegate, {});
}

void VQAPI::onLoveProposePost(VQAPIDelegate* delegate, const std::string& words) {
    request(Op::onLoveProposePost, delegate, {words});
}

// The values go in the opposite order to the parameters: `res` first, as text, then `words`.
void VQAPI::onLoveProposeAnswerPost(VQAPIDelegate* delegate, const std::string& words, int res) {
    request(Op::onLoveProposeAnswerPost, delegate, {std::to_string(res), words});
}
