/*
 * Plays an account's days against the server: each test posts requests with the key that SetUp
 * obtained and compares the JSON answers. Time passes only when a test advances the clock, so
 * logins without an advance between them fall on the same day. What the requests cannot arrange,
 * such as money, room in the item box or an opened shop, is written straight into the world's
 * state through edit, and the requests after it meet the changed state. The property tests add
 * helpers to the same fixture for a shop that stays open until the player leaves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/handlers/ItemBox.h"
#include "server/handlers/PropertyShop.h"
#include "tests/server/ServerFixture.h"

namespace mirufo::server::test {
namespace {

// One day in milliseconds: 24 * 60 * 60 * 1000.
constexpr std::int64_t kDay = 86'400'000;

class DailyServer : public ServerTest {
protected:
    void SetUp() override {
        // The board's own action request comes with the board; until then a plain one stands in for it.
        start([](Registry& registry) {
            // Registered only when the path has no route yet, so a board that brings its own
            // handler keeps it.
            if (!registry.route("/onAction.api")) {
                registry.api("/onAction.api", Access::account, [](Call&) { return Reply::ok(); });
            }
        });
        key = registerAndStart("f");
    }

    json::Value login() { return post("/login.api", {{"key", key}}, key); }
    json::Value avatar() { return post("/getStatus.api", {}, key)["avatar"]; }
    json::Value life() { return post("/getStatus.api", {}, key)["life"]; }
    std::string status(const std::string& path, const form::Fields& fields = {}) {
        return post(path, fields, key)["status"].text();
    }
    // Works on the account added last. SetUp registers one, so that is the account of key; a test
    // that registers another would from then on edit that one instead.
    void edit(const std::function<void(World&, Account&)>& change) {
        core().inspect([&](World& world) { change(world, world.state().accounts.back()); });
    }

    std::string key;
};

/// What an entry gives, as "item 3", "coin 20", "loveticket 1" or "point 50".
std::string reward(const json::Value& entry) {
    // Amounts of zero are left out and the rest joined in a fixed order, so an entry with both an
    // item and coins would read "item 3 + coin 20" and one that gives nothing is an empty string.
    // The total login test relies on both.
    std::vector<std::string> parts;
    if (entry["itemid"].integer() > 0) parts.push_back("item " + std::to_string(entry["itemid"].integer()));
    for (const char* currency : {"coin", "loveticket", "point"}) {
        if (entry[currency].integer() > 0)
            parts.push_back(currency + (" " + std::to_string(entry[currency].integer())));
    }
    std::string text;
    for (const auto& part : parts) text += (text.empty() ? "" : " + ") + part;
    return text;
}

TEST_F(DailyServer, TheStampCardGoesRoundSevenDaysAndEveryFirstLoginCreditsBeforeTheStatus) {
    // Seven stamps and then the first again: the eighth login in a row must give what day one
    // gave.
    const std::vector<std::string> card = {"loveticket 1", "loveticket 1", "loveticket 1", "loveticket 2",
                                           "loveticket 2", "loveticket 2", "coin 5",       "loveticket 1"};
    for (std::size_t day = 0; day < card.size(); ++day) {
        // Read ahead of the login, since the login itself credits the bonuses.
        const auto before = avatar();
        const auto answer = login();
        EXPECT_EQ(answer["seriallogindays"].integer(), static_cast<std::int64_t>(day + 1));
        ASSERT_EQ(answer["serialloginbonus"].array().size(), 1u) << day;
        const auto& bonus = answer["serialloginbonus"].array().front();
        EXPECT_EQ(reward(bonus), card[day]) << "day " << day + 1;
        const auto after = avatar();
        // The three currencies are added into one number. On day 1 that is 1 loveticket from the
        // card and 50 points from the total login bonus, so 51 besides the events.
        const auto gained = after["loveticket"].integer() - before["loveticket"].integer() + after["coin"].integer() -
                            before["coin"].integer() + after["point"].integer() - before["point"].integer();
        const auto& totals = answer["totalloginbonus"].array();
        const auto total = totals.empty() ? 0
                                          : totals.front()["coin"].integer() + totals.front()["point"].integer() +
                                                totals.front()["loveticket"].integer();
        // The day's login event may bring its own.
        std::int64_t events = 0;
        for (const auto& event : answer["event"].array()) {
            events += event["coin"].integer() + event["point"].integer() + event["loveticket"].integer();
        }
        // The card's points are not in the sum because the card above holds only lovetickets and
        // coins.
        EXPECT_EQ(gained, bonus["coin"].integer() + bonus["loveticket"].integer() + total + events)
            << "day " << day + 1;

        // Again the same day: nothing to show and nothing more credited.
        const auto again = login();
        // A repeated login answers 0 for both day counts, not the count reached so far.
        EXPECT_EQ(again["seriallogindays"].integer(), 0);
        EXPECT_EQ(again["totallogindays"].integer(), 0);
        EXPECT_TRUE(again["serialloginbonus"].array().empty());
        EXPECT_TRUE(again["totalloginbonus"].array().empty());
        EXPECT_EQ(avatar()["loveticket"].integer(), after["loveticket"].integer());
        // After the last pass the clock already stands one day past the last login, so the single
        // advance behind the loop leaves exactly one day without a login.
        m_clock.advance(kDay);
    }
    // A day missed starts the card again.
    m_clock.advance(kDay);
    EXPECT_EQ(reward(login()["serialloginbonus"].array().front()), "loveticket 1");
}

TEST_F(DailyServer, TotalLoginBonusesComeOnTheirDaysAndEachEntryIsAnItemOrACurrency) {
    std::vector<std::string> totals;
    for (int day = 1; day <= 70; ++day) {
        const auto answer = login();
        ASSERT_EQ(answer["totallogindays"].integer(), day);
        for (const char* list : {"serialloginbonus", "totalloginbonus"}) {
            for (const auto& entry : answer[list].array()) {
                const auto given = reward(entry);
                // reward puts a plus sign only between two parts, so finding one means that the
                // entry gives two things at once.
                EXPECT_EQ(given.find('+'), std::string::npos) << list << " on day " << day << ": " << given;
                EXPECT_FALSE(given.empty()) << list << " on day " << day;
            }
        }
        // On days without a total login bonus the list is empty, and nothing is recorded for them.
        if (!answer["totalloginbonus"].array().empty()) {
            totals.push_back(std::to_string(day) + ": " + reward(answer["totalloginbonus"].array().front()));
            // Holds on day 70 too, so even the last bonus seen here has to announce a later one.
            EXPECT_GT(answer["nexttotalloginbonusdays"].integer(), day);
        }
        m_clock.advance(kDay);
    }
    // Apart from day 1, a bonus comes every tenth day, and days 50, 60 and 70 repeat days 10, 20
    // and 30.
    EXPECT_EQ(totals, (std::vector<std::string>{"1: point 50", "10: coin 20", "20: item 3", "30: loveticket 3",
                                                "40: item 103", "50: coin 20", "60: item 3", "70: loveticket 3"}));
    // The items went into the item box.
    edit([](World& world, Account& account) {
        EXPECT_TRUE(itembox::owns(world, account, 3));
        EXPECT_TRUE(itembox::owns(world, account, 103));
    });
}

TEST_F(DailyServer, PresentsWaitUntilReceivedAndAnItemNeedsRoomInTheBox) {
    login();
    auto presents = post("/getPresent.api", {{"userid", ""}}, key)["present"].array();
    // The welcome presents, then the day's own.
    ASSERT_EQ(presents.size(), 3u);
    EXPECT_EQ(presents[0]["description"].text(), "ミルフォへようこそ！運営チームより");
    EXPECT_EQ(presents[0]["itemname"].text(), "コイン");
    // A present of currency has item id 0 and still carries a name to show.
    EXPECT_EQ(presents[0]["itemid"].integer(), 0);
    EXPECT_EQ(presents[0]["coin"].integer(), 30);
    EXPECT_EQ(presents[1]["itemid"].integer(), 202);
    EXPECT_EQ(presents[1]["itemcount"].integer(), 3);
    EXPECT_EQ(presents[1]["coin"].integer(), 0);
    EXPECT_TRUE(presents[1]["itemname"].isString() && !presents[1]["itemname"].text().empty());
    // An item present must still send the currencies and item values as numbers, not leave them
    // out.
    for (const char* key :
         {"id", "itemrare", "itemkyuyo", "itemchiryoku", "itemtairyoku", "itemmiryoku", "loveticket", "point"}) {
        EXPECT_TRUE(presents[1][key].isNumber()) << key;
    }

    const auto coins = avatar()["coin"].integer();
    // The id is kept as text because it is posted twice: the first receipt takes the present away,
    // the second must not find it.
    const auto coinPresent = std::to_string(presents[0]["id"].integer());
    EXPECT_EQ(status("/onPresentReceive.api", {{"id", coinPresent}}), "OK");
    EXPECT_EQ(avatar()["coin"].integer(), coins + 30);
    EXPECT_EQ(post("/onPresentReceive.api", {{"id", coinPresent}}, key)["error"].text(),
              "プレゼントが見つかりません。");

    // Three pieces do not fit into a box with room for two.
    edit([](World& world, Account& account) { account.avatar.itemmax = itembox::pieceCount(world, account) + 2; });
    const auto itemPresent = std::to_string(presents[1]["id"].integer());
    const auto full = post("/onPresentReceive.api", {{"id", itemPresent}}, key);
    EXPECT_EQ(full["status"].text(), "NG");
    EXPECT_EQ(full["error"].text(), "itembox is full");
    // The refused present must still be waiting, so with more room the same id is accepted.
    edit([](World&, Account& account) { account.avatar.itemmax = 100; });
    EXPECT_EQ(status("/onPresentReceive.api", {{"id", itemPresent}}), "OK");
    edit([](World& world, Account& account) {
        const auto box = itembox::pieces(world, account);
        // The box lists every piece by itself, so counting ids counts pieces: three from the
        // present and one that was there already.
        EXPECT_EQ(std::count(box.begin(), box.end(), 202), 4);
    });
    // Two of the three presents are received, which leaves the day's own.
    EXPECT_EQ(post("/getPresent.api", {{"userid", ""}}, key)["present"].array().size(), 1u);

    // The welcome presents come once; a new day brings its own.
    m_clock.advance(kDay);
    login();
    // The one left from yesterday is kept and today's joins it.
    EXPECT_EQ(post("/getPresent.api", {{"userid", ""}}, key)["present"].array().size(), 2u);
}

TEST_F(DailyServer, TopicsComeInAllFourKindsWithEverything) {
    const auto topics = post("/getTopicsInfo.api", {}, key)["topicsinfo"].array();
    ASSERT_EQ(topics.size(), 4u);
    // The members that must be numbers. Each topic has 17 members, so the other nine must not be.
    const std::vector<std::string> numbers = {
        "id", "type", "fontsize", "heart", "totalheart", "partneravatarid", "partneritemid", "partnerfitemid"};
    for (const auto& topic : topics) {
        EXPECT_EQ(topic.object().size(), 17u);
        for (const auto& member : topic.object().members()) {
            const bool number = std::find(numbers.begin(), numbers.end(), member.key) != numbers.end();
            // Compared both ways: a number sent as text fails, and so does a text sent as a
            // number.
            EXPECT_EQ(member.value.isNumber(), number) << member.key;
        }
    }
    EXPECT_GT(topics[0]["fontsize"].integer(), 0);
    EXPECT_FALSE(topics[0]["title"].text().empty() || topics[0]["date"].text().empty());
    EXPECT_FALSE(topics[1]["button"].text().empty() || topics[1]["url"].text().empty());
    EXPECT_TRUE(topics[2]["button"].text().empty() && !topics[2]["imagefile"].text().empty());
    EXPECT_EQ(topics[3]["type"].integer(), 999);
}

// Adds the shop's requests. The shop counts as open while the action answer holds a "propertyshop"
// object, and selecting id 0 leaves it.
class PropertyServer : public DailyServer {
protected:
    json::Value action() { return post("/onAction.api", {}, key); }
    json::Value select(int id) { return post("/onPropertyShopSelection.api", {{"id", std::to_string(id)}}, key); }
    // Opens the shop directly in the state, so no move on the board is needed to reach it.
    void open() {
        edit([](World& world, Account& account) { property::openShop(world, account); });
    }
    // Keeps the order of the list, so comparing two results also compares the order of the offers.
    static std::vector<int> ids(const json::Value& list) {
        std::vector<int> out;
        for (const auto& entry : list.array()) out.push_back(entry["id"].integer32());
        return out;
    }
    // The first entry with that id, or an empty value when there is none.
    static json::Value entry(const json::Value& list, int id) {
        for (const auto& each : list.array()) {
            if (each["id"].integer() == id) return each;
        }
        return {};
    }
};

TEST_F(PropertyServer, TheShopKeepsItsOffersUntilThePlayerLeavesAndChargesThePrice) {
    EXPECT_FALSE(action()["propertyshop"].isObject());
    // With no shop open, even leaving is refused.
    EXPECT_EQ(select(0)["status"].text(), "NG");
    open();
    const auto first = action()["propertyshop"]["list"];
    ASSERT_EQ(first.array().size(), 6u);
    for (const auto& offer : first.array()) {
        for (const char* key : {"id", "price", "rare", "limit", "remain", "value"}) {
            EXPECT_TRUE(offer[key].isNumber()) << key;
        }
        EXPECT_TRUE(offer["type"].text() == "h" || offer["type"].text() == "s" || offer["type"].text() == "o");
    }
    // The cheapest offer is bought: the money goes at once, the stock and the records follow.
    int cheapest = first.array().front()["id"].integer32();
    for (const auto& offer : first.array()) {
        // Only a strictly lower price replaces the choice, so among equal prices the earliest
        // offer stays.
        if (offer["price"].integer() < entry(first, cheapest)["price"].integer()) cheapest = offer["id"].integer32();
    }
    const auto price = entry(first, cheapest)["price"].integer();
    const auto money = life()["money"].integer();
    const auto bought = select(cheapest);
    EXPECT_EQ(bought["status"].text(), "OK");
    EXPECT_EQ(bought["action"]["propertyid"].integer(), cheapest);
    EXPECT_EQ(life()["money"].integer(), money - price);

    const auto second = action()["propertyshop"]["list"];
    // A purchase neither draws new offers nor reorders them.
    EXPECT_EQ(ids(second), ids(first));
    const auto remain = entry(first, cheapest)["remain"].integer();
    // A negative remain means no limit and stays -1; a limited stock of 5 goes to 4.
    EXPECT_EQ(entry(second, cheapest)["remain"].integer(), remain < 0 ? -1 : remain - 1);
    const auto owned = post("/getProperty.api", {}, key)["property"].array();
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0]["id"].integer(), cheapest);
    EXPECT_EQ(owned[0]["count"].integer(), 1);
    EXPECT_EQ(owned[0]["type"].text(), entry(first, cheapest)["type"].text());
    const auto book = post("/getPropertyBook.api", {}, key)["property"];
    EXPECT_EQ(book.array().size(), 10u);
    // The comparison yields 1 for the property just bought and 0 for the other nine pages.
    for (const auto& page : book.array()) EXPECT_EQ(page["gotstatus"].integer(), page["id"].integer() == cheapest);

    // Too dear, or not on offer here.
    edit([](World&, Account& account) { account.life.money = 0; });
    EXPECT_EQ(select(cheapest)["error"].text(), "お金が足りません。");
    // The money is still 0 here, so an id that is not on offer is reported as such before the
    // price matters.
    EXPECT_EQ(select(999)["error"].text(), "この物件は売っていません。");

    const auto leave = select(0);
    EXPECT_EQ(leave["status"].text(), "OK");
    EXPECT_TRUE(leave["action"].isObject());
    EXPECT_EQ(leave["action"]["itemid"].integer(), 0);
    EXPECT_FALSE(action()["propertyshop"].isObject());
    // An id that was on offer a moment ago now gets the closed shop's message, not the one for an
    // unknown offer.
    EXPECT_EQ(select(cheapest)["error"].text(), "お店は閉まっています。");
}

TEST_F(PropertyServer, TheLastPieceSellsOutAndAnItemThatDoesNotFitIsBuried) {
    // A shop of every property, with money for all of them.
    edit([](World& world, Account& account) {
        // Comes first because the "property" section is looked up and used unchecked below.
        property::openShop(world, account);
        json::Array all;
        for (const auto& each : world.catalogue().list("properties", "properties")) all.push_back(each["id"]);
        account.sections.find("property")->objectIfAny()->set("shop", all);
        account.life.money = 10'000'000;
        // The limit equals the pieces already held, so not even one more fits.
        account.avatar.itemmax = itembox::pieceCount(world, account);
    });
    // The picture comes with an item; the box is full, so it is buried.
    const auto picture = select(9);
    EXPECT_EQ(picture["action"]["itemid"].integer(), 0);
    // The purchase goes through all the same; the lost item is named in the abandon fields while
    // itemid stays 0.
    EXPECT_EQ(picture["action"]["abandonitemid"].integer(), 4);
    EXPECT_FALSE(picture["action"]["abandonitemname"].text().empty());
    edit([](World&, Account& account) { account.avatar.itemmax = 100; });
    const auto yacht = select(3);
    EXPECT_EQ(yacht["action"]["itemid"].integer(), 102);
    EXPECT_EQ(yacht["action"]["itemcount"].integer(), 1);
    EXPECT_EQ(yacht["action"]["abandonitemid"].integer(), 0);

    // One castle in the whole game.
    EXPECT_EQ(entry(action()["propertyshop"]["list"], 10)["remain"].integer(), 1);
    EXPECT_EQ(select(10)["status"].text(), "OK");
    // A sold-out property stays on the list with 0 left.
    EXPECT_EQ(entry(action()["propertyshop"]["list"], 10)["remain"].integer(), 0);
    EXPECT_EQ(select(10)["error"].text(), "売り切れです。");
    const auto counts = life();
    // Three purchases, 1 + 2: the property whose item was buried counts as well.
    EXPECT_EQ(counts["housecount"].integer(), 1);
    EXPECT_EQ(counts["othercount"].integer(), 2);

    // A new life owns nothing, and the book remembers.
    edit([](World&, Account& account) { account.life.phase = LifePhase::ended; });
    ASSERT_EQ(post("/onStartSelection.api", {{"sex", "m"}, {"car", "1"}}, key)["status"].text(), "OK");
    EXPECT_TRUE(post("/getProperty.api", {}, key)["property"].array().empty());
    EXPECT_FALSE(action()["propertyshop"].isObject());
    const auto book = post("/getPropertyBook.api", {}, key)["property"];
    // Property 10 belonged to the life before and stays marked; property 1 was never bought.
    EXPECT_EQ(entry(book, 10)["gotstatus"].integer(), 1);
    EXPECT_EQ(entry(book, 1)["gotstatus"].integer(), 0);
}

TEST_F(DailyServer, ACannedMessageIsKeptAndAnEmptyOneRefused) {
    EXPECT_EQ(status("/onTweet.api", {{"tweet", "今日はとってもいい調子！"}}), "OK");
    EXPECT_EQ(status("/onTweet.api", {{"tweet", ""}}), "NG");
    core().inspect([](World& world) {
        const auto& tweets = world.state().sections["daily"]["tweets"].array();
        // Only the accepted message is stored; the refused one leaves no entry.
        ASSERT_EQ(tweets.size(), 1u);
        EXPECT_EQ(tweets[0]["tweet"].text(), "今日はとってもいい調子！");
    });
}

}  // namespace
}  // namespace mirufo::server::test
