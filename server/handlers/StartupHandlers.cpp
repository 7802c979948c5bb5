// The start-up road: maintenance and the entrance limit, registration, login, the status, a new life, the push key.

#include "server/core/Registry.h"
#include "server/core/Text.h"
#include "server/handlers/Players.h"

namespace mirufo::server {

namespace {

constexpr auto kUnknownKey = "ログイン情報が見つかりません。";
constexpr auto kLifeUnderway = "人生の途中です。";
constexpr auto kBadChoice = "選びなおしてください。";
// The login bonus of the total login days comes every this many days.
constexpr int kTotalBonusEvery = 10;
constexpr int kCarColours = 6;
// Push services hand out keys of a few hundred printable characters; this leaves room for any of them.
constexpr std::size_t kPushKeyBytes = 4096;

/// "NG" lets the player in; "OK" keeps them out with the notice.
Reply notice(const Notice& notice) {
    if (!notice.on) return Reply::ng();
    return Reply::ok({{"date", notice.date}, {"description", notice.description}, {"url", notice.url}});
}

Reply regist(Call& call) {
    const auto nickname = call.text("nickname");
    const auto sex = call.text("sex");
    if (!nickname || !sex) return Reply::badRequest();
    // The game shows its own words for this one error.
    if (!players::validNickname(*nickname)) return Reply::ng("nickname");
    if (*sex != "m" && *sex != "f") return Reply::ng(kBadChoice);
    auto& account = players::addAccount(call.world(), std::string(*nickname));
    return Reply::ok({{"key", players::issueLoginKey(call.world(), account)}});
}

/// Counts the login days: a day after the last login continues the series, a later one starts it again.
void countLoginDay(World& world, Account& account) {
    const auto today = world.day();
    if (account.lastLoginDay == today) return;
    account.serialLoginDays = account.lastLoginDay == today - 1 ? account.serialLoginDays + 1 : 1;
    account.totalLoginDays += 1;
    account.lastLoginDay = today;
    world.changed();
}

Reply login(Call& call) {
    const auto key = call.text("key");
    if (!key) return Reply::badRequest();
    auto& account = call.account();
    // The key of the body is the one to log in with; it must be the caller's own.
    if (call.state().accountByKey(*key) != &account) return Reply::ng(kUnknownKey);
    countLoginDay(call.world(), account);
    if (account.life.relogin) {
        account.life.relogin = 0;
        account.life.reloginmessage.clear();
        call.world().changed();
    }
    const int total = account.totalLoginDays;
    return Reply::ok({
        {"seriallogindays", account.serialLoginDays},
        {"totallogindays", total},
        {"nexttotalloginbonusdays", (total / kTotalBonusEvery + 1) * kTotalBonusEvery},
        {"serialloginbonus", json::Array{}},
        {"totalloginbonus", json::Array{}},
        {"event", json::Array{}},
    });
}

Reply onStartSelection(Call& call) {
    const auto sex = call.text("sex");
    const auto car = call.text("car");
    if (!sex || !car) return Reply::badRequest();
    const auto colour = call.integer("car");
    if (*sex != "m" && *sex != "f") return Reply::ng(kBadChoice);
    if (!colour || *colour < 1 || *colour > kCarColours) return Reply::ng(kBadChoice);
    auto& account = call.account();
    // The answer to a first choice may have been lost, so choosing again before the first spin is allowed.
    if (account.life.phase == LifePhase::playing && account.life.turns > 0) return Reply::ng(kLifeUnderway);
    players::startLife(call.world(), account, std::string(*sex), *colour);
    return Reply::ok();
}

Reply registPushKey(Call& call) {
    const auto key = call.text("pushkey");
    if (!key) return Reply::badRequest();
    // The game ignores the answer, so a key no push service would have given is refused without words.
    if (key->size() > kPushKeyBytes || !text::characterCount(*key) || text::hasControl(*key)) return Reply::ng();
    auto& avatar = call.account().avatar;
    if (avatar.pushkey != *key) {
        avatar.pushkey = std::string(*key);
        call.world().changed();
    }
    return Reply::ok();
}

}  // namespace

void registerStartupHandlers(Registry& registry) {
    registry.api("/getMaintenance.api", Access::open, [](Call& call) { return notice(call.state().maintenance); });
    registry.api("/getEntranceLimit.api", Access::open, [](Call& call) { return notice(call.state().entranceLimit); });
    registry.api("/regist.api", Access::open, regist);
    registry.api("/login.api", Access::account, login);
    registry.api("/getStatus.api", Access::account,
                 [](Call& call) { return Reply::ok(players::statusJson(call.account())); });
    registry.api("/onStartSelection.api", Access::account, onStartSelection);
    registry.api("/registPushKey.api", Access::account, registPushKey);
}

}  // namespace mirufo::server
