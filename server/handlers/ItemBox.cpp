/*
 * Keeps a player's items in a JSON section of the account: the box with one id per piece, the ids
 * ever owned, deed counts, tutorial flags and trophies. Access goes through section(), which
 * creates the data on first use, so even a plain question may change the account. Lists are copied
 * out, edited and stored whole. What is worn is held by the avatar, not the box, so the two are
 * compared whenever a piece is to be moved or taken.
 */
#include "server/handlers/ItemBox.h"

#include <algorithm>
#include <set>

namespace mirufo::server::itembox {

namespace {

constexpr auto kSection = "items";

// These names are both the keys under "deeds" and the trophy kinds that measure looks up, so they
// must match there and in saved accounts.
const char* deedName(Deed deed) {
    switch (deed) {
        case Deed::mix: return "mix";
        case Deed::use: return "use";
        case Deed::sale: return "sale";
        case Deed::wear: return "wear";
    }
    return "";
}

std::vector<int> numbers(const json::Value& value) {
    std::vector<int> out;
    for (const auto& number : value.array()) out.push_back(number.integer32());
    return out;
}

json::Array array(const std::vector<int>& numbers) {
    return json::Array(numbers.begin(), numbers.end());
}

/// The section, made on the first look: the starting items, and what the avatar wears when that is not among them.
json::Object& section(World& world, Account& account) {
    // A stored value that is not an object counts as missing and is replaced below.
    if (auto* found = account.sections.find(kSection); found && found->objectIfAny()) return *found->objectIfAny();
    std::vector<int> box;
    for (const int worn : {account.avatar.itemid, account.avatar.fitemid}) {
        if (worn > 0 && item(world, worn)) box.push_back(worn);
    }
    // Worn items already went in, so they are not doubled: wearing 3 with a start list of 1, 3, 7
    // gives the box 3, 1, 7. Ids absent from the catalogue are left out.
    for (const auto& start : world.catalogue().file("items")["start"].array()) {
        const int id = start.integer32();
        if (item(world, id) && std::find(box.begin(), box.end(), id) == box.end()) box.push_back(id);
    }
    account.sections.set(kSection, json::Object{{"box", array(box)},
                                                {"owned", array(box)},
                                                {"tutorial", 1},
                                                {"tutorialgiven", 0},
                                                {"deeds", json::Object{}},
                                                {"trophies", json::Array{}}});
    world.changed();
    return *account.sections.find(kSection)->objectIfAny();
}

void store(World& world, Account& account, const char* key, const std::vector<int>& values) {
    section(world, account).set(key, array(values));
    world.changed();
}

// Without the test for a positive id, id 0 would match an avatar slot holding 0.
bool worn(const Account& account, int itemId) {
    return itemId > 0 && (account.avatar.itemid == itemId || account.avatar.fitemid == itemId);
}

/// How many pieces of the item the box holds.
int piecesOf(World& world, Account& account, int itemId) {
    const auto box = pieces(world, account);
    return static_cast<int>(std::count(box.begin(), box.end(), itemId));
}

// The player's present figure for a trophy kind. An unknown kind measures 0, so a trophy of that
// kind stays out of reach while its count is above 0.
std::int64_t measure(World& world, Account& account, const std::string& kind) {
    const auto& life = account.life;
    if (kind == "mix" || kind == "use" || kind == "sale" || kind == "wear") {
        return section(world, account)["deeds"][kind].integer();
    }
    if (kind == "kinds" || kind == "costumes") {
        const auto owned = numbers(section(world, account)["owned"]);
        // The set merges repeated ids, so kinds are counted rather than pieces, and those no
        // longer in the box still count.
        const std::set<int> kinds(owned.begin(), owned.end());
        if (kind == "kinds") return static_cast<std::int64_t>(kinds.size());
        return std::count_if(kinds.begin(), kinds.end(), [&](int id) { return type(world, id) == "1"; });
    }
    if (kind == "tensei") return life.tensei;
    if (kind == "login") return account.totalLoginDays;
    if (kind == "money") return life.money;
    if (kind == "marriage") return life.marriage;
    if (kind == "children") return life.son + life.daughter;
    return 0;
}

}  // namespace

// Returns a copy; changes to it need store to take effect.
std::vector<int> pieces(World& world, Account& account) {
    return numbers(section(world, account)["box"]);
}

int pieceCount(World& world, Account& account) {
    return static_cast<int>(pieces(world, account).size());
}

// Worn pieces in the box take up room too. With 18 pieces and an itemmax of 20, a count of 2 fits
// and 3 does not.
bool hasRoom(World& world, Account& account, int count) {
    return pieceCount(world, account) + count <= account.avatar.itemmax;
}

// Both checks come before the box is touched, so a refusal adds nothing. The new piece goes to the
// front, and its id joins "owned" only the first time.
bool give(World& world, Account& account, int itemId) {
    if (!item(world, itemId) || !hasRoom(world, account)) return false;
    auto box = pieces(world, account);
    box.insert(box.begin(), itemId);
    store(world, account, "box", box);
    if (!everOwned(world, account, itemId)) {
        auto owned = numbers(section(world, account)["owned"]);
        owned.push_back(itemId);
        store(world, account, "owned", owned);
    }
    return true;
}

// One piece that is worn gives 1 > 1, so none is spare; two pieces give 2 > 1, so one is.
bool hasUnworn(World& world, Account& account, int itemId) {
    // The avatar wears one piece at most.
    return piecesOf(world, account, itemId) > (worn(account, itemId) ? 1 : 0);
}

// Brings the frontmost piece of the item to the front and keeps the order of the rest: leading 9
// in 4, 7, 9 gives 9, 4, 7. The check also ensures that find succeeds, as piece + 1 would
// otherwise run past the end.
bool lead(World& world, Account& account, int itemId) {
    if (!hasUnworn(world, account, itemId)) return false;
    auto box = pieces(world, account);
    const auto piece = std::find(box.begin(), box.end(), itemId);
    std::rotate(box.begin(), piece, piece + 1);
    store(world, account, "box", box);
    return true;
}

// Searches from the back: taking 5 from 5, 8, 5, 2 leaves 5, 8, 2. base() points one past the
// match, hence the step back. Only the box changes; "owned" keeps the id, and counting the deed is
// up to the caller.
bool takeUnworn(World& world, Account& account, int itemId) {
    if (!hasUnworn(world, account, itemId)) return false;
    auto box = pieces(world, account);
    // The oldest piece goes, so the newest stay at the front where the player last saw them.
    box.erase(std::find(box.rbegin(), box.rend(), itemId).base() - 1);
    store(world, account, "box", box);
    return true;
}

bool owns(World& world, Account& account, int itemId) {
    return piecesOf(world, account, itemId) > 0;
}

bool everOwned(World& world, Account& account, int itemId) {
    const auto owned = numbers(section(world, account)["owned"]);
    return std::find(owned.begin(), owned.end(), itemId) != owned.end();
}

const json::Value* item(const World& world, int itemId) {
    return world.catalogue().find("items", "items", itemId);
}

std::string type(const World& world, int itemId) {
    const auto* entry = item(world, itemId);
    return entry ? (*entry)["type"].text() : std::string();
}

// An unknown id is read from a shared null value, so the answer has the same keys as for a known
// item.
json::Object basicJson(const World& world, int itemId) {
    static const json::Value kNoItem;
    const auto* found = item(world, itemId);
    const json::Value& entry = found ? *found : kNoItem;
    const auto kind = entry["type"].text();
    // Only what is worn carries bonuses; a bonus of 0 is none, as the catalogue writes it.
    const bool wearable = kind == "1" || kind == "2";
    const auto bonus = [&](const char* key) -> json::Value {
        if (!wearable) return -1;
        return entry[key].integer32();
    };
    // Unlike the other three bonuses, a kyuyo of 0 on a wearable goes out as -1, not 0.
    const int kyuyo = entry["kyuyo"].integer32();
    return json::Object{
        {"id", itemId},
        {"type", kind},
        {"name", entry["name"].text()},
        {"description", entry["description"].text()},
        {"rare", entry["rare"].integer32()},
        {"kyuyo", wearable && kyuyo > 0 ? kyuyo : -1},
        {"chiryoku", bonus("chiryoku")},
        {"tairyoku", bonus("tairyoku")},
        {"miryoku", bonus("miryoku")},
    };
}

// Adds one to the tally but awards nothing; updateTrophies must run afterwards for the deed to
// earn a trophy.
void count(World& world, Account& account, Deed deed) {
    auto& items = section(world, account);
    json::Object deeds = items["deeds"].object();
    deeds.set(deedName(deed), deeds[deedName(deed)].integer() + 1);
    items.set("deeds", std::move(deeds));
    world.changed();
}

bool tutorialPending(World& world, Account& account) {
    return section(world, account)["tutorial"].integer() == 1;
}

void endTutorial(World& world, Account& account) {
    section(world, account).set("tutorial", 0);
    world.changed();
}

// True on the first call only. The flag is set before the caller hands anything out, so a failed
// give afterwards does not bring the chance back.
bool takeTutorialHandout(World& world, Account& account) {
    auto& items = section(world, account);
    if (items["tutorialgiven"].integer()) return false;
    items.set("tutorialgiven", 1);
    world.changed();
    return true;
}

// Returns only the trophies earned by this call; a second call with nothing changed returns none.
// Earned ones are skipped before measuring, so they stay even when a figure such as money falls. A
// trophy without a count needs 1.
std::vector<int> updateTrophies(World& world, Account& account) {
    auto earned = numbers(section(world, account)["trophies"]);
    std::vector<int> fresh;
    for (const auto& trophy : world.catalogue().list("trophies", "trophies")) {
        const int id = trophy["id"].integer32();
        if (std::find(earned.begin(), earned.end(), id) != earned.end()) continue;
        if (measure(world, account, trophy["kind"].text()) >= trophy["count"].integer(1)) fresh.push_back(id);
    }
    // Stored only when something is new, so a call that earns nothing leaves the list alone.
    if (!fresh.empty()) {
        earned.insert(earned.end(), fresh.begin(), fresh.end());
        store(world, account, "trophies", earned);
    }
    return fresh;
}

bool hasTrophy(World& world, Account& account, int trophyId) {
    const auto earned = numbers(section(world, account)["trophies"]);
    return std::find(earned.begin(), earned.end(), trophyId) != earned.end();
}

}  // namespace mirufo::server::itembox
