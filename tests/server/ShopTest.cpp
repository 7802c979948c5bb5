#include <gtest/gtest.h>

#include <string>

#include "tests/server/ServerFixture.h"

namespace mirufo::server::test {
namespace {

std::string base64(const std::string& bytes) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 2]);
        out += kLetters[(group >> 18) & 63];
        out += kLetters[(group >> 12) & 63];
        out += i + 1 < bytes.size() ? kLetters[(group >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kLetters[group & 63] : '=';
    }
    return out;
}

/// What the desktop store hands the game for a paid order.
struct Payment {
    std::string data;
    std::string signature;
};

Payment payment(const std::string& order, const std::string& product = "mirufo.coin100") {
    return {R"({"orderId":")" + order + R"(","productId":")" + product +
                R"(","purchaseTime":1800000000000,"purchaseToken":"desktop-token-1"})",
            base64("desktop-store:" + order)};
}

class ShopTest : public ServerTest {
protected:
    json::Value confirm(const Payment& paid, const std::string& key) {
        return post("/onChargingSelection.api", {{"receipt", ""}, {"data", paid.data}, {"signature", paid.signature}},
                    key);
    }

    void setWallet(int coin, int point) {
        core().inspect([&](World& world) {
            for (auto& account : world.state().accounts) {
                account.avatar.coin = coin;
                account.avatar.point = point;
            }
            world.changed();
        });
    }

    json::Value avatar(const std::string& key) { return post("/getStatus.api", {}, key)["avatar"]; }
};

TEST_F(ShopTest, APaidPurchaseIsCreditedOnceHoweverOftenItIsSent) {
    const auto key = registerAndStart();
    const int before = avatar(key)["coin"].integer32();
    const auto paid = payment("desktop.1", "mirufo.coin550");

    const auto first = confirm(paid, key);
    EXPECT_EQ(first["status"].text(), "OK");
    EXPECT_EQ(first["tranid"].text(), "desktop.1");
    EXPECT_EQ(avatar(key)["coin"].integer(), before + 550);
    const auto balance = post("/getChargingItemConfirm.api", {}, key);
    EXPECT_EQ(balance["chargecount"].integer(), 550);
    EXPECT_EQ(balance["freecount"].integer(), before);

    // The answer was lost, or the game closed before it heard it: sent again, even after a restart, it is "OK"
    // with the same order and no more coins, so nothing stays waiting on the device.
    EXPECT_EQ(confirm(paid, key)["tranid"].text(), "desktop.1");
    start();
    EXPECT_EQ(confirm(paid, key)["status"].text(), "OK");
    EXPECT_EQ(avatar(key)["coin"].integer(), before + 550);

    // Another order of the same pack is another purchase.
    EXPECT_EQ(confirm(payment("desktop.2", "mirufo.coin550"), key)["tranid"].text(), "desktop.2");
    EXPECT_EQ(avatar(key)["coin"].integer(), before + 1100);

    // Someone else's order is theirs.
    const auto other = registerPlayer("だれか");
    const auto stolen = confirm(paid, other);
    EXPECT_EQ(stolen["status"].text(), "NG");
    EXPECT_FALSE(stolen["error"].text().empty());
}

TEST_F(ShopTest, OnlyWhatTheStoreSignedIsCredited) {
    const auto key = registerAndStart();
    const auto before = stateBytes();
    const auto good = payment("desktop.7");
    const Payment refused[] = {
        {good.data, ""},
        {good.data, base64("desktop-store:desktop.8")},
        {good.data, good.signature.substr(1)},
        {good.data, "!!!!"},
        {"", good.signature},
        {"{\"orderId\":\"desktop.7\"}", good.signature},
        {"not json", good.signature},
        payment("desktop.9", "mirufo.coin999999"),
    };
    for (const auto& paid : refused) {
        const auto answer = confirm(paid, key);
        EXPECT_EQ(answer["status"].text(), "NG") << paid.data << " " << paid.signature;
        EXPECT_FALSE(answer["error"].text().empty());
    }
    EXPECT_EQ(stateBytes(), before);
}

TEST_F(ShopTest, TheLedgerKeepsBoundedOrdersOfEachPlayer) {
    const auto key = registerAndStart();
    const auto other = registerPlayer("だれか");
    const auto longest = std::string(256, '7');
    EXPECT_EQ(confirm(payment(longest), key)["status"].text(), "OK");
    const auto before = stateBytes();
    const auto tooLong = confirm(payment(longest + "7"), key);
    EXPECT_EQ(tooLong["status"].text(), "NG");
    EXPECT_FALSE(tooLong["error"].text().empty());
    EXPECT_EQ(stateBytes(), before);

    // A thousand orders of one player are kept; the next is refused, and nobody else's is.
    core().inspect([&](World& world) {
        auto& shop = world.state().sections;
        json::Object section = shop["shop"].object();
        json::Object ledger = section["ledger"].object();
        const int id = world.state().accountByKey(key)->id;
        for (int i = 0; i < 998; ++i) {
            ledger.set("old." + std::to_string(i), json::Object{{"account", id}, {"productid", "mirufo.coin100"}});
        }
        section.set("ledger", std::move(ledger));
        shop.set("shop", std::move(section));
        world.changed();
    });
    EXPECT_EQ(confirm(payment("desktop.999"), key)["status"].text(), "OK");
    const int coin = avatar(key)["coin"].integer32();
    const auto full = confirm(payment("desktop.1000"), key);
    EXPECT_EQ(full["status"].text(), "NG");
    EXPECT_FALSE(full["error"].text().empty());
    EXPECT_EQ(avatar(key)["coin"].integer(), coin);
    EXPECT_EQ(confirm(payment("desktop.999"), key)["status"].text(), "OK");
    EXPECT_EQ(confirm(payment("desktop.1001"), other)["status"].text(), "OK");
}

TEST_F(ShopTest, TheCoinShopListsItsPacksAndChecksAChoice) {
    const auto key = registerAndStart();
    const auto list = post("/getChargingItem.api", {}, key);
    ASSERT_EQ(list["status"].text(), "OK");
    const auto& packs = list["chargingitem"].array();
    ASSERT_EQ(packs.size(), 5u);
    for (const auto& pack : packs) {
        EXPECT_FALSE(pack["productid"].text().empty());
        EXPECT_GT(pack["price"].integer(), 0);
        EXPECT_GT(pack["coin"].integer(), 0);
        EXPECT_GT(pack["marketitemid"].integer(), 0);
        EXPECT_EQ(
            post("/chkChargingItemSelection.api", {{"id", std::to_string(pack["id"].integer())}}, key)["status"].text(),
            "OK");
    }
    const auto unknown = post("/chkChargingItemSelection.api", {{"id", "99"}}, key);
    EXPECT_EQ(unknown["status"].text(), "NG");
    EXPECT_FALSE(unknown["error"].text().empty());
}

TEST_F(ShopTest, GachaPricesAndPacks) {
    const auto key = registerAndStart();
    struct Case {
        const char* path;
        int coin;
        int point;
        const char* status;
        std::size_t items;  // 0: a single item at the top level
        int coinAfter;
        int pointAfter;
    };
    const Case cases[] = {
        {"/onGachaPremium.api", 19, 0, "NG", 0, 19, 0},
        {"/onGachaPremium.api", 20, 0, "OK", 0, 0, 0},
        {"/onGachaPremiumPack.api", 99, 0, "NG", 0, 99, 0},
        {"/onGachaPremiumPack.api", 100, 0, "OK", 6, 0, 0},
        {"/onGacha.api", 0, 9, "NG", 0, 0, 9},
        {"/onGacha.api", 0, 10, "OK", 0, 0, 0},
        {"/onGachaPack.api", 0, 9, "NG", 0, 0, 9},
        {"/onGachaPack.api", 0, 25, "OK", 2, 0, 5},
        {"/onGachaPack.api", 0, 250, "OK", 10, 0, 150},
    };
    for (const auto& c : cases) {
        setWallet(c.coin, c.point);
        const auto answer = post(c.path, {}, key);
        EXPECT_EQ(answer["status"].text(), c.status) << c.path << " " << c.coin << " " << c.point;
        if (answer["status"].text() == "NG") {
            EXPECT_FALSE(answer["error"].text().empty());
        } else if (c.items == 0) {
            EXPECT_GT(answer["itemid"].integer(), 0);
            EXPECT_FALSE(answer["itemname"].text().empty());
            EXPECT_GE(answer["itemcount"].integer(), 1);
        } else {
            EXPECT_EQ(answer["list"].array().size(), c.items) << c.path;
        }
        const auto wallet = avatar(key);
        EXPECT_EQ(wallet["coin"].integer(), c.coinAfter) << c.path;
        EXPECT_EQ(wallet["point"].integer(), c.pointAfter) << c.path;
    }
}

TEST_F(ShopTest, DrawnItemsGoIntoTheBoxAndAFullBoxRefuses) {
    const auto key = registerAndStart();
    setWallet(1000, 1000);
    // The first draw of an item the player never had is new; the count is of the pieces in the box.
    const auto box = [&] {
        std::vector<int> pieces;
        core().inspect([&](World& world) {
            for (const auto& id : world.state().accounts.front().sections["items"]["box"].array()) {
                pieces.push_back(id.integer32());
            }
        });
        return pieces;
    };
    post("/getItem.api", {}, key);  // the first look fills the box with what a new player has
    for (int i = 0; i < 12; ++i) {
        const auto before = box();
        const auto item = post("/onGacha.api", {}, key);
        const int id = item["itemid"].integer32();
        const auto had = std::count(before.begin(), before.end(), id);
        EXPECT_EQ(item["itemcount"].integer(), had + 1);
        if (had > 0) {
            EXPECT_EQ(item["itemnew"].integer(), 0);
        }
        EXPECT_EQ(box().size(), before.size() + 1);
        EXPECT_EQ(box().front(), id);
    }

    core().inspect([](World& world) {
        world.state().accounts.front().avatar.itemmax =
            static_cast<int>(world.state().accounts.front().sections["items"]["box"].array().size());
        world.changed();
    });
    const int coins = avatar(key)["coin"].integer32();
    for (const char* path : {"/onGachaPremium.api", "/onGachaPremiumPack.api", "/onGacha.api", "/onGachaPack.api",
                             "/onGachaPremiumTutorial.api"}) {
        const auto answer = post(path, {}, key);
        EXPECT_EQ(answer["status"].text(), "NG") << path;
        EXPECT_EQ(answer["error"].text(), "itembox is full") << path;
    }
    EXPECT_EQ(avatar(key)["coin"].integer(), coins);
}

TEST_F(ShopTest, TheTutorialDrawIsFreeAndARepeatGetsTheSameItem) {
    const auto key = registerAndStart();
    setWallet(0, 0);
    const auto first = post("/onGachaPremiumTutorial.api", {}, key);
    ASSERT_EQ(first["status"].text(), "OK");
    EXPECT_EQ(first["itemcount"].integer(), 1);
    const auto again = post("/onGachaPremiumTutorial.api", {}, key);
    EXPECT_EQ(again["status"].text(), "OK");
    EXPECT_EQ(again["itemid"].integer(), first["itemid"].integer());
    EXPECT_EQ(again["itemcount"].integer(), 1);
    EXPECT_EQ(avatar(key)["coin"].integer(), 0);
}

TEST_F(ShopTest, ExchangeRewardsLimitsAndRefusals) {
    const auto key = registerAndStart();
    setWallet(2000, 0);
    const auto before = avatar(key);

    EXPECT_EQ(post("/onExchangeItemSelection.api", {{"id", "1"}}, key)["status"].text(), "OK");
    EXPECT_EQ(post("/onExchangeItemSelection.api", {{"id", "8"}}, key)["status"].text(), "OK");
    const auto after = avatar(key);
    EXPECT_EQ(after["loveticket"].integer(), before["loveticket"].integer() + 1);
    EXPECT_EQ(after["itemmax"].integer(), before["itemmax"].integer() + 10);
    EXPECT_EQ(after["coin"].integer(), 2000 - 30 - 50);

    // The glass shoes can be had once; the dress three times, and the list says when one is left.
    EXPECT_EQ(post("/onExchangeItemSelection.api", {{"id", "5"}}, key)["status"].text(), "OK");
    const auto soldOut = post("/onExchangeItemSelection.api", {{"id", "5"}}, key);
    EXPECT_EQ(soldOut["error"].text(), "soldout");
    post("/onExchangeItemSelection.api", {{"id", "3"}}, key);
    post("/onExchangeItemSelection.api", {{"id", "3"}}, key);
    std::map<std::int64_t, json::Value> shown;
    const auto list = post("/getExchangeItem.api", {}, key);
    for (const auto& entry : list["exchangeitem"].array()) {
        shown[entry["id"].integer()] = entry;
    }
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown[5]["soldout"].integer(), 1);
    EXPECT_EQ(shown[3]["few"].integer(), 1);
    EXPECT_EQ(shown[3]["soldout"].integer(), 0);
    EXPECT_EQ(shown[1]["soldout"].integer(), 0);
    EXPECT_EQ(shown[1]["few"].integer(), 0);
    EXPECT_EQ(shown[1]["coinprice"].integer(), 30);

    setWallet(10, 0);
    const auto shortOf = post("/onExchangeItemSelection.api", {{"id", "2"}}, key);
    EXPECT_EQ(shortOf["status"].text(), "NG");
    EXPECT_FALSE(shortOf["error"].text().empty());
    const auto unknown = post("/onExchangeItemSelection.api", {{"id", "77"}}, key);
    EXPECT_FALSE(unknown["error"].text().empty());
    EXPECT_EQ(avatar(key)["coin"].integer(), 10);

    setWallet(2000, 0);
    core().inspect([](World& world) {
        auto& account = world.state().accounts.front();
        account.avatar.itemmax = static_cast<int>(account.sections["items"]["box"].array().size());
        world.changed();
    });
    EXPECT_EQ(post("/onExchangeItemSelection.api", {{"id", "2"}}, key)["error"].text(), "itembox is full");
    EXPECT_EQ(avatar(key)["coin"].integer(), 2000);
    // Tickets and places take no room in the box.
    EXPECT_EQ(post("/onExchangeItemSelection.api", {{"id", "1"}}, key)["status"].text(), "OK");
    EXPECT_EQ(post("/onExchangeItemSelection.api", {{"id", "8"}}, key)["status"].text(), "OK");
}

TEST_F(ShopTest, SpendingTakesFreeCoinsFirst) {
    const auto key = registerAndStart();
    setWallet(30, 0);
    confirm(payment("desktop.3"), key);  // 100 bought
    post("/onGachaPremium.api", {}, key);
    post("/onGachaPremium.api", {}, key);
    auto balance = post("/getChargingItemConfirm.api", {}, key);
    EXPECT_EQ(balance["chargecount"].integer(), 90);
    EXPECT_EQ(balance["freecount"].integer(), 0);
}

}  // namespace
}  // namespace mirufo::server::test
