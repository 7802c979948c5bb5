// The events of the squares and of the day's first login: which one comes, what it changes, and the outcome of a
// choice or a roulette when the player has answered.

#include <algorithm>
#include <string>
#include <vector>

#include "server/handlers/ItemBox.h"
#include "server/handlers/LifeRules.h"

namespace mirufo::server::life {

namespace {

/// Each promissory note pays this much of a loss that the money cannot.
constexpr std::int64_t kNoteValue = 10000;
constexpr int kMostStat = 99;
constexpr auto kNothingWaits = "選ぶできごとがありません。";
constexpr auto kBadChoice = "選びなおしてください。";

// An entry without a "stages" array fits whatever the stage is, while an empty array fits none,
// because any_of over nothing is false. With stages [1, 3], stage 3 passes and stage 2 does not.
bool fitsStage(const json::Value& entry, int stage) {
    const auto* stages = entry.object().find("stages");
    if (!stages || !stages->isArray()) return true;
    const auto& list = stages->array();
    return std::any_of(list.begin(), list.end(), [stage](const json::Value& each) { return each.integer() == stage; });
}

bool isChoice(const json::Value& entry) {
    return entry["choice"].isObject();
}

bool isRoulette(const json::Value& entry) {
    return entry["roulette"].isObject();
}

/// What a roulette adds for the number it stopped on.
json::Object rouletteEffects(const json::Value& entry, int number) {
    json::Object effects;
    // Each key under "per" is scaled alike: 1000 of money per pip and a 7 give 7000. The result
    // has the shape that applyEffects reads, so a roulette passes through the same limits as a
    // plain event.
    for (const auto& [key, perPip] : entry["roulette"]["per"].object().members()) {
        effects.set(key, perPip.integer() * number);
    }
    return effects;
}

std::string withNumber(std::string text, int number) {
    // Only the first "{n}" is filled in, and a text without one comes back as it was. The 3 is the
    // length of the placeholder.
    const auto at = text.find("{n}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(number));
    return text;
}

const json::Value* drawn(World& world, const std::vector<const json::Value*>& fitting) {
    // Both ends of between can come up, hence the size - 1 below. An empty list has to be turned
    // away first, or the range would run from 0 to -1.
    if (fitting.empty()) return nullptr;
    return fitting[static_cast<std::size_t>(world.random().between(0, static_cast<std::int64_t>(fitting.size()) - 1))];
}

/// The game's event object of a catalogue entry, ready to be served: a roulette has its number drawn already.
json::Object served(World& world, const json::Value& entry, std::int64_t token) {
    json::Object event = eventObject(entry);
    event.set("eventkey", token);
    if (isRoulette(entry)) {
        // The number is fixed here, before the player turns anything. onEventSelection later reads
        // it back from the stored record, so the request has no say in it.
        const int number = static_cast<int>(world.random().between(1, kRouletteNumbers));
        event.set("roulette", number);
        // A point roulette shows its points per pip before it turns.
        const int perPip = entry["roulette"]["per"]["point"].integer32();
        // With 50 points per pip and a 7, "point" becomes 350. loginEvents tells a point roulette
        // by this key being above 0, so other roulettes must go without it.
        if (perPip > 0) event.set("point", perPip * number);
    }
    return event;
}

/// The outcome of a waiting choice or roulette, for the answer's "action"; nothing when the answer does not fit it.
std::optional<json::Object> outcome(World& world, Account& account, const json::Value& entry, int number, int index) {
    json::Object action;
    if (isChoice(entry)) {
        // The index is checked before applyEffects runs, here and for the roulette below, so a
        // refused answer has changed nothing and the event can still be answered. A choice takes 1
        // for A and 2 for B; a roulette takes only 0.
        if (index != 1 && index != 2) return std::nullopt;
        const json::Value& answer = entry["choice"][index == 1 ? "A" : "B"];
        action = applyEffects(world, account, answer);
        action.set("description", answer["text"].text());
    } else if (isRoulette(entry)) {
        if (index != 0) return std::nullopt;
        action = applyEffects(world, account, json::Value(rouletteEffects(entry, number)));
        action.set("description", withNumber(entry["roulette"]["text"].text(), number));
    } else {
        return std::nullopt;
    }
    action.set("id", entry["id"].integer());
    action.set("imageid", entry["imageid"].integer());
    return action;
}

Reply onEventSelection(Call& call) {
    const auto index = call.integer("id");
    if (!index) return Reply::badRequest();
    World& world = call.world();
    Account& account = call.account();
    json::Object& records = section(world, account);
    // The login's events come first, as the game shows them first; then the one of the board.
    json::Array login = records["loginpending"].array();
    // Points into login or board, which are copies, so it stays good whatever applying the outcome
    // does to the account's own records. It must not be used once the front of login has been
    // erased.
    const json::Object* waiting = nullptr;
    json::Object board;
    if (!login.empty()) {
        waiting = &login.front().object();
    } else {
        board = lifeRecords(world, account)["boardpending"].object();
        if (!board.empty()) waiting = &board;
    }
    if (!waiting) return Reply::ng(kNothingWaits);
    const json::Value* entry = eventEntry(world, (*waiting)["id"].integer());
    if (!entry) return Reply::ng(kNothingWaits);
    auto action = outcome(world, account, *entry, (*waiting)["roulette"].integer32(), *index);
    if (!action) return Reply::ng(kBadChoice);
    // Reached only by an accepted answer: the effects are in, so the waiting record has to go now,
    // or the same request sent twice would apply them twice.
    if (!login.empty()) {
        login.erase(login.begin());
        section(world, account).set("loginpending", std::move(login));
    } else {
        json::Object& life = lifeRecords(world, account);
        // The token outlives the pending record. boardEventAnswered compares it with the event
        // still being served, which is how serve learns that the event is over. Only the latest
        // answered token is kept.
        life.set("answered", board["eventkey"].integer());
        life.erase("boardpending");
    }
    world.changed();
    return Reply::ok({{"action", std::move(*action)}});
}

/// The day's first login brings one login event, and a login before a waiting one was answered brings it again.
void addLoginEvents(Call& call, json::Object& answer) {
    answer.set("event", loginEvents(call.world(), call.account()));
}

}  // namespace

// ---- The records ---------------------------------------------------------------------------------------------

json::Object& section(World& world, Account& account) {
    // Creates the object on first use and puts an empty one in place of a value of another kind,
    // so callers can write without checking. The reference points into account.sections, so fetch
    // it again after calls that may write there.
    auto* found = account.sections.find(kSection);
    if (!found || !found->objectIfAny()) {
        account.sections.set(kSection, json::Object{});
        found = account.sections.find(kSection);
        world.changed();
    }
    return *found->objectIfAny();
}

json::Object& lifeRecords(World& world, Account& account) {
    json::Object& records = section(world, account);
    auto* life = records.find("thislife");
    // The stored "id" ties these records to one life. Once account.life.id has moved on, the first
    // call replaces the whole object, which drops "boardpending" and "answered" together.
    if (!life || !life->objectIfAny() || (*life)["id"].integer() != account.life.id) {
        records.set("thislife", json::Object{{"id", account.life.id}});
        life = records.find("thislife");
        world.changed();
    }
    return *life->objectIfAny();
}

std::int64_t nextToken(World& world, Account& account) {
    json::Object& records = section(world, account);
    // Counting starts at 1 when nothing is stored yet. The counter sits beside "thislife" and not
    // inside it, so the tokens keep rising from one life to the next and an old answer cannot
    // match a new event.
    const std::int64_t token = records["nexttoken"].integer(1);
    records.set("nexttoken", token + 1);
    world.changed();
    return token;
}

// ---- The catalogue -------------------------------------------------------------------------------------------

const json::Value* eventEntry(const World& world, std::int64_t id) {
    return world.catalogue().find("events", "events", id);
}

const json::Value* jobEntry(const World& world, int id) {
    return world.catalogue().find("jobs", "jobs", id);
}

std::string stageName(const World& world, int stage) {
    for (const auto& entry : world.catalogue().list("life", "stages")) {
        if (entry["id"].integer32() == stage) return entry["name"].text();
    }
    // A stage that the catalogue does not list gives an empty name, not an error.
    return {};
}

json::Object eventObject(const json::Value& entry) {
    json::Object event{{"id", entry["id"].integer()},
                       {"type", entry["masu"].text()},
                       {"rare", entry["rare"].integer()},
                       {"description", entry["text"].text()},
                       {"imageid", entry["imageid"].integer()}};
    // Only the two labels of a choice are sent ahead; what A and B bring is left out until the
    // answer. The token and the roulette's number are not set here but in served.
    if (isChoice(entry)) {
        event.set("choiceA", entry["choice"]["A"]["label"].text());
        event.set("choiceB", entry["choice"]["B"]["label"].text());
    }
    return event;
}

// Running this twice with the same entry adds everything twice, so the callers have to see to it
// that each event gets here once.
json::Object applyEffects(World& world, Account& account, const json::Value& effects) {
    Life& life = account.life;
    Avatar& avatar = account.avatar;
    const auto stat = [&](const char* key, int& value) {
        // The change is reported as the catalogue writes it, not as the clamp left it: 95 with +10
        // is stored as 99 and told as 10.
        const int change = effects[key].integer32();
        value = std::clamp(value + change, 0, kMostStat);
        return change;
    };
    json::Object happened;
    happened.set("chiryoku", stat("chiryoku", life.chiryoku));
    happened.set("tairyoku", stat("tairyoku", life.tairyoku));
    happened.set("miryoku", stat("miryoku", life.miryoku));
    const std::int64_t money = effects["money"].integer();
    happened.set("money", money);
    if (life.money + money < 0) {
        // The notes pay what the money cannot; the life is left with nothing.
        const std::int64_t shortfall = -(life.money + money);
        // Rounded up, so that a part of a note costs a whole one: 5000 in hand and a loss of 28000
        // fall 23000 short, and (23000 + 9999) / 10000 gives 3 notes. The key is absent when the
        // money suffices.
        happened.set("notecount", static_cast<int>((shortfall + kNoteValue - 1) / kNoteValue));
        life.money = 0;
    } else {
        life.money += money;
    }
    // This is the balance after the change, whereas "money" above is the change itself.
    happened.set("lifemoney", life.money);
    const auto count = [&](const char* key, int& value) {
        const int change = effects[key].integer32();
        // These counts stop at 0 but have no upper limit here. As with the stats, the full change
        // is reported: 3 coins with -5 become 0, and -5 is told.
        value = std::max(0, value + change);
        happened.set(key, change);
    };
    count("coin", avatar.coin);
    count("point", avatar.point);
    count("loveticket", avatar.loveticket);
    count("childrenm", life.son);
    count("childrenf", life.daughter);
    if (const int itemId = effects["item"].integer32(); itemId > 0 && itembox::item(world, itemId)) {
        const json::Object item = itembox::basicJson(world, itemId);
        // The result of give decides which keys the answer carries: the "item" ones when the box
        // took it, the "abandonitem" ones when not, never both.
        if (itembox::give(world, account, itemId)) {
            happened.set("itemid", itemId);
            happened.set("itemtype", item["type"]);
            happened.set("itemname", item["name"]);
            happened.set("itemdescription", item["description"]);
            happened.set("itemrare", item["rare"]);
            happened.set("itemcount", 1);
            happened.set("itemkyuyo", item["kyuyo"]);
            happened.set("itemchiryoku", item["chiryoku"]);
            happened.set("itemtairyoku", item["tairyoku"]);
            happened.set("itemmiryoku", item["miryoku"]);
        } else {
            // A full box keeps nothing: the item is buried.
            happened.set("abandonitemid", itemId);
            happened.set("abandonitemtype", item["type"]);
            happened.set("abandonitemname", item["name"]);
            happened.set("abandonitemcount", 1);
        }
    }
    world.changed();
    return happened;
}

// ---- Which events come ---------------------------------------------------------------------------------------

json::Array loginEvents(World& world, Account& account) {
    json::Object& records = section(world, account);
    json::Array pending = records["loginpending"].array();
    // The -1 stands in while no login day is stored, so that an account's first login is not taken
    // for a repeat.
    if (records["loginday"].integer(-1) == world.day()) {
        // The ones that wait come again, so that a login after a failed answer can answer them.
        json::Array again;
        // Each record holds the event as it was first sent, so the same token and roulette number
        // come back instead of a new draw. An event that was settled at once is not in the list
        // and does not return.
        for (const auto& waiting : pending) again.push_back(waiting["event"]);
        return again;
    }
    // From here the day counts as used, even if no entry fits and no event comes. Whatever still
    // waited from an earlier day is cleared below, unanswered.
    records.set("loginday", world.day());
    std::vector<const json::Value*> fitting;
    for (const auto& entry : world.catalogue().list("events", "events")) {
        if (entry["masu"].text() == "L") fitting.push_back(&entry);
    }
    const json::Value* entry = drawn(world, fitting);
    pending.clear();
    json::Array events;
    if (entry) {
        json::Object event = served(world, *entry, nextToken(world, account));
        if (isRoulette(*entry) && event["point"].integer() > 0) {
            // A point roulette sends no selection: its points are the player's at once.
            applyEffects(world, account, json::Value(rouletteEffects(*entry, event["roulette"].integer32())));
        } else if (isChoice(*entry) || isRoulette(*entry)) {
            pending.push_back(json::Object{
                {"id", (*entry)["id"].integer()}, {"roulette", event["roulette"].integer()}, {"event", event}});
        } else {
            // Nothing more will be asked about a plain event, so its results are merged into the
            // event and it is not put into pending.
            const json::Object happened = applyEffects(world, account, *entry);
            for (const auto& member : happened.members()) event.set(member.key, member.value);
        }
        events.push_back(std::move(event));
    }
    // Stored through a fresh call of section, since nextToken and applyEffects have worked on the
    // account after records was taken. Without this step a choice would be shown but could not be
    // answered.
    section(world, account).set("loginpending", std::move(pending));
    world.changed();
    return events;
}

// Each call draws afresh and, when an entry fits, uses up a token. A caller that wants to serve
// the same event twice has to keep the object it got.
std::optional<json::Object> boardEvent(World& world, Account& account, const std::string& code) {
    const Life& life = account.life;
    std::vector<const json::Value*> fitting;
    for (const auto& entry : world.catalogue().list("events", "events")) {
        if (entry["masu"].text() != code || !fitsStage(entry, life.kukanid)) continue;
        // A nonzero "married" keeps the entry for lives whose marriage is above 0; entries without
        // the mark come to both.
        if (entry["married"].integer() && life.marriage <= 0) continue;
        fitting.push_back(&entry);
    }
    const json::Value* entry = drawn(world, fitting);
    if (!entry) return std::nullopt;
    return served(world, *entry, nextToken(world, account));
}

void holdBoardEvent(World& world, Account& account, const json::Object& event) {
    json::Object& life = lifeRecords(world, account);
    // Serving an event again finds its token already held and writes nothing. Another token
    // replaces the record, so at most one board event waits in a life.
    if (life["boardpending"]["eventkey"].integer() == event["eventkey"].integer()) return;
    life.set("boardpending", json::Object{{"id", event["id"].integer()},
                                          {"roulette", event["roulette"].integer()},
                                          {"eventkey", event["eventkey"].integer()}});
    world.changed();
}

bool boardEventAnswered(World& world, Account& account, const json::Object& event) {
    return lifeRecords(world, account)["answered"].integer() == event["eventkey"].integer();
}

void registerEventRequests(Registry& registry) {
    registry.api("/onEventSelection.api", Access::account, onEventSelection);
    // extend adds the "event" key to the answer of a request that is not registered here.
    registry.extend("/login.api", addLoginEvents);
}

}  // namespace mirufo::server::life
