// The course of a career: the crossroads and their roulette, the settlement at the goal with the idea the player
// may post, the next life's head start, and the job trainings of the job map.

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/Text.h"
#include "server/handlers/ItemBox.h"
#include "server/handlers/LifeRules.h"

namespace mirufo::server::life {

namespace {

// Refusals sent with Reply::ng. onKiroSelection answers kBadChoice for every unusable selection,
// be it unreadable, not allowed or unknown to the catalogue.
constexpr auto kNoCrossroads = "職業を選ぶときではありません。";
constexpr auto kBadChoice = "選びなおしてください。";
constexpr auto kFullBox = "itembox is full";
constexpr auto kClosedTraining = "まだ選べない職業訓練です。";
constexpr auto kUnknownRun = "職業訓練が見つかりません。";
constexpr auto kBadPost = "投稿の内容を確かめてください。";
constexpr auto kPostAttention =
    "投稿したイベントは、みんなのボードに登場するかもしれません。\n人を傷つける言葉や、個人が分かる内容は書かないでね"
    "。";
// Counted in characters, not bytes: a hundred Japanese characters fit although they take about
// three hundred bytes in UTF-8.
constexpr std::size_t kPostLength = 100;
// The kept posts are those of all players together, not of each one; onEventPost drops the oldest
// beyond this number.
constexpr std::size_t kPostsKept = 200;

// Paid for each child, sons and daughters alike: two sons and a daughter bring 30000. The marriage
// money is paid once.
constexpr std::int64_t kChildMoney = 10000;
constexpr std::int64_t kMarriageMoney = 20000;
/// Retirement money is this many pays of the last job.
constexpr int kRetirementPays = 5;
constexpr int kSettlementCoins = 10;
// Takes the place of kSettlementCoins for a married player and is not added to it.
constexpr int kMarriedCoins = 30;
constexpr int kSettlementPoints = 50;
/// A tenth of each stat at the goal goes into the next life.
constexpr int kCarriedShare = 10;
/// Each rebirth raises the salary by a tenth.
constexpr int kRaisePerRebirth = 10;
// Length and letters of the key that ties a training's report to the run it was started with.
constexpr std::size_t kKeyLength = 16;
constexpr std::string_view kKeyLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

bool isTutorialJob(int id) {
    return std::find(std::begin(kTutorialJobs), std::end(kTutorialJobs), id) != std::end(kTutorialJobs);
}

// All three stats must reach what the job asks; a stat exactly at the mark is enough.
bool meets(const Life& life, const json::Value& job) {
    return life.chiryoku >= job["chiryoku"].integer32() && life.tairyoku >= job["tairyoku"].integer32() &&
           life.miryoku >= job["miryoku"].integer32();
}

// One entry of the list shown at a crossroads. The item type is "1" when the job comes with an
// item and empty when it has none.
json::Object choiceOf(const json::Value& job) {
    return json::Object{{"itemid", job["itemid"].integer()},
                        {"itemname", job["itemname"].text()},
                        {"itemtype", job["itemid"].integer() > 0 ? "1" : ""},
                        {"chiryoku", job["chiryoku"].integer()},
                        {"tairyoku", job["tairyoku"].integer()},
                        {"miryoku", job["miryoku"].integer()},
                        {"jobid", job["id"].integer()},
                        {"jobname", job["name"].text()}};
}

/// The job ids that the selection names, socket ① first; nothing unless there are six numbers.
std::optional<std::vector<int>> socketJobs(std::string_view text) {
    std::vector<int> ids;
    // The second condition sends an empty text through the loop once, where it fails as a number,
    // so an empty selection is refused here as well.
    while (!text.empty() || ids.empty()) {
        const auto comma = text.find(',');
        const std::string_view piece = text.substr(0, comma);
        int id = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // Every piece must be a number from its first character to its last; a stray letter or
        // space refuses the whole selection.
        if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
        ids.push_back(id);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (ids.size() != kSockets) return std::nullopt;
    return ids;
}

// Takes the player's answer to the crossroads that crossroads() stored under "kiro". An empty
// selection keeps the job; otherwise six sockets are filled with job ids and the server spins for
// one of them. Either way the record is marked done, which lets one choice through for each
// crossroads.
Reply onKiroSelection(Call& call) {
    const auto text = call.text("jobids");
    if (!text) return Reply::badRequest();
    World& world = call.world();
    Account& account = call.account();
    Life& life = account.life;
    // A copy: it is read throughout, marked done near the end and put back. The refusals in
    // between leave the stored record open, so the player can choose again.
    json::Object kiro = lifeRecords(world, account)["kiro"].object();
    if (kiro.empty() || kiro["done"].integer()) return Reply::ng(kNoCrossroads);
    const int stage = life.kukanid;
    json::Object action;
    if (text->empty()) {
        // Keeping the job is a choice of the job changes only.
        if (stage <= kFirstJobStage) return Reply::ng(kBadChoice);
        // A number of 0 tells that no roulette was spun; the job and its id go out unchanged.
        action =
            json::Object{{"deme", 0}, {"jobname", life.job}, {"jobid", life.jobid}, {"itemid", 0}, {"itemtype", ""}};
    } else {
        const auto ids = socketJobs(*text);
        if (!ids) return Reply::ng(kBadChoice);
        // The selection is held against the list stored when the crossroads was reached, not
        // against the stats of this moment. One job outside the list refuses all six sockets.
        const json::Array& allowed = kiro["allowed"].array();
        for (const int id : *ids) {
            if (std::none_of(allowed.begin(), allowed.end(), [id](const json::Value& each) { return each == id; })) {
                return Reply::ng(kBadChoice);
            }
        }
        // The number runs from 1 to 6 and the list from 0, so a 3 takes the third socket at index
        // 2. The same job may fill several sockets: named in three of them, it wins on three of
        // the six numbers.
        const int deme = static_cast<int>(world.random().between(1, kSockets));
        int chosen = (*ids)[static_cast<std::size_t>(deme - 1)];
        // A first job that is only the school the player went to is no job at all.
        if (stage == kFirstJobStage && chosen == kiro["current"].integer32()) chosen = kFailedJob;
        // Looked up before the life is changed, so a job that the catalogue does not know leaves
        // the old one in place.
        const json::Value* job = jobEntry(world, chosen);
        if (!job) return Reply::ng(kBadChoice);
        life.jobid = chosen;
        life.job = (*job)["name"].text();
        action = json::Object{{"deme", deme},
                              {"jobname", life.job},
                              {"jobid", chosen},
                              {"itemid", (*job)["itemid"].integer()},
                              {"itemtype", (*job)["itemid"].integer() > 0 ? "1" : ""}};
    }
    // crossroadsDone reads this mark, and a second selection for the same crossroads is refused by
    // it.
    kiro.set("done", 1);
    lifeRecords(world, account).set("kiro", std::move(kiro));
    // Kept in the account's section and not in the crossroads record, which the next crossroads
    // overwrites. From now on a first-job crossroads comes without the tutorial.
    if (stage == kFirstJobStage) section(world, account).set("kirotutorial", 1);
    world.changed();
    return Reply::ok({{"action", std::move(action)}});
}

// ---- The settlement's post -----------------------------------------------------------------------------------

Reply onEventPost(Call& call) {
    const auto description = call.text("description");
    const auto mtype = call.text("mtype");
    const auto ptype = call.text("ptype");
    const auto rare = call.text("rare");
    if (!description || !mtype || !ptype || !rare) return Reply::badRequest();
    const auto length = text::characterCount(*description);
    // The count is empty when the text has no valid length, and that is refused like an empty,
    // overlong or control-bearing one.
    const bool fits = length && *length > 0 && *length <= kPostLength && !text::hasControl(*description);
    // The three kinds are held against fixed lists, so nothing but these values gets into the
    // stored posts.
    const bool kinds = (*mtype == "+" || *mtype == "-") &&
                       (*ptype == "C" || *ptype == "T" || *ptype == "M" || *ptype == "$") &&
                       (*rare == "0" || *rare == "1");
    if (!fits || !kinds) return Reply::ng(kBadPost);
    State& state = call.state();
    // The shared records belong to the server's state and not to one account. They are copied,
    // changed and set back whole, so the other keys in them, such as the totals that rankAmong
    // keeps, stay as they are.
    json::Object shared = state.sections[kSection].object();
    json::Array posts = shared["posts"].array();
    posts.push_back(json::Object{{"avatarid", call.account().id},
                                 {"date", call.world().seconds()},
                                 {"description", std::string(*description)},
                                 {"mtype", std::string(*mtype)},
                                 {"ptype", std::string(*ptype)},
                                 {"rare", std::string(*rare)}});
    // New posts go to the end, so the oldest stand at the front: with 201 posts the first one is
    // dropped.
    if (posts.size() > kPostsKept) posts.erase(posts.begin(), posts.begin() + (posts.size() - kPostsKept));
    shared.set("posts", std::move(posts));
    state.sections.set(kSection, std::move(shared));
    call.world().changed();
    return Reply::ok();
}

/// A new life begins with a part of the last one's stats.
void carryIntoNewLife(Call& call, json::Object&) {
    World& world = call.world();
    Account& account = call.account();
    json::Object& records = section(world, account);
    const json::Object carry = records["carry"].object();
    // Does nothing without a carry, as in a first life. Once the life has taken a turn the carry
    // stays stored and is not added in the middle of it.
    if (carry.empty() || account.life.turns > 0) return;
    Life& life = account.life;
    life.chiryoku = std::clamp(life.chiryoku + carry["chiryoku"].integer32(), 0, 99);
    life.tairyoku = std::clamp(life.tairyoku + carry["tairyoku"].integer32(), 0, 99);
    life.miryoku = std::clamp(life.miryoku + carry["miryoku"].integer32(), 0, 99);
    // Removed once it has been added, so a repeated start request does not raise the stats again.
    records.erase("carry");
    world.changed();
}

// ---- The job trainings ---------------------------------------------------------------------------------------

bool trainingOpen(World& world, Account& account, const json::Value& training) {
    if (training["open"].integer()) return true;
    const auto& opened = section(world, account)["trainings"].array();
    const auto id = training["id"].integer();
    return std::any_of(opened.begin(), opened.end(), [id](const json::Value& each) { return each.integer() == id; });
}

// Closed trainings are listed too, with "authority" telling them apart; onJobSelection makes the
// same test again when one is chosen.
Reply onJob(Call& call) {
    json::Array list;
    for (const auto& training : call.catalogue().list("jobs", "trainings")) {
        list.push_back(
            json::Object{{"jobid", training["id"].integer()},
                         {"jobgroupname", training["name"].text()},
                         {"authority", json::Value::flag(trainingOpen(call.world(), call.account(), training))}});
    }
    return Reply::ok({{"job", json::Object{{"list", std::move(list)}}}});
}

Reply onJobSelection(Call& call) {
    const auto id = call.integer("id");
    if (!id) return Reply::badRequest();
    World& world = call.world();
    Account& account = call.account();
    const json::Value* training = world.catalogue().find("jobs", "trainings", *id);
    if (!training || !trainingOpen(world, account, *training)) return Reply::ng(kClosedTraining);
    // Asked before the run starts, because the reward needs a place in the box. The box can still
    // fill up during the run, which onJobEnd handles by itself.
    if (!itembox::hasRoom(world, account)) return Reply::ng(kFullBox);
    const std::string key = world.random().word(kKeyLength, kKeyLetters);
    const int itemId = (*training)["itemid"].integer32();
    // An account has one run at a time. Starting another overwrites it, and a report under the
    // earlier key is then refused as unknown.
    section(world, account).set("run", json::Object{{"key", key}, {"training", *id}, {"used", 0}});
    world.changed();
    return Reply::ok({{"jobkey", key},
                      {"jobthreshold", (*training)["threshold"].integer()},
                      {"itemid", itemId},
                      {"itemtype", itembox::type(world, itemId)},
                      {"rank3itemid", (*training)["rank3itemid"].integer()}});
}

// Closes the run that onJobSelection opened. The request brings only the key and whether the run
// succeeded; which item is given comes from the stored training.
Reply onJobEnd(Call& call) {
    const auto key = call.text("jobkey");
    const auto result = call.integer("result");
    if (!key || !result) return Reply::badRequest();
    World& world = call.world();
    Account& account = call.account();
    json::Object run = section(world, account)["run"].object();
    // A run's reward is given once: a report under a key already used, or unknown, is refused.
    if (run.empty() || run["used"].integer() || run["key"].text() != *key) return Reply::ng(kUnknownRun);
    // Marked as used before the result is looked at, so a failed run spends its key too and cannot
    // be reported again as a success.
    run.set("used", 1);
    section(world, account).set("run", std::move(run));
    world.changed();
    // Read from the section again, because the local copy was moved away when it was stored.
    const json::Value* training =
        world.catalogue().find("jobs", "trainings", section(world, account)["run"]["training"].integer());
    const int itemId = training ? (*training)["itemid"].integer32() : 0;
    // The order matters: give() comes last and so runs only for a successful run with an item to
    // give. A failure, a training without an item and a full box all go out as item 0.
    if (*result != 1 || itemId <= 0 || !itembox::give(world, account, itemId)) return Reply::ok({{"itemid", 0}});
    const json::Object item = itembox::basicJson(world, itemId);
    return Reply::ok({{"itemid", itemId},
                      {"itemtype", item["type"]},
                      {"itemname", item["name"]},
                      {"itemdescription", item["description"]},
                      {"itemrare", item["rare"]},
                      {"itemcount", 1},
                      {"itemkyuyo", item["kyuyo"]},
                      {"itemchiryoku", item["chiryoku"]},
                      {"itemtairyoku", item["tairyoku"]},
                      {"itemmiryoku", item["miryoku"]}});
}

/// The rank of a total among the totals kept under the key of the shared records, the total counted in.
int rankAmong(World& world, const char* key, std::int64_t total) {
    State& state = world.state();
    json::Object shared = state.sections[kSection].object();
    json::Array totals = shared[key].array();
    totals.push_back(total);
    int rank = 1;
    // Only greater totals push the rank down, so equal totals share a rank, and the total just
    // added does not count against itself.
    for (const auto& other : totals) rank += other.integer() > total;
    shared.set(key, std::move(totals));
    state.sections.set(kSection, std::move(shared));
    world.changed();
    return rank;
}

}  // namespace

// ---- The crossroads ------------------------------------------------------------------------------------------

json::Object crossroads(World& world, Account& account) {
    Life& life = account.life;
    // The crossroads is where the life moves on to its next stage.
    life.kukanid = std::min(life.kukanid + 1, kLastStage);
    life.kukan = stageName(world, life.kukanid);
    const int stage = life.kukanid;
    // The tutorial comes at the first-job stage and lasts until a selection there has gone
    // through.
    const bool tutorial = stage == kFirstJobStage && !section(world, account)["kirotutorial"].integer();
    json::Array list;
    // The present job is allowed from the start, whatever the stats are now.
    json::Array allowed{life.jobid};
    if (tutorial) {
        // Allowed whatever the player's stats; the loop below leaves these jobs out of the list so
        // that they are not entered twice.
        for (const int id : kTutorialJobs) allowed.push_back(id);
    }
    for (const auto& job : world.catalogue().list("jobs", "jobs")) {
        const int id = job["id"].integer32();
        const std::string kind = job["kind"].text();
        // The school stage takes only entries of the kind "school", every other stage only those
        // of the kind "job".
        if (stage == kSchoolStage ? kind != "school" : kind != "job") continue;
        if (id == life.jobid || (tutorial && isTutorialJob(id))) continue;
        list.push_back(choiceOf(job));
        // Schools ask for no stats. A job that asks for more than the player has is in the list
        // but not among the allowed ids, so selecting it is refused.
        if (stage == kSchoolStage || meets(life, job)) allowed.push_back(id);
    }
    // Replaces the record of the crossroads before, and with it the "done" mark, which opens the
    // new one for a selection.
    lifeRecords(world, account)
        .set("kiro", json::Object{{"stage", stage}, {"current", life.jobid}, {"allowed", std::move(allowed)}});
    world.changed();
    return json::Object{{"default", json::Object{{"jobid", life.jobid}, {"jobname", life.job}}},
                        {"tutorial", json::Value::flag(tutorial)},
                        {"list", std::move(list)}};
}

bool crossroadsDone(World& world, Account& account) {
    return lifeRecords(world, account)["kiro"]["done"].integer() != 0;
}

// ---- The settlement ------------------------------------------------------------------------------------------

json::Object settlement(World& world, Account& account) {
    Life& life = account.life;
    const int children = life.son + life.daughter;
    const std::int64_t childrenMoney = children * kChildMoney;
    const std::int64_t marriageMoney = life.marriage > 0 ? kMarriageMoney : 0;
    const json::Value* job = jobEntry(world, life.jobid);
    // Five pays of the job held at the goal, so a pay of 3000 brings 15000; a job that the
    // catalogue does not know brings nothing.
    const std::int64_t jobMoney = job ? (*job)["kyuyo"].integer() * kRetirementPays : 0;
    const std::int64_t total = life.money + jobMoney + childrenMoney + marriageMoney;
    // Read before this life's total is added further down, so the answer shows the money of the
    // earlier lives alone.
    const std::int64_t pastLives = life.pastlifetotalmoney;
    // Two separate rankings: "totals" compares single lives, "lifetimes" the sum of all of a
    // player's lives. With 50000 from past lives and 30000 now, the first is ranked by 30000 and
    // the second by 80000.
    const int rank = rankAmong(world, "totals", total);
    const int totalRank = rankAmong(world, "lifetimes", pastLives + total);
    // A costume of the catalogue for the clear, and the first training still closed.
    json::Array items;
    std::vector<int> costumes;
    for (const auto& item : world.catalogue().list("items", "items")) {
        if (item["type"].text() == "1" || item["type"].text() == "2") costumes.push_back(item["id"].integer32());
    }
    // Without a costume in the catalogue there is nothing to draw from, and the range 0 to -1
    // would be no range; the item list then stays empty.
    if (!costumes.empty()) {
        const int id = costumes[static_cast<std::size_t>(
            world.random().between(0, static_cast<std::int64_t>(costumes.size()) - 1))];
        json::Object item = itembox::basicJson(world, id);
        item.set("count", 1);
        items.push_back(std::move(item));
    }
    // Holds one training at most, the first closed one in the catalogue's order, and stays empty
    // when all are open.
    json::Array jobs;
    for (const auto& training : world.catalogue().list("jobs", "trainings")) {
        if (trainingOpen(world, account, training)) continue;
        jobs.push_back(json::Object{{"jobid", training["id"].integer()}, {"jobgroupname", training["name"].text()}});
        break;
    }
    // The life that begins after this goal is counted in. With no rebirth so far this is 1, which
    // goes out as a raise of 0.1, and the one after it as 0.2. Dividing by 100.0 keeps the
    // fraction that whole numbers would lose.
    const int rebirths = life.tensei + 1;
    json::Object kessan{{"money", life.money},
                        {"pastlifetotalmoney", pastLives},
                        {"jobmoney", jobMoney},
                        {"fixedproperty", 0},
                        {"stockmoney", 0},
                        {"othermoney", 0},
                        {"marriagename", life.marriagename},
                        {"childrencount", children},
                        {"childrenmoney", childrenMoney},
                        {"housecount", life.housecount},
                        {"housemoney", 0},
                        {"stockcount", life.stockcount},
                        {"othercount", life.othercount},
                        {"marriagemoney", marriageMoney},
                        {"jobname", life.job},
                        {"totalmoney", total},
                        {"chiryoku", life.chiryoku},
                        {"tairyoku", life.tairyoku},
                        {"miryoku", life.miryoku},
                        {"initchiryoku", life.chiryoku / kCarriedShare},
                        {"inittairyoku", life.tairyoku / kCarriedShare},
                        {"initmiryoku", life.miryoku / kCarriedShare},
                        {"tenseicount", rebirths},
                        {"upvesalary", rebirths * kRaisePerRebirth / 100.0},
                        {"nexttenseicount", rebirths + 1},
                        {"nextvesalary", (rebirths + 1) * kRaisePerRebirth / 100.0},
                        {"rank", rank},
                        {"totalrank", totalRank},
                        {"coin", life.marriage > 0 ? kMarriedCoins : kSettlementCoins},
                        {"point", kSettlementPoints},
                        {"itemlist", std::move(items)},
                        {"joblist", std::move(jobs)},
                        {"postattention", json::Object{{"fontsize", 11}, {"description", kPostAttention}}}};
    // The life ends at the goal; what it leaves to the next one waits for the next start.
    life.pastlifetotalmoney += total;
    // An ended life no longer counts as playing, so items that need a running life are refused
    // from here on.
    life.phase = LifePhase::ended;
    // Taken from the settlement itself, so the next life gets exactly the numbers the player is
    // shown. The tenth is cut down to a whole number: 47 leaves 4, and anything below 10 leaves
    // nothing.
    section(world, account)
        .set("carry", json::Object{{"chiryoku", kessan["initchiryoku"]},
                                   {"tairyoku", kessan["inittairyoku"]},
                                   {"miryoku", kessan["initmiryoku"]}});
    world.changed();
    return kessan;
}

// Pays out what settlement() wrote down, reading the amounts from the stored result and not
// working them out again, so the draw of the item stays as it was shown.
void creditSettlement(World& world, Account& account, const json::Object& kessan) {
    json::Object& life = lifeRecords(world, account);
    // Makes a second serving of the same settlement harmless: the mark is set before anything is
    // paid, and later calls return here.
    if (life["credited"].integer()) return;
    life.set("credited", 1);
    account.avatar.coin += kessan["coin"].integer32();
    account.avatar.point += kessan["point"].integer32();
    for (const auto& item : kessan["itemlist"].array()) itembox::give(world, account, item["id"].integer32());
    json::Object& records = section(world, account);
    // The ids are added to those opened by earlier settlements. trainingOpen reads this list, so
    // the training can be chosen from now on.
    json::Array opened = records["trainings"].array();
    for (const auto& training : kessan["joblist"].array()) opened.push_back(training["jobid"].integer());
    records.set("trainings", std::move(opened));
    world.changed();
}

void registerCareerRequests(Registry& registry) {
    registry.api("/onKiroSelection.api", Access::account, onKiroSelection);
    registry.api("/onEventPost.api", Access::account, onEventPost);
    registry.api("/onJob.api", Access::account, onJob);
    registry.api("/onJobSelection.api", Access::account, onJobSelection);
    registry.api("/onJobEnd.api", Access::account, onJobEnd);
    // Not a request of its own: it joins the start request, which is registered elsewhere, while
    // the five above are answered here in full.
    registry.extend("/onStartSelection.api", carryIntoNewLife);
}

}  // namespace mirufo::server::life
