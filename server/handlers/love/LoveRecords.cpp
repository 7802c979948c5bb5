/*
 * Keeps the lasting results of the love games in the "love" section of the world's state. Readers
 * take a const State and leave it as it is; writers go through objectAt and arrayAt, which create
 * what is not there yet, and report their change with world.changed(). A marriage is written
 * twice, in the section's list and in both lives, and the two must agree. Computer players are
 * ordinary accounts, tied to their catalogue entries by a table in the same section.
 */
#include "server/handlers/love/LoveRecords.h"

#include <algorithm>

namespace mirufo::server::love::records {

namespace {

constexpr auto kSection = "love";

const json::Object& section(const State& state) {
    return state.sections[kSection].object();
}

// Returns the object under the key and puts an empty one there if the key is missing or holds
// another kind of value, which is then lost. It looks again after set to return the stored object.
json::Object& objectAt(json::Object& parent, const std::string& key) {
    json::Value* value = parent.find(key);
    if (!value || !value->isObject()) {
        parent.set(key, json::Object{});
        value = parent.find(key);
    }
    return *value->objectIfAny();
}

json::Array& arrayAt(json::Object& parent, const std::string& key) {
    json::Value* value = parent.find(key);
    if (!value || !value->isArray()) {
        parent.set(key, json::Array{});
        value = parent.find(key);
    }
    return *value->arrayIfAny();
}

json::Object& section(World& world) {
    return objectAt(world.state().sections, kSection);
}

// The smaller id comes first, so the order of the arguments does not matter: 12 and 7 give "7-12",
// as do 7 and 12.
std::string pairKey(int lifeA, int lifeB) {
    return std::to_string(std::min(lifeA, lifeB)) + "-" + std::to_string(std::max(lifeA, lifeB));
}

}  // namespace

int pairHearts(const State& state, int lifeA, int lifeB) {
    return section(state)["pairs"][pairKey(lifeA, lifeB)].integer32();
}

// Tells a pair that has been stored, even with 0 hearts, from one that never was; the number alone
// does not show that.
bool paired(const State& state, int lifeA, int lifeB) {
    return section(state)["pairs"].object().find(pairKey(lifeA, lifeB)) != nullptr;
}

void setPairHearts(World& world, int lifeA, int lifeB, int hearts) {
    objectAt(section(world), "pairs").set(pairKey(lifeA, lifeB), hearts);
    world.changed();
}

// A life can stand on either side of an entry, so both are compared and the opposite one is
// returned.
std::optional<int> spouseOf(const State& state, int life) {
    for (const auto& marriage : section(state)["marriages"].array()) {
        if (marriage["a"].integer32() == life) return marriage["b"].integer32();
        if (marriage["b"].integer32() == life) return marriage["a"].integer32();
    }
    return std::nullopt;
}

// Does not check whether the two are single; the caller must. The number comes from a stored
// counter and not from the length of the list, and record uses it for the prize.
int marry(World& world, Account& a, Account& b) {
    auto& love = section(world);
    const int number = love["couples"].integer32() + 1;
    love.set("couples", number);
    arrayAt(love, "marriages").push_back(json::Object{{"a", a.life.id}, {"b", b.life.id}, {"number", number}});
    a.life.marriage = 1;
    a.life.marriagename = b.avatar.nickname;
    b.life.marriage = 1;
    b.life.marriagename = a.avatar.nickname;
    world.changed();
    return number;
}

// Newest first: with room for three, a fourth entry goes to the front and the last one is cut off.
// The ids keep counting up regardless.
void addHistory(World& world, json::Object entry, std::size_t keep) {
    auto& love = section(world);
    // Setting a new key may move the section's members, so the list is looked up after it.
    const int id = love["historyid"].integer32() + 1;
    love.set("historyid", id);
    entry.set("id", id);
    auto& list = arrayAt(love, "history");
    list.insert(list.begin(), json::Value(std::move(entry)));
    if (list.size() > keep) list.resize(keep);
    world.changed();
}

const json::Array& history(const State& state) {
    return section(state)["history"].array();
}

// Posts are kept oldest first, and the limit holds for each author. With 20 allowed and 20 there,
// the author's oldest goes before the new one is added; other authors' posts are not touched.
void addPost(World& world, json::Object post, std::size_t keepEach) {
    auto& posts = arrayAt(section(world), "posts");
    const auto author = post["avatarid"].integer();
    const auto mine = [author](const json::Value& each) { return each["avatarid"].integer() == author; };
    auto count = static_cast<std::size_t>(std::count_if(posts.begin(), posts.end(), mine));
    for (; count >= keepEach && count > 0; --count) posts.erase(std::find_if(posts.begin(), posts.end(), mine));
    posts.push_back(json::Value(std::move(post)));
    world.changed();
}

// A number outside 1 to 3 means that no type is fixed, so storing 0 through fixGameType lifts the
// choice.
std::optional<int> fixedGameType(const State& state) {
    const int type = section(state)["gametype"].integer32();
    if (type < 1 || type > 3) return std::nullopt;
    return type;
}

void fixGameType(World& world, int type) {
    section(world).set("gametype", type);
    world.changed();
}

// Written to the account's own "love" section, not to the world's.
void setAllowance(World& world, Account& account, double rate) {
    objectAt(account.sections, kSection).set("allowance", rate);
    world.changed();
}

// Creates an account for each catalogue entry that has none. Running it again adds nothing as long
// as the accounts exist; an entry whose account is gone gets a new one.
void makeComputers(World& world) {
    auto& state = world.state();
    const auto& catalogue = world.catalogue();
    for (const auto& entry : catalogue.list("love", "computers")) {
        const std::string sex = entry["sex"].text();
        if (sex != "m" && sex != "f") continue;
        const std::string id = std::to_string(entry["id"].integer());
        auto& made = objectAt(section(world), "computers");
        if (state.account(made[id].integer32())) continue;
        Account computer;
        computer.id = state.nextAccountId++;
        computer.computer = 1;
        computer.registeredAt = world.seconds();
        computer.avatar.nickname = entry["nickname"].text();
        computer.avatar.itemid = entry["itemid"].integer32(1);
        computer.avatar.fitemid = entry["fitemid"].integer32(101);
        computer.avatar.icode = "CPU" + id;
        auto& life = computer.life;
        life.id = state.nextLifeId++;
        life.sex = sex;
        life.car = entry["car"].integer32(1);
        life.money = entry["money"].integer();
        life.masu = 0;
        life.jobid = entry["jobid"].integer32();
        const auto* job = catalogue.find("jobs", "jobs", life.jobid);
        life.job = job ? (*job)["name"].text() : std::string();
        const auto& stages = catalogue.list("life", "stages");
        if (!stages.empty()) life.kukan = stages.front()["name"].text();
        life.chiryoku = life.tairyoku = life.miryoku = 10;
        life.phase = LifePhase::playing;
        // Noted under the catalogue id, so that the next run and computers find the account again.
        made.set(id, computer.id);
        state.accounts.push_back(std::move(computer));
        world.changed();
    }
}

// Follows the catalogue, so a computer player whose entry was taken out is no longer listed even
// if the account remains.
std::vector<Computer> computers(const State& state, const Catalogue& catalogue) {
    std::vector<Computer> list;
    const auto& made = section(state)["computers"];
    for (const auto& entry : catalogue.list("love", "computers")) {
        const auto* account = state.account(made[std::to_string(entry["id"].integer())].integer32());
        if (account && account->computer) list.push_back({account->id, entry["present"].integer32() != 0});
    }
    return list;
}

}  // namespace mirufo::server::love::records
