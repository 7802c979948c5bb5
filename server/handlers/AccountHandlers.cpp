// The account beyond one device and one name: take-over codes, renaming, the contact address and campaigns.

#include "server/core/Registry.h"
#include "server/handlers/Players.h"

namespace mirufo::server {

namespace {

constexpr auto kWrongCode = "IDかコードが正しくありません。";
constexpr auto kContactAddress = "support@example.invalid";
constexpr auto kContactSubject = "【ミルフォ】お問い合わせ";

/// The account that an invite code and a take-over code name together, or null.
Account* takeoverAccount(Call& call) {
    const auto icode = call.text("icode");
    const auto tcode = call.text("tcode");
    if (!icode || !tcode) return nullptr;
    auto* account = call.state().accountByInviteCode(players::normalisedCode(*icode));
    return account && players::takeoverCodeMatches(*account, *tcode) ? account : nullptr;
}

Reply checkTakeover(Call& call) {
    if (!call.text("icode") || !call.text("tcode")) return Reply::badRequest();
    const auto* account = takeoverAccount(call);
    if (!account) return Reply::ng(kWrongCode);
    return Reply::ok(players::statusJson(*account));
}

Reply takeover(Call& call) {
    if (!call.text("icode") || !call.text("tcode")) return Reply::badRequest();
    auto* account = takeoverAccount(call);
    if (!account) return Reply::ng(kWrongCode);
    // The account moves: the old device's key stops working, and the code works once.
    account->takeoverDigest.clear();
    return Reply::ok({{"key", players::issueLoginKey(call.world(), *account)}});
}

Reply rename(Call& call) {
    const auto nickname = call.text("nickname");
    if (!nickname) return Reply::badRequest();
    if (!players::validNickname(*nickname)) return Reply::ng("nickname");
    call.account().avatar.nickname = std::string(*nickname);
    call.world().changed();
    return Reply::ok();
}

}  // namespace

void registerAccountHandlers(Registry& registry) {
    registry.api("/onAvatarTakeoverReady.api", Access::account, [](Call& call) {
        return Reply::ok({{"tcode", players::issueTakeoverCode(call.world(), call.account())}});
    });
    registry.api("/chkAvatarTakeover.api", Access::open, checkTakeover);
    registry.api("/onAvatarTakeover.api", Access::open, takeover);
    registry.api("/onOtherRename.api", Access::account, rename);
    registry.api("/getContactInfo.api", Access::account, [](Call&) {
        return Reply::ok({{"toaddress", kContactAddress}, {"subject", kContactSubject}, {"body", ""}});
    });
    // No campaign runs on the local server, so the options show no code button.
    registry.api("/chkCampaignEnable.api", Access::account, [](Call&) { return Reply::ok({{"campaign", 0}}); });
}

}  // namespace mirufo::server
