// A turn on the board: the roulette and the move, the pay days on the way, what waits at the square where the car
// stops, the spins that come back with time, the news of the ticker and the trophies to announce.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "server/core/Registry.h"
#include "server/handlers/Board.h"
#include "server/handlers/ItemBox.h"
#include "server/handlers/Life.h"
#include "server/handlers/PropertyShop.h"

namespace mirufo::server {

namespace turn {

namespace {

constexpr auto kSection = "turn";
/// The most spins in stock, and how soon one comes back: generous, as the game is here to be shown.
constexpr int kFullStock = 10;
constexpr int kRefillSeconds = 60;
constexpr int kHighestNumber = 10;
/// The ticker keeps this many messages of the whole game.
constexpr std::size_t kNewsKept = 100;
/// Until LOVE time's own rules say otherwise, the game asks about LOVE time again on the hour.
constexpr int kHour = 3600;
/// The salary grows by a tenth with every rebirth.
constexpr double kRebirthRaise = 0.1;
constexpr int kMarriageAllowance = 1000;
constexpr int kChildAllowance = 500;

constexpr auto kNotPlaying = "人生がはじまっていません。";
constexpr auto kActionsWaiting = "先にマスのできごとを見てください。";
constexpr auto kAtTheGoal = "ゴールしています。";
constexpr auto kNewDay = "日付が変わりました。もう一度ログインしてね。";
constexpr auto kWelcome = "ミルフォへようこそ！ルーレットを回して、人生をすすめよう。";
constexpr auto kLoveTimeOpen = "LOVEタイムがはじまったよ！ロビーで素敵な出会いをさがそう。";

// ---- The player's own records --------------------------------------------------------------------------------

/// The turn's records of the player: what waits at the square, the next spin's return, the news and trophies
/// already told. What belongs to a life is dropped when a new life begins.
json::Object& section(World& world, Account& account) {
    auto* found = account.sections.find(kSection);
    if (!found || !found->objectIfAny()) {
        account.sections.set(kSection, json::Object{{"life", account.life.id}});
        found = account.sections.find(kSection);
        world.changed();
    }
    json::Object& turn = *found->objectIfAny();
    if (turn["life"].integer() != account.life.id) {
        turn.set("life", account.life.id);
        turn.erase("actions");
        turn.erase("refillat");
        world.changed();
    }
    return turn;
}

json::Array actions(World& world, Account& account) {
    return section(world, account)["actions"].array();
}

void storeActions(World& world, Account& account, json::Array list) {
    section(world, account).set("actions", std::move(list));
    world.changed();
}

// ---- Spins and time ------------------------------------------------------------------------------------------

/// The moment the next spin comes back, as the life's records keep it; none while the stock is full.
std::optional<std::int64_t> refillAt(const Account& account) {
    const auto* turn = account.sections.find(kSection);
    if (!turn || (*turn)["life"].integer() != account.life.id || !(*turn)["refillat"].isNumber()) return std::nullopt;
    return (*turn)["refillat"].integer();
}

/// Gives back the spins that time has brought, and tells the life how long the next one takes; a full stock has no
/// next one. Only what time changes is written.
void refill(World& world, Account& account) {
    Life& life = account.life;
    if (life.phase != LifePhase::playing) return;
    const std::int64_t now = world.seconds();
    const auto stored = refillAt(account);
    std::int64_t at = stored.value_or(now + kRefillSeconds);
    while (life.roulette < kFullStock && at <= now) {
        ++life.roulette;
        at += kRefillSeconds;
        world.changed();
    }
    if (life.roulette >= kFullStock) {
        if (stored) {
            section(world, account).erase("refillat");
            world.changed();
        }
        life.remain = 0;
        return;
    }
    if (stored != at) {
        section(world, account).set("refillat", at);
        world.changed();
    }
    life.remain = static_cast<int>(at - now);
}

/// A new day since the login: the next turn's end asks the player to log in again.
void noticeNewDay(World& world, Account& account) {
    if (account.lastLoginDay < 0 || account.lastLoginDay == world.day() || account.life.relogin) return;
    account.life.relogin = 1;
    account.life.reloginmessage = kNewDay;
    world.changed();
}

void passTime(World& world, Account& account) {
    refill(world, account);
    noticeNewDay(world, account);
    // The game asks about LOVE time again when this runs out, so it never runs out at once.
    if (account.life.ltremain <= 0) account.life.ltremain = static_cast<int>(kHour - world.seconds() % kHour);
}

/// Takes the spin from the stock; at 0 the spin is still played, as a refusal would only send the player back to
/// the title.
void takeSpin(World& world, Account& account) {
    Life& life = account.life;
    if (life.roulette <= 0) return;
    if (life.roulette >= kFullStock) {
        section(world, account).set("refillat", world.seconds() + kRefillSeconds);
        life.remain = kRefillSeconds;
    }
    --life.roulette;
}

// ---- The news of the ticker ----------------------------------------------------------------------------------

void postNews(World& world, const Account& from, const std::string& type, const std::string& content) {
    State& state = world.state();
    json::Object news = state.sections[kSection]["news"].object();
    json::Array list = news["list"].array();
    const std::int64_t id = news["next"].integer(1);
    list.push_back(json::Object{{"id", id}, {"from", from.id}, {"type", type}, {"content", content}});
    if (list.size() > kNewsKept) list.erase(list.begin(), list.begin() + (list.size() - kNewsKept));
    news.set("list", std::move(list));
    news.set("next", id + 1);
    json::Object shared = state.sections[kSection].object();
    shared.set("news", std::move(news));
    state.sections.set(kSection, std::move(shared));
    world.changed();
}

// ---- What waits at a square ----------------------------------------------------------------------------------

int salaryOf(const World& world, const Life& life) {
    const auto* job = world.catalogue().find("jobs", "jobs", life.jobid);
    return job ? (*job)["kyuyo"].integer32() : 0;
}

/// What waits where the car stopped, one kind an answer, in the order the player meets them.
json::Array actionsAt(World& world, Account& account, const std::string& code) {
    json::Array list;
    if (code == "S") {
        list.push_back(json::Object{{"shop", 1}});
    } else if (auto action = life::actionAt(world, account, code)) {
        list.push_back(std::move(*action));
    }
    if (code == "G") postNews(world, account, "g", account.avatar.nickname + "さんがゴールしました！");
    return list;
}

// ---- The requests --------------------------------------------------------------------------------------------

Reply onRoulette(Call& call) {
    World& world = call.world();
    Account& account = call.account();
    Life& life = account.life;
    if (life.phase != LifePhase::playing || life.masu < 0) return Reply::ng(kNotPlaying);
    if (!actions(world, account).empty()) return Reply::ng(kActionsWaiting);
    const board::Board board = board::of(call.catalogue());
    if (life.masu >= board.size() - 1) return Reply::ng(kAtTheGoal);

    const int deme = life.nextdeme > 0 ? std::min(life.nextdeme, kHighestNumber)
                                       : static_cast<int>(world.random().between(1, kHighestNumber));
    life.nextdeme = 0;
    const int from = life.masu;
    const int stop = board::stopAfter(board, from, deme);
    int payDays = 0;
    for (int square = from + 1; square <= stop; ++square) payDays += board.code(square) == "$";
    const int salary = salaryOf(world, life);
    const int raised = static_cast<int>(salary * (1 + kRebirthRaise * life.tensei));
    const int bonus = board.code(stop) == "$" ? salary / 2 : 0;
    const int marriageKyuyo = salary > 0 && life.marriage > 0 ? kMarriageAllowance : 0;
    const int childKyuyo = salary > 0 ? kChildAllowance * (life.son + life.daughter) : 0;
    const int got = payDays * (raised + marriageKyuyo + childKyuyo) + (payDays > 0 ? bonus : 0);

    takeSpin(world, account);
    life.money += got;
    life.masu = stop;
    ++life.turns;
    storeActions(world, account, actionsAt(world, account, board.code(stop)));
    world.changed();
    return Reply::ok({{"action", json::Object{{"deme", deme},
                                              {"kyuyocount", payDays},
                                              {"kyuyo", payDays > 0 ? salary : 0},
                                              {"bonus", payDays > 0 ? bonus : 0},
                                              {"vesalary", kRebirthRaise * life.tensei},
                                              {"veseason", 0.0},
                                              {"vebonus", 0.0},
                                              {"got", got},
                                              {"stopmasutype", board.code(stop)},
                                              {"movedmasucount", stop - from},
                                              {"tensei", life.tensei},
                                              {"gotkyuyo", payDays * raised},
                                              {"marriage", life.marriage},
                                              {"marriagekyuyo", marriageKyuyo},
                                              {"marriageheart", 0},
                                              {"vemarriagesalary", 0.0},
                                              {"gotmarriagekyuyo", payDays * marriageKyuyo},
                                              {"child", life.son + life.daughter},
                                              {"childkyuyo", childKyuyo},
                                              {"gotchildkyuyo", payDays * childKyuyo}}}});
}

Reply onAction(Call& call) {
    World& world = call.world();
    Account& account = call.account();
    // An open property shop stays the answer until the player leaves it; the property rules add its offers.
    if (property::shopOpen(account)) return Reply::ok();
    json::Array waiting = actions(world, account);
    const std::size_t stored = waiting.size();
    while (!waiting.empty()) {
        json::Object next = waiting.front().object();
        if (next.find("shop")) {
            waiting.erase(waiting.begin());
            storeActions(world, account, std::move(waiting));
            property::openShop(world, account);
            return Reply::ok();
        }
        // A crossroads, or an event that asks a choice, is served again until the player's answer is in.
        const life::Serve served = life::serve(world, account, next);
        if (served != life::Serve::again) waiting.erase(waiting.begin());
        if (served == life::Serve::over) continue;
        storeActions(world, account, std::move(waiting));
        return Reply::ok(next);
    }
    if (stored > 0) storeActions(world, account, std::move(waiting));
    Reply reply = Reply::ng();
    // A life that has ended goes on at the start of the next.
    if (account.life.phase != LifePhase::playing) {
        reply.body.set("nextaction", "OnStartSelection");
        return reply;
    }
    reply.body.set("nextaction", "OnRoulette");
    reply.body.set("avatar", avatarJson(account.avatar));
    reply.body.set("life", lifeJson(account.life));
    return reply;
}

Reply onRouletteRemain(Call& call) {
    const Life& life = call.account().life;
    if (life.phase != LifePhase::playing) return Reply::ng(kNotPlaying);
    // The stock is as the time has made it: the answer says so, whether a spin came back or not.
    return Reply::ok({{"action", json::Object{{"result", 1}, {"roulette", life.roulette}, {"remain", life.remain}}}});
}

Reply getTelop(Call& call) {
    World& world = call.world();
    Account& account = call.account();
    auto& turn = section(world, account);
    json::Array telop;
    if (!turn["welcomed"].integer()) {
        telop.push_back(json::Object{{"type", "o"}, {"content", kWelcome}});
        turn.set("welcomed", 1);
    }
    // LOVE time is told once each time it opens.
    const int loveTime = account.life.ltopen;
    if (loveTime && !turn["lovetimetold"].integer()) {
        telop.push_back(json::Object{{"type", "L"}, {"content", kLoveTimeOpen}});
    }
    turn.set("lovetimetold", loveTime);
    const auto& news = world.state().sections[kSection]["news"];
    std::int64_t seen = turn["newsseen"].integer();
    for (const auto& entry : news["list"].array()) {
        if (entry["id"].integer() <= seen) continue;
        seen = entry["id"].integer();
        if (entry["from"].integer() == account.id) continue;
        telop.push_back(json::Object{{"type", entry["type"].text()}, {"content", entry["content"].text()}});
    }
    turn.set("newsseen", seen);
    world.changed();
    return Reply::ok({{"telop", std::move(telop)}});
}

/// The trophies earned by now that no answer has announced yet.
Reply getTrophy(Call& call) {
    World& world = call.world();
    Account& account = call.account();
    itembox::updateTrophies(world, account);
    auto& turn = section(world, account);
    json::Array told = turn["trophiestold"].array();
    json::Array fresh;
    for (const auto& id : account.sections["items"]["trophies"].array()) {
        if (std::any_of(told.begin(), told.end(), [&](const json::Value& each) { return each == id; })) continue;
        const auto* trophy = world.catalogue().find("trophies", "trophies", id.integer());
        if (!trophy) continue;
        fresh.push_back(json::Object{{"id", id.integer()},
                                     {"name", (*trophy)["name"].text()},
                                     {"description", (*trophy)["description"].text()}});
        told.push_back(id);
    }
    if (!fresh.empty()) {
        turn.set("trophiestold", std::move(told));
        world.changed();
    }
    return Reply::ok({{"trophy", std::move(fresh)}});
}

}  // namespace

}  // namespace turn

void registerTurnHandlers(Registry& registry) {
    registry.onAccount(turn::passTime);
    registry.api("/onRoulette.api", Access::account, turn::onRoulette);
    registry.api("/onAction.api", Access::account, turn::onAction);
    registry.api("/onRouletteRemain.api", Access::account, turn::onRouletteRemain);
    registry.api("/getTelop.api", Access::account, turn::getTelop);
    registry.api("/getTrophy.api", Access::account, turn::getTrophy);
}

}  // namespace mirufo::server
