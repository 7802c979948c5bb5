/*
 * Sends the requests for the item box, the mixing tutorial, use, sale, mixing, the dressing room
 * and the trophy book, and checks both the answers and the state they leave. The fixture registers
 * a player with a begun life and keeps the key that the helpers send along. Two helpers reach past
 * the requests and change the newest account in the world, while others read the result back
 * through fresh requests. Uses, sales and mixes alter the account for the lines after them, so the
 * order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/handlers/ItemBox.h"
#include "tests/server/ServerFixture.h"

namespace mirufo::server::test {
namespace {

// Keeps the answer's order and its duplicates, so a comparison with a list checks the position and
// number of pieces as well as their kinds.
std::vector<int> ids(const json::Value& items) {
    std::vector<int> out;
    for (const auto& item : items.array()) out.push_back(item["id"].integer32());
    return out;
}

/// A copy, so that it outlives the answer it came from; the null value when the item is not listed.
json::Value entryOf(const json::Value& items, int id) {
    // With several pieces of one kind the first listed is returned, which is enough where the
    // pieces read alike.
    for (const auto& item : items.array()) {
        if (item["id"].integer() == id) return item;
    }
    return {};
}

class ItemsServer : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        key = registerAndStart("f");
    }

    json::Value box() { return post("/getItem.api", {}, key)["item"]; }
    json::Value life() { return post("/getStatus.api", {}, key)["life"]; }
    json::Value avatar() { return post("/getStatus.api", {}, key)["avatar"]; }
    std::string status(const std::string& path, const form::Fields& fields = {}) {
        return post(path, fields, key)["status"].text();
    }

    // Puts pieces straight into the box without a request. Later pieces are listed earlier, so
    // give({2, 203}) appears as 203, 2.
    void give(std::initializer_list<int> items) {
        core().inspect([&](World& world) {
            // The last account must be the one behind the key, so a test that registers another
            // player has to switch the key as well.
            auto& account = world.state().accounts.back();
            // A failed ASSERT returns from this lambda only; the test goes on with the remaining
            // items not given.
            for (const int id : items) ASSERT_TRUE(itembox::give(world, account, id)) << id;
        });
    }
    void edit(const std::function<void(Account&)>& change) {
        core().inspect([&](World& world) { change(world.state().accounts.back()); });
    }

    // Tests may replace the key to act as another player, as the one about a life not yet begun
    // does.
    std::string key;
};

TEST_F(ItemsServer, ANewBoxHoldsTheWornItemsAndTheStartersAPieceAnEntryWithTextRecipes) {
    const auto items = box();
    EXPECT_EQ(ids(items), (std::vector<int>{1, 101, 2, 202, 203}));
    for (const auto& item : items.array()) {
        EXPECT_TRUE(item["type"].isString());
        EXPECT_EQ(item["count"].integer(), 1);
        for (const char* recipes : {"materialitems", "materialtypes", "materialnames", "materialgotstatuses",
                                    "composeditem", "composedtype", "composedgotstatus"}) {
            // Checked as fatal because the loop below walks the value as an array.
            ASSERT_TRUE(item[recipes].isArray()) << recipes;
            for (const auto& text : item[recipes].array()) EXPECT_TRUE(text.isString()) << recipes;
        }
    }
    const auto everyday = entryOf(items, 1);
    EXPECT_EQ(everyday["type"].text(), "1");
    EXPECT_EQ(everyday["salemoney"].integer(), 100);
    // A worn bonus of 0 is no salary; the stats are shown even when they are 0.
    EXPECT_EQ(everyday["kyuyo"].integer(), -1);
    EXPECT_EQ(everyday["miryoku"].integer(), 0);
    // Position 0 of every recipe list describes the same recipe: materials 304 and 303 on base 1
    // make item 8, which has not been made yet.
    EXPECT_EQ(everyday["materialitems"].array().at(0).text(), "304,303");
    EXPECT_EQ(everyday["materialtypes"].array().at(0).text(), "9,9");
    EXPECT_EQ(everyday["materialnames"].array().at(0).text(), "ボタン,毛糸");
    EXPECT_EQ(everyday["composeditem"].array().at(0).text(), "8");
    EXPECT_EQ(everyday["composedtype"].array().at(0).text(), "1");
    EXPECT_EQ(everyday["composedgotstatus"].array().at(0).text(), "0");
    // Usable items carry no wearing bonuses.
    const auto drink = entryOf(items, 202);
    EXPECT_EQ(drink["type"].text(), "6");
    EXPECT_EQ(drink["tairyoku"].integer(), -1);
    EXPECT_EQ(drink["warning"].text(), "");
    EXPECT_EQ(drink["materialitems"].array().at(0).text(), "203,204");
}

TEST_F(ItemsServer, TheTutorialBoxLeadsWithABaseOfTwoRecipesTheFirstMatchedAndEndsWithACostumeFirst) {
    // The first request does more than read: it adds the base 5 and the materials 301 and 302
    // ahead of the five starter pieces, which makes eight.
    auto tutorial = post("/getItemTutorial.api", {}, key);
    EXPECT_EQ(tutorial["tutorial"].integer(), 1);
    const auto& items = tutorial["item"];
    EXPECT_EQ(ids(items), (std::vector<int>{5, 301, 302, 1, 101, 2, 202, 203}));
    const auto& base = items.array().at(0);
    ASSERT_EQ(base["materialitems"].array().size(), 2u);
    EXPECT_EQ(base["materialitems"].array().at(0).text(), "301,302");
    // One flag for each material of the recipe: the first needs two and both are there, the second
    // needs three and has none.
    EXPECT_EQ(base["materialgotstatuses"].array().at(0).text(), "1,1");
    EXPECT_EQ(base["materialgotstatuses"].array().at(1).text(), "0,0,0");
    // Asking again hands out nothing more.
    EXPECT_EQ(ids(post("/getItemTutorial.api", {}, key)["item"]).size(), 8u);

    const auto mixed = post("/onItemComposeTutorial.api", {}, key);
    EXPECT_EQ(mixed["status"].text(), "OK");
    EXPECT_EQ(mixed["action"]["id"].integer(), 6);
    EXPECT_EQ(mixed["action"]["type"].text(), "1");
    EXPECT_EQ(mixed["action"]["count"].integer(), 1);
    // The mix takes 5, 301 and 302 and puts the new 6 in front, so eight pieces become six.
    EXPECT_EQ(ids(box()), (std::vector<int>{6, 1, 101, 2, 202, 203}));
    EXPECT_EQ(post("/getItemTutorial.api", {}, key)["tutorial"].integer(), 0);
    EXPECT_EQ(status("/onItemComposeTutorial.api"), "NG");
}

// The tutorial's page locks every control of the box but the mix button of its first piece.
TEST_F(ItemsServer, TheTutorialBaseLeadsTheBoxWhateverCameSinceAndWithoutItTheTutorialIsOver) {
    ASSERT_EQ(post("/getItemTutorial.api", {}, key)["tutorial"].integer(), 1);
    // Newer pieces would otherwise head the list, so these two show that the tutorial's three are
    // moved to the front on purpose.
    give({2, 203});
    const auto again = post("/getItemTutorial.api", {}, key);
    EXPECT_EQ(again["tutorial"].integer(), 1);
    EXPECT_EQ(ids(again["item"]), (std::vector<int>{5, 301, 302, 203, 2, 1, 101, 2, 202, 203}));

    // Selling the base alone ends the tutorial, although both of its materials are still in the
    // box.
    ASSERT_EQ(status("/onItemSale.api", {{"id", "5"}}), "OK");
    EXPECT_EQ(post("/getItemTutorial.api", {}, key)["tutorial"].integer(), 0);
    EXPECT_EQ(status("/onItemComposeTutorial.api"), "NG");
}

TEST_F(ItemsServer, ABoxWithNoRoomForTheTutorialsHandoutHasNoTutorial) {
    // The five starter pieces already fill this limit. The handout needs three more places, and
    // the unchanged list below shows that no part of it is given.
    edit([](Account& account) { account.avatar.itemmax = 5; });
    const auto tutorial = post("/getItemTutorial.api", {}, key);
    EXPECT_EQ(tutorial["tutorial"].integer(), 0);
    EXPECT_EQ(ids(tutorial["item"]), (std::vector<int>{1, 101, 2, 202, 203}));
    EXPECT_EQ(status("/onItemComposeTutorial.api"), "NG");
}

TEST_F(ItemsServer, UsingAnItemWritesTheLifeAndAnswersWhatChanged) {
    // One piece of each kind, used up in turn below; a second 201 follows later to meet the
    // refusal.
    give({201, 204, 205, 206});
    // Starting at 98 makes the one point from item 204 visible as 98 before and 99 after.
    edit([](Account& account) { account.life.miryoku = 98; });

    auto used = post("/onItemUse.api", {{"id", "204"}}, key);
    EXPECT_EQ(used["status"].text(), "OK");
    EXPECT_EQ(used["miryokubefore"].integer(), 98);
    EXPECT_EQ(used["miryokuafter"].integer(), 99);
    // The stats it leaves alone are 0, which the game does not show.
    EXPECT_EQ(used["chiryokubefore"].integer(), 0);
    EXPECT_EQ(used["tairyokuafter"].integer(), 0);
    EXPECT_EQ(used["description"].text(), "魅力が1上がった！");
    EXPECT_EQ(life()["miryoku"].integer(), 99);

    // The fixed number is kept by the server; a second ticket warns instead.
    used = post("/onItemUse.api", {{"id", "201"}}, key);
    EXPECT_EQ(used["nextdeme"].integer(), 10);
    EXPECT_EQ(life()["nextdeme"].integer(), 10);
    give({201});
    // The box entry warns about the same condition that makes the use fail, so the player can be
    // told before trying.
    EXPECT_EQ(entryOf(box(), 201)["warning"].text(), "次のルーレットの数は、もう決まっています。");
    EXPECT_EQ(status("/onItemUse.api", {{"id", "201"}}), "NG");

    used = post("/onItemUse.api", {{"id", "205"}}, key);
    // The answer names the square reached, not the distance. Both are 5 here because the life is
    // still at its start; from square 42 the next test gets 45.
    EXPECT_EQ(used["warpmasu"].integer(), 5);
    EXPECT_EQ(life()["masu"].integer(), 5);

    used = post("/onItemUse.api", {{"id", "206"}}, key);
    EXPECT_EQ(used["99box"].integer(), 1);
    EXPECT_EQ(life()["chiryoku"].integer(), 99);
    EXPECT_EQ(life()["tairyoku"].integer(), 99);
    // Item 206 has just set the stats to 99, so the drink has nothing left to raise.
    EXPECT_EQ(entryOf(box(), 202)["warning"].text(), "これ以上は上がりません。");

    const auto left = ids(box());
    // Used pieces leave the box. Item 201 is left out of the count because its second piece was
    // refused and is still there.
    EXPECT_EQ(std::count(left.begin(), left.end(), 204) + std::count(left.begin(), left.end(), 205) +
                  std::count(left.begin(), left.end(), 206),
              0);
    // Item 1 is owned but is a costume, and 999 is not in the box; both are refused in the same
    // way.
    EXPECT_EQ(status("/onItemUse.api", {{"id", "1"}}), "NG");
    EXPECT_EQ(status("/onItemUse.api", {{"id", "999"}}), "NG");
}

TEST_F(ItemsServer, AWarpGoesNoFurtherThanAMoveWouldAndNowhereFromTheGoal) {
    // The first piece is spent at square 42; the second has to remain so that its warning can be
    // read at the goal.
    give({205, 205});
    // The first career crossroads lies three squares on.
    edit([](Account& account) { account.life.masu = 42; });
    // Five squares from 42 would be 47, but the crossroads at 45 stops the warp as it would stop a
    // move.
    EXPECT_EQ(post("/onItemUse.api", {{"id", "205"}}, key)["warpmasu"].integer(), 45);
    EXPECT_EQ(life()["masu"].integer(), 45);
    edit([](Account& account) { account.life.masu = 299; });
    EXPECT_EQ(entryOf(box(), 205)["warning"].text(), "ここからは進めません。");
    EXPECT_EQ(status("/onItemUse.api", {{"id", "205"}}), "NG");
}

TEST_F(ItemsServer, NothingIsUsedBeforeALifeHasBegun) {
    // This player is registered without starting a life. It is now the newest account, and the new
    // key makes the helpers speak for it.
    key = registerPlayer("あとから");
    const auto drink = entryOf(box(), 202);
    EXPECT_EQ(drink["warning"].text(), "人生がはじまってから使おう。");
    EXPECT_EQ(status("/onItemUse.api", {{"id", "202"}}), "NG");
}

TEST_F(ItemsServer, ASaleTakesAnUnwornPieceAndPaysItsPrice) {
    // Amounts are compared with this starting sum, so the test does not depend on how much money a
    // new life has.
    const auto money = life()["money"].integer();
    EXPECT_EQ(status("/onItemSale.api", {{"id", "2"}}), "OK");
    EXPECT_EQ(life()["money"].integer(), money + 300);
    // The only piece of the worn costume cannot go; a second piece can.
    EXPECT_EQ(status("/onItemSale.api", {{"id", "1"}}), "NG");
    give({1});
    EXPECT_EQ(status("/onItemSale.api", {{"id", "1"}}), "OK");
    EXPECT_EQ(ids(box()), (std::vector<int>{1, 101, 202, 203}));
    EXPECT_EQ(avatar()["itemid"].integer(), 1);
    // The single piece of item 2 went in the first sale, so there is none left to sell.
    EXPECT_EQ(status("/onItemSale.api", {{"id", "2"}}), "NG");
    // The two sales that went through pay 300 and 100; the refused ones leave the money alone.
    EXPECT_EQ(life()["money"].integer(), money + 400);
}

TEST_F(ItemsServer, MixingNeedsTheRecipeAndAnUnwornPieceOfEachPart) {
    struct Case {
        const char* base;
        const char* materials;
        const char* status;
    };
    give({304, 303});
    // Ordered as the game may send them; the worn costume is the base and has no second piece.
    EXPECT_EQ(status("/onItemCompose.api", {{"id", "1"}, {"materialids", "303,304"}}), "NG");
    // A second piece of the costume serves as the base, so the worn one can stay on.
    give({1});
    // The rows run in order against one box. The fourth uses up the materials, which is why the
    // same recipe fails in the fifth, and the order of the ids within a recipe does not matter.
    const Case cases[] = {
        {"1", "304", "NG"},                                  // not a recipe of this base
        {"1", "304,303,303", "NG"},                          // nor this
        {"2", "303,303,305", "NG"},                          // a recipe, but the parts are not there
        {"1", "303,304", "OK"},     {"1", "304,303", "NG"},  // the materials are gone now
    };
    for (const auto& [base, materials, expected] : cases) {
        EXPECT_EQ(status("/onItemCompose.api", {{"id", base}, {"materialids", materials}}), expected)
            << base << " " << materials;
    }
    EXPECT_EQ(ids(box()).front(), 8);
    // The mix took the spare piece, so the worn costume is still item 1.
    EXPECT_EQ(avatar()["itemid"].integer(), 1);
    // This flag was 0 for a new box and turns to 1 once the recipe's result has been made.
    EXPECT_EQ(entryOf(box(), 1)["composedgotstatus"].array().at(0).text(), "1");

    // A letter among the digits, an empty place between commas and a wrong separator are bad
    // requests, answered with 400 and not with the NG of a well-formed mix that cannot be done.
    // The request goes through handle directly so that this status can be read.
    for (const char* malformed : {"3O4", "304,,303", "304;303"}) {
        const auto answer =
            core().handle(Request::api("/onItemCompose.api", {{"id", "1"}, {"materialids", malformed}}, key));
        EXPECT_EQ(answer.status, 400) << malformed;
    }
}

TEST_F(ItemsServer, TheDressingRoomListsEachOwnedKindOnceAndWearsOnlyWhatIsOwned) {
    give({3, 3, 102});
    const auto room = post("/getRoomItem.api", {}, key)["item"];
    // The two pieces of 3 become one entry, and the usable items 202 and 203 are left out because
    // they cannot be worn.
    EXPECT_EQ(ids(room), (std::vector<int>{102, 3, 1, 101, 2}));

    struct Case {
        const char* cid;
        const char* fid;
        const char* status;
        int itemid, fitemid;
    };
    // Each row starts from what the one before left on. An id of -1 keeps that slot and 0 empties
    // it, so {"-1", "102"} changes the foot item and leaves costume 3. A refused row must change
    // neither slot.
    const Case cases[] = {
        {"3", "-1", "OK", 3, 101},   {"-1", "102", "OK", 3, 102}, {"4", "-1", "NG", 3, 102},  // not owned
        {"101", "-1", "NG", 3, 102},  // a foot item is no costume
        {"0", "0", "OK", 0, 0},       // nothing worn
        {"2", "101", "OK", 2, 101},
    };
    for (const auto& [cid, fid, expected, itemid, fitemid] : cases) {
        EXPECT_EQ(status("/onAvatarCostumeSelection.api", {{"cid", cid}, {"fid", fid}}), expected) << cid << fid;
        const auto worn = avatar();
        EXPECT_EQ(worn["itemid"].integer(), itemid);
        EXPECT_EQ(worn["fitemid"].integer(), fitemid);
    }
}

TEST_F(ItemsServer, TheTrophyBookListsEveryTrophyAndKeepsWhatWasEarned) {
    auto book = post("/getTrophyBook.api", {}, key)["trophy"];
    // The book lists trophies not yet earned too, so the number is the same for a new player.
    ASSERT_EQ(book.array().size(), 18u);
    for (const auto& trophy : book.array()) {
        EXPECT_TRUE(trophy["gotstatus"].isInteger());
        EXPECT_FALSE(trophy["name"].text().empty());
    }
    EXPECT_EQ(entryOf(book, 5)["gotstatus"].integer(), 0);

    EXPECT_EQ(status("/onItemSale.api", {{"id", "2"}}), "OK");
    EXPECT_EQ(status("/onAvatarCostumeSelection.api", {{"cid", "0"}, {"fid", "-1"}}), "OK");
    // Sets the sum directly, so no request has seen this money until the book is asked for.
    edit([](Account& account) { account.life.money = 2'000'000; });
    // This must be asked while the money is there: it is the one request between the two edits, so
    // trophy 16 has to be recorded here to survive the second.
    book = post("/getTrophyBook.api", {}, key)["trophy"];
    for (const int earned : {5, 7, 16}) EXPECT_EQ(entryOf(book, earned)["gotstatus"].integer(), 1) << earned;
    // A trophy whose condition was not met stays at 0, so the book is not simply marking them all.
    EXPECT_EQ(entryOf(book, 6)["gotstatus"].integer(), 0);
    // Money spent again takes nothing back.
    edit([](Account& account) { account.life.money = 0; });
    EXPECT_EQ(entryOf(post("/getTrophyBook.api", {}, key)["trophy"], 16)["gotstatus"].integer(), 1);
}

}  // namespace
}  // namespace mirufo::server::test
