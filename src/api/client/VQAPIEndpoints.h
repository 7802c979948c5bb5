#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <picojson.h>

#include "api/client/VQAPIDelegate.h"

/// Every request of the game server, in the order of the callbacks of `VQAPIDelegate`.
enum class VQAPIOperation {
    regist,
    login,
    getStatus,
    onStartSelection,
    onRoulette,
    onRouletteRemain,
    onAction,
    onEventSelection,
    onKiroSelection,
    onPropertyShopSelection,
    getProperty,
    getPropertyStock,
    getPropertyHouse,
    getPropertyOther,
    getPropertyBook,
    getTelop,
    getTopics,
    getPresent,
    onPresentReceive,
    getMainMapMasuData,
    onJob,
    onJobSelection,
    onJobEnd,
    onTweet,
    onEventPost,
    getItem,
    getItemTutorial,
    onItemCompose,
    onItemComposeTutorial,
    onItemSale,
    onItemUse,
    getExchangeItem,
    onExchangeItemSelection,
    getFriend,
    getFriendApplyed,
    onFriendDissolve,
    onFriendSearch,
    onFriendApply,
    onFriendApprove,
    onFriendReject,
    onOtherRename,
    getRoomItem,
    onAvatarCostumeSelection,
    getTrophy,
    getTrophyBook,
    getRanking,
    getContactInfo,
    onAvatarTakeoverReady,
    checkAvatarTakeover,
    onAvatarTakeover,
    onGacha,
    onGachaPack,
    onGachaPremium,
    onGachaPremiumPack,
    onGachaPremiumTutorial,
    checkCampaignEnable,
    onCampaignCodeInput,
    getChargingItem,
    checkChargingItemSelection,
    onChargingSelection,
    getChargingItemConfirm,
    setParamStore,
    getParamStore,
    onPalvaneMAU,
    getMaintenance,
    getEntranceLimit,
    registPushKey,
    checkLoveTime,
    getLoveTimeList,
    onLoveTimeEntry,
    getLoveTimeEntry,
    onLoveGameInvite,
    onLoveGameInviteCPU,
    onLoveGameReply,
    getLovePropose,
    getLoveProposeAnswer,
    onLovePropose,
    getLovePartner,
    onLoveTimePush,
    getLoveProposeHistory,
    onLoveProposePost,
    onLoveProposeAnswerPost
};

/// What a request does when the connection fails and no HTTP status comes back.
enum class VQRetry {
    /// Opens the retry dialog, which sends the same request again; nobody is called back meanwhile.
    Dialog,
    /// Forgets the request: the news ticker asks again at its next poll anyway.
    Drop,
    /// Calls back with an error of status -1.
    Report,
};

/// What the answer of a request goes through before its callback.
enum class VQAnswerStep {
    /// Parsed as JSON and handed on.
    Json,
    /// As Json, and first fills the account and the life and shows them on the board.
    StatusFill,
    /// As Json, and first replaces the item box.
    ItemBoxFill,
    /// As Json, and first replaces the dressing room's lists.
    RoomFill,
    /// Never parsed: status 200 is success whatever the body says.
    Unparsed,
    /// The parameter server's answers: raw text, with callbacks of their own.
    ParamWrite,
    ParamRead,
};

/// How the text values of a request's body are written.
enum VQBodyEncoding {
    /// As the player or the server gave them, but for the few bytes that would change the form itself.
    kFormText,
    /// Everything but letters, digits and "-._~" percent-encoded.
    kPercentEncoded,
};

/// One row of the request table.
struct VQEndpoint {
    using Completion = void (VQAPIDelegate::*)(picojson::object*, VQAPIError*);

    VQAPIOperation operation;
    const char* path;
    /// The keys of the body in order; a request without keys sends no body.
    std::array<const char*, 4> keys;
    int errorCode;
    /// Null for the two parameter-store requests, whose callbacks differ.
    Completion completion;
    VQAnswerStep step = VQAnswerStep::Json;
    VQBodyEncoding encoding = kFormText;
    /// Counted requests keep the busy overlay up until they are answered.
    bool counted = true;
    VQRetry retry = VQRetry::Dialog;

    std::size_t keyCount() const;
    /// The parameter store lives on a server of its own.
    bool onParamServer() const { return step == VQAnswerStep::ParamWrite || step == VQAnswerStep::ParamRead; }
};

/// The whole table, one row per operation, in the operation's order.
std::span<const VQEndpoint> allEndpoints();
const VQEndpoint& endpointOf(VQAPIOperation operation);

/// Percent-encodes every byte but the letters, the digits and "-", ".", "_", "~": "a b~" gives "a%20b~".
std::string percentEncode(std::string_view value);
/// Percent-encodes only what would change a form: "%", "&", "+", "=" and the control bytes. Typed text keeps its
/// spaces and Japanese as it is, and a nickname such as "x&res=1" stays one value.
std::string escapeFormText(std::string_view value);
/// The body of a request: each key, "=" and its value, joined by "&"; empty for a request without keys.
std::string buildBody(const VQEndpoint& endpoint, const std::vector<std::string>& values);

/// Appends the header line "name: value", unless the value is empty or holds a byte (CR, LF, NUL) that would end
/// the line early and let the rest pass for headers of its own.
void addHeader(std::vector<std::string>& lines, std::string_view name, std::string_view value);
/// The header lines of every request: "User-Agent" always, "x-key", "x-device" and "x-os" when they have a value.
std::vector<std::string> standardHeaders(std::string_view loginKey, std::string_view device, std::string_view os);

/// What an answer comes to before anybody is called back.
struct VQAnswerOutcome {
    /// Nobody is called: the retry dialog takes over, or the answer is dropped.
    bool silent = false;
    std::optional<picojson::object> result;
    /// Set when the request failed: the error's status and reason.
    std::optional<int> errorStatus;
    int errorReason = 0;
};

/// Reads the answer of a JSON request (every step but the parameter store's) as its row says.
VQAnswerOutcome readAnswer(const VQEndpoint& endpoint, int status, std::string_view body);
