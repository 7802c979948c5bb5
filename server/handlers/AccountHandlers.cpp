// The account beyond one device and one name: take-over codes, renaming, the contact address and campaigns.

#include <cstdint>
#include <map>
#include <memory>

#include "server/core/Registry.h"
#include "server/core/Secrets.h"
#include "server/handlers/Players.h"

namespace mirufo::server {

namespace {

constexpr auto kWrongCode = "IDかコードが正しくありません。";
constexpr auto kTooManyGuesses = "コードの誤りが続いたため、しばらく受け付けられません。時間をおいてお試しください。";
constexpr auto kContactAddress = "support@example.invalid";
constexpr auto kContactSubject = "【ミルフォ】お問い合わせ";

// A take-over code is one of some 10^12: at ten guesses each ten minutes, finding one takes a million years, and an
// owner who mistypes a few times is not held up.
constexpr int kGuesses = 10;
constexpr std::int64_t kGuessWait = 10 * 60 * 1000;

/// How often each account's take-over code has been guessed at lately. A guess counts when it comes, before its
/// slow check, so that guesses sent all at once are held to the same number. Kept in memory only, with the rules.
class Guesses {
public:
    /// Counts one more guess at the account's code; false when its guesses are used up until the wait has passed.
    bool take(int accountId, std::int64_t now) {
        auto& count = m_accounts[accountId];
        if (now < count.refusedUntil) return false;
        // Guesses older than the wait are forgotten, and so is a wait that has passed.
        if (count.refusedUntil != 0 || now - count.since >= kGuessWait) count = {.since = now};
        if (++count.guesses >= kGuesses) count.refusedUntil = now + kGuessWait;
        return true;
    }

    /// The right code came: the account's guesses start again from none.
    void forget(int accountId) { m_accounts.erase(accountId); }

private:
    struct Count {
        int guesses = 0;
        std::int64_t since = 0;
        std::int64_t refusedUntil = 0;
    };
    std::map<int, Count> m_accounts;
};

/// What a take-over request does with the account once its code has proved right.
using Proven = std::function<Reply(Call&, Account&)>;

/// Checks the invite code and take-over code of a request. The code's slow hash is checked away from other calls;
/// meanwhile the account may be given a new code or be taken over, and then the code it was checked against no
/// longer counts.
Reply proveCode(Call& call, const std::shared_ptr<Guesses>& guesses, Proven proven) {
    const auto icode = call.text("icode");
    const auto tcode = call.text("tcode");
    if (!icode || !tcode) return Reply::badRequest();
    const auto* account = call.state().accountByInviteCode(players::normalisedCode(*icode));
    if (!account) return Reply::ng(kWrongCode);
    if (!guesses->take(account->id, call.world().milliseconds())) return Reply::ng(kTooManyGuesses);
    return Reply::after([guesses, proven = std::move(proven), id = account->id, hash = account->takeoverDigest,
                         code = std::string(*tcode)]() -> Finish {
        const bool right = players::takeoverCodeMatches(hash, code);
        return [guesses, proven, id, hash, right](Call& then) {
            auto* checked = then.state().account(id);
            if (!right || !checked || checked->takeoverDigest != hash) return Reply::ng(kWrongCode);
            guesses->forget(id);
            return proven(then, *checked);
        };
    });
}

Reply newTakeoverCode(Call& call) {
    auto code = players::drawTakeoverCode(call.world());
    return Reply::after([code]() -> Finish {
        auto hash = secrets::hashCode(code);
        return [code, hash](Call& then) {
            // Of two codes asked for at once, the one answered last is the one kept.
            then.account().takeoverDigest = hash;
            then.world().changed();
            return Reply::ok({{"tcode", code}});
        };
    });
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
    const auto guesses = std::make_shared<Guesses>();
    registry.api("/onAvatarTakeoverReady.api", Access::account, newTakeoverCode);
    registry.api("/chkAvatarTakeover.api", Access::open, [guesses](Call& call) {
        return proveCode(call, guesses,
                         [](Call&, Account& account) { return Reply::ok(players::statusJson(account)); });
    });
    registry.api("/onAvatarTakeover.api", Access::open, [guesses](Call& call) {
        return proveCode(call, guesses, [](Call& then, Account& account) {
            // The account moves: the old device's key stops working, and the code works once.
            account.takeoverDigest.clear();
            return Reply::ok({{"key", players::issueLoginKey(then.world(), account)}});
        });
    });
    registry.api("/onOtherRename.api", Access::account, rename);
    registry.api("/getContactInfo.api", Access::account, [](Call&) {
        return Reply::ok({{"toaddress", kContactAddress}, {"subject", kContactSubject}, {"body", ""}});
    });
    // No campaign runs on the local server, so the options show no code button.
    registry.api("/chkCampaignEnable.api", Access::account, [](Call&) { return Reply::ok({{"campaign", 0}}); });
}

}  // namespace mirufo::server
