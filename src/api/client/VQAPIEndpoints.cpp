/*
 * Holds the game server's requests in one constant table, and turns a row of it into the text that
 * goes out and the outcome that comes back. On the way out, an operation leads to its row, the
 * caller's values are joined to that row's keys to make the body, and the header lines are built
 * separately. On the way back, the HTTP status and the body are judged by the same row's step and
 * retry policy. Nothing here sends anything or keeps state between calls. The two parameter store
 * rows have no keys and a null callback, since their delegate callbacks take other arguments than
 * the table's member pointer allows.
 */
#include "api/client/VQAPIEndpoints.h"

#include <algorithm>

#include <fmt/format.h>

#include "api/client/VQAPIError.h"
#include "api/records/JsonReader.h"

namespace {

using Op = VQAPIOperation;
using Step = VQAnswerStep;
using Retry = VQRetry;
using D = VQAPIDelegate;

// clang-format off
constexpr VQEndpoint kEndpoints[] = {
    {Op::regist, "/regist.api", {"nickname", "sex"}, 100100, &D::registCompleted},
    {Op::login, "/login.api", {"key"}, 100200, &D::loginCompleted},
    {Op::getStatus, "/getStatus.api", {}, 100400, &D::getStatusCompleted, Step::StatusFill},
    {Op::onStartSelection, "/onStartSelection.api", {"sex", "car"}, 100301, &D::onStartSelectionCompleted},
    {Op::onRoulette, "/onRoulette.api", {}, 100500, &D::onRouletteCompleted},
    {Op::onRouletteRemain, "/onRouletteRemain.api", {}, 100501, &D::onRouletteRemainCompleted},
    {Op::onAction, "/onAction.api", {}, 100600, &D::onActionCompleted},
    {Op::onEventSelection, "/onEventSelection.api", {"id"}, 100701, &D::onEventSelectionCompleted},
    {Op::onKiroSelection, "/onKiroSelection.api", {"jobids"}, 100801, &D::onKiroSelectionCompleted},
    {Op::onPropertyShopSelection, "/onPropertyShopSelection.api", {"id"}, 100901, &D::onPropertyShopSelectionCompleted},
    {Op::getProperty, "/getProperty.api", {}, 101100, &D::getPropertyCompleted},
    {Op::getPropertyStock, "/getPropertyStock.api", {}, 101101, &D::getPropertyStockCompleted},
    {Op::getPropertyHouse, "/getPropertyHouse.api", {}, 101102, &D::getPropertyHouseCompleted},
    {Op::getPropertyOther, "/getPropertyOther.api", {}, 101103, &D::getPropertyOtherCompleted},
    {Op::getPropertyBook, "/getPropertyBook.api", {}, 101104, &D::getPropertyBookCompleted},
    {Op::getTelop, "/getTelop.api", {}, 101300, &D::getTelopCompleted, Step::Json, kFormText, false, Retry::Drop},
    {Op::getTopics, "/getTopicsInfo.api", {}, 101700, &D::getTopicsCompleted},
    {Op::getPresent, "/getPresent.api", {"userid"}, 101800, &D::getPresentCompleted},
    {Op::onPresentReceive, "/onPresentReceive.api", {"id"}, 101801, &D::onPresentReceiveCompleted},
    {Op::getMainMapMasuData, "/getMasu.api", {}, 101400, &D::getMainMapMasuDataCompleted},
    {Op::onJob, "/onJob.api", {}, 101500, &D::onJobCompleted},
    {Op::onJobSelection, "/onJobSelection.api", {"id"}, 101501, &D::onJobSelectionCompleted},
    {Op::onJobEnd, "/onJobEnd.api", {"jobkey", "result"}, 101502, &D::onJobEndCompleted},
    {Op::onTweet, "/onTweet.api", {"tweet"}, 101600, &D::onTweetCompleted},
    {Op::onEventPost, "/onEventPost.api", {"description", "mtype", "ptype", "rare"}, 101900, &D::onEventPostCompleted, Step::Json, kPercentEncoded},
    {Op::getItem, "/getItem.api", {}, 200100, &D::getItemCompleted, Step::ItemBoxFill},
    {Op::getItemTutorial, "/getItemTutorial.api", {}, 200101, &D::getItemTutorialCompleted, Step::ItemBoxFill},
    {Op::onItemCompose, "/onItemCompose.api", {"id", "materialids"}, 200200, &D::onItemComposeCompleted},
    {Op::onItemComposeTutorial, "/onItemComposeTutorial.api", {}, 200201, &D::onItemComposeTutorialCompleted},
    {Op::onItemSale, "/onItemSale.api", {"id"}, 200202, &D::onItemSaleCompleted},
    {Op::onItemUse, "/onItemUse.api", {"id"}, 200203, &D::onItemUseCompleted},
    {Op::getExchangeItem, "/getExchangeItem.api", {}, 200300, &D::getExchangeItemCompleted},
    {Op::onExchangeItemSelection, "/onExchangeItemSelection.api", {"id"}, 200301, &D::onExchangeItemSelectionCompleted},
    {Op::getFriend, "/getFriendOnMap.api", {}, 200400, &D::getFriendCompleted},
    {Op::getFriendApplyed, "/getFriendApplyed.api", {}, 200401, &D::getFriendApplyedCompleted},
    {Op::onFriendDissolve, "/onFriendDissolve.api", {"id"}, 200500, &D::onFriendDissolveCompleted},
    {Op::onFriendSearch, "/onFriendSearch.api", {"icode"}, 200501, &D::onFriendSearchCompleted},
    {Op::onFriendApply, "/onFriendApply.api", {"id"}, 200502, &D::onFriendApplyCompleted},
    {Op::onFriendApprove, "/onFriendApprove.api", {"id"}, 200503, &D::onFriendApproveCompleted},
    {Op::onFriendReject, "/onFriendReject.api", {"id"}, 200504, &D::onFriendRejectCompleted},
    {Op::onOtherRename, "/onOtherRename.api", {"nickname"}, 200505, &D::onOtherRenameCompleted},
    {Op::getRoomItem, "/getRoomItem.api", {}, 200600, &D::getRoomItemCompleted, Step::RoomFill},
    {Op::onAvatarCostumeSelection, "/onAvatarCostumeSelection.api", {"cid", "fid"}, 200601, &D::onAvatarCostumeSelectionCompleted},
    {Op::getTrophy, "/getTrophy.api", {}, 200700, &D::getTrophyCompleted},
    {Op::getTrophyBook, "/getTrophyBook.api", {}, 200701, &D::getTrophyBookCompleted},
    {Op::getRanking, "/getRanking.api", {}, 200800, &D::getRankingCompleted},
    {Op::getContactInfo, "/getContactInfo.api", {}, 200900, &D::getContactInfoCompleted},
    {Op::onAvatarTakeoverReady, "/onAvatarTakeoverReady.api", {}, 201000, &D::onAvatarTakeoverReadyCompleted},
    {Op::checkAvatarTakeover, "/chkAvatarTakeover.api", {"icode", "tcode"}, 201001, &D::checkAvatarTakeoverCompleted},
    {Op::onAvatarTakeover, "/onAvatarTakeover.api", {"icode", "tcode"}, 201002, &D::onAvatarTakeoverCompleted},
    {Op::onGacha, "/onGacha.api", {}, 201100, &D::onGachaCompleted},
    {Op::onGachaPack, "/onGachaPack.api", {}, 201101, &D::onGachaPackCompleted},
    {Op::onGachaPremium, "/onGachaPremium.api", {}, 201102, &D::onGachaPremiumCompleted},
    {Op::onGachaPremiumPack, "/onGachaPremiumPack.api", {}, 201103, &D::onGachaPremiumPackCompleted},
    {Op::onGachaPremiumTutorial, "/onGachaPremiumTutorial.api", {}, 201104, &D::onGachaPremiumTutorialCompleted},
    {Op::checkCampaignEnable, "/chkCampaignEnable.api", {}, 201200, &D::checkCampaignEnableCompleted},
    {Op::onCampaignCodeInput, "/onCampaignCodeInput.api", {"ccode"}, 201201, &D::onCampaignCodeInputCompleted},
    {Op::getChargingItem, "/getChargingItem.api", {}, 300200, &D::getChargingItemCompleted},
    {Op::checkChargingItemSelection, "/chkChargingItemSelection.api", {"id"}, 300201, &D::checkChargingItemSelectionCompleted},
    {Op::onChargingSelection, "/onChargingSelection.api", {"receipt", "data", "signature"}, 300300, &D::onChargingSelectionCompleted, Step::Json, kPercentEncoded},
    {Op::getChargingItemConfirm, "/getChargingItemConfirm.api", {}, 300400, &D::getChargingItemConfirmCompleted},
    {Op::setParamStore, "/set", {}, 500100, nullptr, Step::ParamWrite, kFormText, false, Retry::Report},
    {Op::getParamStore, "/get", {}, 500200, nullptr, Step::ParamRead, kFormText, false, Retry::Report},
    {Op::onPalvaneMAU, "/rwqel.onCount.api", {"rwqelid", "type"}, 600100, &D::onPalvaneMAUCompleted, Step::Unparsed, kPercentEncoded, true, Retry::Report},
    {Op::getMaintenance, "/getMaintenance.api", {}, 900100, &D::getMaintenanceCompleted},
    {Op::getEntranceLimit, "/getEntranceLimit.api", {"key"}, 900200, &D::getEntranceLimitCompleted, Step::Json, kPercentEncoded},
    {Op::registPushKey, "/registPushKey.api", {"pushkey"}, 901000, &D::registPushKeyCompleted, Step::Json, kPercentEncoded, true, Retry::Report},
    {Op::checkLoveTime, "/chkLoveTime.api", {}, 700100, &D::checkLoveTimeCompleted},
    {Op::getLoveTimeList, "/getLoveTimeList.api", {}, 700101, &D::getLoveTimeListCompleted},
    {Op::onLoveTimeEntry, "/onLoveTimeEntry.api", {}, 700102, &D::onLoveTimeEntryCompleted},
    {Op::getLoveTimeEntry, "/getLoveTimeEntry.api", {}, 700103, &D::getLoveTimeEntryCompleted},
    {Op::onLoveGameInvite, "/onLoveGameInvite.api", {"tolid"}, 700200, &D::onLoveGameInviteCompleted},
    {Op::onLoveGameInviteCPU, "/onLoveGameInviteCPU.api", {"tolid"}, 700201, &D::onLoveGameInviteCPUCompleted},
    {Op::onLoveGameReply, "/onLoveGameReply.api", {"lovekey", "res"}, 700202, &D::onLoveGameReplyCompleted},
    {Op::getLovePropose, "/getLovePropose.api", {}, 700300, &D::getLoveProposeCompleted},
    {Op::getLoveProposeAnswer, "/getLoveProposeAnswer.api", {}, 700301, &D::getLoveProposeAnswerCompleted},
    {Op::onLovePropose, "/onLovePropose.api", {"frlid", "proposeid", "answerid"}, 700302, &D::onLoveProposeCompleted},
    {Op::getLovePartner, "/getLovePartner.api", {}, 700400, &D::getLovePartnerCompleted},
    {Op::onLoveTimePush, "/onLoveTimePush.api", {"tolid"}, 700401, &D::onLoveTimePushCompleted},
    {Op::getLoveProposeHistory, "/getLoveProposeHistory.api", {}, 700500, &D::getLoveProposeHistoryCompleted},
    {Op::onLoveProposePost, "/onLoveProposePost.api", {"words"}, 700501, &D::onLoveProposePostCompleted},
    {Op::onLoveProposeAnswerPost, "/onLoveProposeAnswerPost.api", {"res", "words"}, 700502, &D::onLoveProposeAnswerPostCompleted},
};
// clang-format on

bool isUnreserved(unsigned char byte) {
    // These are the unreserved characters of RFC 3986, which mean the same in a URL escaped or
    // not. The ranges are spelled out so that the answer does not depend on the locale, as
    // isalnum's would.
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

// Picks out the bytes that would be misread inside a form body: '&' ends a pair, '=' ends a key,
// '+' is decoded as a space and '%' starts an escape. Control bytes are included too. Spaces and
// the bytes of UTF-8 text from 0x80 up are not, so they go out as they are.
bool changesTheForm(unsigned char byte) {
    return byte == '%' || byte == '&' || byte == '+' || byte == '=' || byte < 0x20 || byte == 0x7f;
}

// Shared loop of both encodings; the predicate alone decides which bytes become "%XX". It works
// byte by byte, so a multibyte UTF-8 character that is escaped becomes several escapes, one for
// each byte.
template <class Escape>
std::string escaped(std::string_view value, Escape escape) {
    std::string out;
    // Enough for a value without escapes; each escape adds two more characters, and the string
    // then grows by itself.
    out.reserve(value.size());
    for (const char c : value) {
        // Plain char may be signed, which would make bytes from 0x80 up negative and break both
        // the range tests and the two-digit hex. Byte 0xE3 has to come out as "%E3".
        const auto byte = static_cast<unsigned char>(c);
        if (escape(byte)) {
            out += fmt::format("%{:02X}", byte);
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

// Unused key slots are null, so counting the others gives the number of form fields: 2 for
// onJobEnd, 0 for getStatus. The filled slots must come first without gaps, because buildBody
// reads the keys from index 0 up to this count.
std::size_t VQEndpoint::keyCount() const {
    return static_cast<std::size_t>(std::count_if(keys.begin(), keys.end(), [](const char* key) { return key; }));
}

// The span views the static table itself, so it stays valid for the whole run and nothing is
// copied.
std::span<const VQEndpoint> allEndpoints() {
    return kEndpoints;
}

// The operation's numeric value is used directly as the row index, with no search and no range
// check. The rows must therefore stand in the order of the enumerators: regist is the first row,
// so its value must be 0. An operation added or moved in only one of the two places would send
// requests to another endpoint.
const VQEndpoint& endpointOf(VQAPIOperation operation) {
    return kEndpoints[static_cast<std::size_t>(operation)];
}

std::string percentEncode(std::string_view value) {
    return escaped(value, [](unsigned char byte) { return !isUnreserved(byte); });
}

std::string escapeFormText(std::string_view value) {
    return escaped(value, changesTheForm);
}

// Values are matched to keys by position in the table row, not by name. The order can differ from
// the request method's parameters: onLoveProposeAnswerPost takes words before res, but its row
// lists res first. For onJobEnd, the values "abc" and "1" give "jobkey=abc&result=1".
std::string buildBody(const VQEndpoint& endpoint, const std::vector<std::string>& values) {
    std::string body;
    // The shorter list wins: surplus values are ignored, and keys without a value are left out. An
    // empty value still sends its key, as in "nickname=".
    const std::size_t count = std::min(endpoint.keyCount(), values.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) body += '&';
        body += endpoint.keys[i];
        body += '=';
        // The row chooses how much is escaped. The value "a b&c" becomes "a%20b%26c" when percent
        // encoded and "a b%26c" as form text. The keys are written as they stand in the table.
        body += endpoint.encoding == kPercentEncoded ? percentEncode(values[i]) : escapeFormText(values[i]);
    }
    return body;
}

void addHeader(std::vector<std::string>& lines, std::string_view name, std::string_view value) {
    // A line break inside a value would end the header line and start another, so such a value
    // drops the whole line instead of being trimmed. The explicit length 3 keeps the NUL in the
    // search set; without it the literal would end before that byte.
    if (value.empty() || value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return;
    lines.push_back(fmt::format("{}: {}", name, value));
}

// The first line is always present. The other three appear only when addHeader accepts their
// values, so a player without a login key sends no "x-key" line at all.
std::vector<std::string> standardHeaders(std::string_view loginKey, std::string_view device, std::string_view os) {
    std::vector<std::string> lines{"User-Agent: vadoro-zeva-zevevev-1.1.0"};
    addHeader(lines, "x-key", loginKey);
    addHeader(lines, "x-device", device);
    addHeader(lines, "x-os", os);
    return lines;
}

// Leads to one of four outcomes: silent, an error, a parsed object, or neither object nor error
// when an Unparsed row gets status 200.
VQAnswerOutcome readAnswer(const VQEndpoint& endpoint, int status, std::string_view body) {
    VQAnswerOutcome outcome;
    // Status -1 stands for a request that got no HTTP status. This test has to come before the
    // next one, which would also match -1 and turn a lost connection into an error. Rows with
    // Retry::Report do fall through to it, and their error carries status -1.
    if (status == -1 && endpoint.retry != VQRetry::Report) {
        outcome.silent = true;
    } else if (status != 200) {
        // Only 200 counts as success, so other 2xx answers end up here as well.
        outcome.errorStatus = status;
        outcome.errorReason = VQAPIError::kReasonStatus;
    } else if (endpoint.step != VQAnswerStep::Unparsed) {
        outcome.result = parseAnswerObject(body);
        if (!outcome.result) {
            // The HTTP exchange itself succeeded, so the status stays 200 and the reason alone
            // tells an unreadable body from a failed status.
            outcome.errorStatus = 200;
            outcome.errorReason = VQAPIError::kReasonBody;
        }
    }
    return outcome;
}
