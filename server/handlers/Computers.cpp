/*
 * Turns the catalogue's computer players into ordinary accounts with a life in progress. ensure
 * collects the computer ids already in the state, has made build an account for each entry not
 * among them, and then appends the new accounts. The id kept in an account's friends section links
 * it back to its entry, which awaySeconds looks up through entryOf.
 */
#include "server/handlers/Computers.h"

#include <algorithm>
#include <set>

#include "server/handlers/Friends.h"

namespace mirufo::server::computers {

namespace {

/// The catalogue's entry of a computer player of ours; null for anybody else, other features' computer players too.
const json::Value* entryOf(const World& world, const Account& account) {
    const int id = friends::Book::of(account).computerId;
    return id ? world.catalogue().find("computers", "computers", id) : nullptr;
}

Account made(World& world, const json::Value& entry) {
    auto& state = world.state();
    Account account;
    // Account and life ids are taken from the state's counters at once, though ensure adds the
    // account later; accounts built in one run therefore get different ids.
    account.id = state.nextAccountId++;
    account.computer = 1;
    friends::Book book;
    book.computerId = entry["id"].integer32();
    // ensure recognises the account by this id on its next run.
    account.sections.set("friends", json::Object{{"computer", book.computerId}});
    account.registeredAt = world.seconds();
    account.avatar.nickname = entry["nickname"].text();
    account.avatar.icode = entry["icode"].text();
    // A code the catalogue gives twice, or one that a player already has, is left out: nobody finds that one.
    if (state.accountByInviteCode(account.avatar.icode)) account.avatar.icode.clear();
    account.avatar.itemid = entry["itemid"].integer32();
    account.avatar.fitemid = entry["fitemid"].integer32();

    auto& life = account.life;
    life.id = state.nextLifeId++;
    life.phase = LifePhase::playing;
    // Anything but "f", a missing value included, becomes "m".
    life.sex = entry["sex"].text() == "f" ? "f" : "m";
    life.car = entry["car"].integer32(1);
    life.tensei = entry["tensei"].integer32();
    life.money = entry["money"].integer();
    life.pastlifetotalmoney = entry["pastlifetotalmoney"].integer();
    life.masu = entry["masu"].integer32();
    life.jobid = entry["jobid"].integer32();
    if (const auto* job = world.catalogue().find("jobs", "jobs", life.jobid)) life.job = (*job)["name"].text();
    life.marriagename = entry["marriagename"].text();
    // The flag follows from the name, so the two cannot disagree.
    life.marriage = life.marriagename.empty() ? 0 : 1;
    const auto& stages = world.catalogue().list("life", "stages");
    // Takes the third stage, or the last when there are fewer: two stages give index 1. The empty
    // test comes first because size() - 1 would wrap around.
    if (!stages.empty()) life.kukan = stages[std::min<std::size_t>(2, stages.size() - 1)]["name"].text();
    life.kukanid = stages.empty() ? 0 : stages[std::min<std::size_t>(2, stages.size() - 1)]["id"].integer32();
    life.chiryoku = life.tairyoku = life.miryoku = 30;
    life.turns = 1;
    return account;
}

}  // namespace

void ensure(World& world) {
    auto& state = world.state();
    std::set<int> present;
    for (const auto& account : state.accounts) {
        if (const int id = friends::Book::of(account).computerId) present.insert(id);
    }
    std::vector<Account> missing;
    for (const auto& entry : world.catalogue().list("computers", "computers")) {
        const int id = entry["id"].integer32();
        // Id 0 stands for no computer player, so an account made with it could not be recognised
        // later.
        if (id == 0 || present.contains(id)) continue;
        missing.push_back(made(world, entry));
    }
    if (missing.empty()) return;
    // Appending may move the whole vector, so Account pointers and references taken before ensure
    // must not be used after it.
    for (auto& account : missing) state.accounts.push_back(std::move(account));
    world.changed();
}

std::int64_t awaySeconds(const World& world, const Account& account) {
    const auto* entry = entryOf(world, account);
    // The catalogue gives minutes: an "away" of 5 becomes 300 seconds. Accounts without an entry
    // get 0.
    return entry ? (*entry)["away"].integer() * 60 : 0;
}

}  // namespace mirufo::server::computers
