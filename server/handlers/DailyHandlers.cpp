// The day's start: the login bonuses of the stamp card and of the total login days, the present box, the news
// topics, and the canned messages that players post.

#include <string>
#include <vector>

#include "server/core/Registry.h"
#include "server/handlers/ItemBox.h"

namespace mirufo::server {

namespace {

constexpr auto kSection = "daily";
constexpr auto kItemBoxFull = "itembox is full";
constexpr auto kNoSuchPresent = "プレゼントが見つかりません。";
constexpr auto kNoTweet = "メッセージがありません。";
// After the last listed day, the total-login bonus comes every this many days.
constexpr int kTotalBonusEvery = 10;
constexpr int kTweetsKept = 30;
constexpr std::size_t kTweetBytes = 200;

/// What the player keeps of the day's start, made on the first look.
json::Object& section(Account& account) {
    if (auto* found = account.sections.find(kSection); found && found->objectIfAny()) return *found->objectIfAny();
    account.sections.set(
        kSection, json::Object{{"bonusday", -1}, {"welcomed", 0}, {"nextpresent", 1}, {"presents", json::Array{}}});
    return *account.sections.find(kSection)->objectIfAny();
}

// ---- Rewards: an item, or coins, LOVE tickets or points

struct Currency {
    const char* key;
    const char* name;
    int Avatar::*field;
};

constexpr Currency kCurrencies[] = {
    {"coin", "コイン", &Avatar::coin},
    {"loveticket", "LOVEチケット", &Avatar::loveticket},
    {"point", "ポイント", &Avatar::point},
};

/// The item or currency of a catalogue entry in the keys the game reads, "item" before the item's own. A currency
/// goes with item id 0 and the currency's name, so that the box can say what it is.
json::Object rewardJson(const World& world, const json::Value& entry) {
    json::Object reward;
    const int itemId = entry["itemid"].integer32();
    if (itemId > 0) {
        const auto item = itembox::basicJson(world, itemId);
        for (const auto& member : item.members()) reward.set("item" + member.key, member.value);
        reward.set("itemcount", entry["itemcount"].integer32(1));
    } else {
        std::string name;
        for (const auto& currency : kCurrencies) {
            if (entry[currency.key].integer32() > 0 && name.empty()) name = currency.name;
        }
        reward = json::Object{{"itemid", 0},        {"itemtype", ""},   {"itemname", name}, {"itemdescription", ""},
                              {"itemrare", 0},      {"itemcount", 1},   {"itemkyuyo", -1},  {"itemchiryoku", -1},
                              {"itemtairyoku", -1}, {"itemmiryoku", -1}};
    }
    for (const auto& currency : kCurrencies) {
        reward.set(currency.key, itemId > 0 ? 0 : std::max(0, entry[currency.key].integer32()));
    }
    return reward;
}

/// Hands the reward to the player. False, and nothing given, when an item does not fit into the item box.
bool credit(World& world, Account& account, const json::Value& entry) {
    const int itemId = entry["itemid"].integer32();
    if (itemId > 0) {
        const int count = std::max(1, entry["itemcount"].integer32(1));
        if (!itembox::item(world, itemId) || !itembox::hasRoom(world, account, count)) return false;
        for (int piece = 0; piece < count; ++piece) itembox::give(world, account, itemId);
    } else {
        for (const auto& currency : kCurrencies) {
            account.avatar.*currency.field += std::max(0, entry[currency.key].integer32());
        }
    }
    world.changed();
    return true;
}

// ---- Login bonuses

/// The stamp card's entry of the day: a cycle of seven days.
const json::Value* serialBonus(const World& world, int days) {
    const auto& card = world.catalogue().list("loginbonus", "serial");
    if (days < 1 || card.empty()) return nullptr;
    return &card[static_cast<std::size_t>(days - 1) % card.size()];
}

/// The total-login entry of the day, if the day has one.
const json::Value* totalBonus(const World& world, int days) {
    const auto& list = world.catalogue().list("loginbonus", "total");
    if (list.empty() || days < 1) return nullptr;
    for (const auto& entry : list) {
        if (entry["day"].integer() == days) return &entry;
    }
    const auto lastDay = list.back()["day"].integer();
    if (days < lastDay || days % kTotalBonusEvery != 0 || list.size() < 2) return nullptr;
    const auto round = static_cast<std::size_t>((days - lastDay) / kTotalBonusEvery - 1) % (list.size() - 1);
    return &list[round + 1];
}

/// The day's presents: the welcome ones once, and one of the daily list for every first login of a day.
void addPresent(Account& account, const json::Value& entry) {
    auto& daily = section(account);
    json::Object present = entry.object();
    const auto id = daily["nextpresent"].integer(1);
    present.set("id", id);
    daily.set("nextpresent", id + 1);
    json::Array presents = daily["presents"].array();
    presents.push_back(std::move(present));
    daily.set("presents", std::move(presents));
}

void bringPresents(World& world, Account& account) {
    auto& daily = section(account);
    if (!daily["welcomed"].integer()) {
        for (const auto& entry : world.catalogue().list("presents", "welcome")) addPresent(account, entry);
        daily.set("welcomed", 1);
    }
    const auto& list = world.catalogue().list("presents", "daily");
    if (!list.empty()) {
        addPresent(account, list[static_cast<std::size_t>(std::max(0, account.totalLoginDays - 1)) % list.size()]);
    }
}

/// The first login of a day credits its bonuses, so that the status that follows shows them; a repeat login that
/// day shows the player nothing more.
void addLoginBonuses(Call& call, json::Object& answer) {
    auto& world = call.world();
    auto& account = call.account();
    auto& daily = section(account);
    const auto today = world.day();
    json::Array serial;
    json::Array total;
    if (daily["bonusday"].integer() == today) {
        answer.set("seriallogindays", 0);
        answer.set("totallogindays", 0);
    } else {
        daily.set("bonusday", today);
        if (const auto* entry = serialBonus(world, account.serialLoginDays)) {
            credit(world, account, *entry);
            serial.push_back(rewardJson(world, *entry));
        }
        if (const auto* entry = totalBonus(world, account.totalLoginDays)) {
            credit(world, account, *entry);
            total.push_back(rewardJson(world, *entry));
        }
        bringPresents(world, account);
        world.changed();
    }
    answer.set("serialloginbonus", std::move(serial));
    answer.set("totalloginbonus", std::move(total));
}

// ---- The present box

Reply getPresent(Call& call) {
    json::Array presents;
    for (const auto& present : section(call.account())["presents"].array()) {
        json::Object entry{{"id", present["id"].integer()}, {"description", present["description"].text()}};
        const auto reward = rewardJson(call.world(), present);
        for (const auto& member : reward.members()) entry.set(member.key, member.value);
        presents.push_back(std::move(entry));
    }
    return Reply::ok({{"present", std::move(presents)}});
}

Reply onPresentReceive(Call& call) {
    const auto id = call.integer("id");
    if (!id) return Reply::badRequest();
    auto& daily = section(call.account());
    json::Array presents = daily["presents"].array();
    for (auto present = presents.begin(); present != presents.end(); ++present) {
        if ((*present)["id"].integer() != *id) continue;
        if (!credit(call.world(), call.account(), *present)) return Reply::ng(kItemBoxFull);
        presents.erase(present);
        daily.set("presents", std::move(presents));
        call.world().changed();
        return Reply::ok();
    }
    return Reply::ng(kNoSuchPresent);
}

// ---- Topics

/// The seventeen keys of a topic, in the order the game reads them, and which of them are numbers.
constexpr struct {
    const char* key;
    bool number;
} kTopicKeys[] = {
    {"id", true},
    {"date", false},
    {"type", true},
    {"imagefile", false},
    {"button", false},
    {"url", false},
    {"title", false},
    {"body", false},
    {"fontsize", true},
    {"heart", true},
    {"totalheart", true},
    {"partneravatarid", true},
    {"partnernickname", false},
    {"partneritemid", true},
    {"partnerfitemid", true},
    {"partnersex", false},
    {"lovegamedate", false},
};

Reply getTopics(Call& call) {
    json::Array topics;
    for (const auto& topic : call.catalogue().list("topics", "topics")) {
        json::Object entry;
        for (const auto& [key, number] : kTopicKeys) {
            entry.set(key, number ? json::Value(topic[key].integer()) : json::Value(topic[key].text()));
        }
        topics.push_back(std::move(entry));
    }
    return Reply::ok({{"topicsinfo", std::move(topics)}});
}

// ---- Canned messages

Reply onTweet(Call& call) {
    const auto tweet = call.text("tweet");
    if (!tweet) return Reply::badRequest();
    if (tweet->empty() || tweet->size() > kTweetBytes) return Reply::ng(kNoTweet);
    auto& sections = call.state().sections;
    json::Object daily = sections[kSection].object();
    json::Array tweets = daily["tweets"].array();
    tweets.push_back(json::Object{{"lifeid", call.account().life.id},
                                  {"nickname", call.account().avatar.nickname},
                                  {"tweet", *tweet},
                                  {"time", call.world().seconds()}});
    if (tweets.size() > kTweetsKept) tweets.erase(tweets.begin(), tweets.end() - kTweetsKept);
    daily.set("tweets", std::move(tweets));
    sections.set(kSection, std::move(daily));
    call.world().changed();
    return Reply::ok();
}

}  // namespace

void registerDailyHandlers(Registry& registry) {
    registry.extend("/login.api", addLoginBonuses);
    registry.api("/getPresent.api", Access::account, getPresent);
    registry.api("/onPresentReceive.api", Access::account, onPresentReceive);
    registry.api("/getTopicsInfo.api", Access::account, getTopics);
    registry.api("/onTweet.api", Access::account, onTweet);
}

}  // namespace mirufo::server
