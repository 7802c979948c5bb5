/*
 * Plays the item box by taps and checks the outcome on the screen, in the game's own life record
 * and in the account on the server. Items are given and the account is edited before the box
 * opens, while a refusal is set ahead of the request it is meant for and lasts to the end of the
 * test. Cells are tapped by box index: given items go to the front and push the starters back, and
 * a used or sold item lets those behind it move up.
 */
#include "api/records/VQAvatar.h"
#include "api/records/VQLife.h"
#include "tests/items/play/ItemJourney.h"

namespace mirufo::test {
namespace {

// A new player's box: the worn costume and foot item, then the starters.
enum StartingBox { kEveryday = 0, kSneakers = 1, kGymClothes = 2, kDrink = 3, kBook = 4 };

// The ids in the order the server keeps them, which is also the order of the cells.
std::vector<int> boxOf(const server::Account& account) {
    std::vector<int> ids;
    for (const auto& id : account.sections["items"]["box"].array()) ids.push_back(id.integer32());
    return ids;
}

TEST_F(ItemJourney, UsingAnItemShowsWhatItDidWritesTheLifeAndFetchesTheBoxAgain) {
    openItemBox(true);
    EXPECT_TRUE(reads("5/100個"));
    tapCell(kDrink);
    EXPECT_TRUE(reads("栄養ドリンク"));
    ASSERT_TRUE(press("itembox_btn_use.png"));
    ASSERT_TRUE(sees("itembox_use_conf.png"));
    shot("use-confirm");
    ASSERT_TRUE(press("itembox_btn_use_ok.png"));
    ASSERT_TRUE(waitFor("itemuse_back.png"));
    shot("use-result");
    EXPECT_TRUE(reads("体力が3上がった！"));
    // The drink adds 3 to a life that started at 10.
    EXPECT_EQ(VQLife::getInstance()->getTairyoku(), 13);
    // The box comes again while the result is up.
    EXPECT_TRUE(reads("4/100個"));
    EXPECT_EQ(boxOf(account()), (std::vector<int>{1, 101, 2, 203}));
    ASSERT_TRUE(press("itemuse_ok.png"));
    EXPECT_FALSE(sees("itemuse_back.png"));

    // A refused use leaves the window up, to try again or to cancel.
    refuse("/onItemUse.api");
    // The drink is gone, so the book has moved from index 4 to 3.
    tapCell(3);
    EXPECT_TRUE(reads("参考書"));
    ASSERT_TRUE(press("itembox_btn_use.png"));
    ASSERT_TRUE(press("itembox_btn_use_ok.png"));
    EXPECT_TRUE(sees("itembox_use_conf.png"));
    EXPECT_FALSE(sees("itemuse_back.png"));
    ASSERT_TRUE(press("itembox_btn_use_no.png"));
    EXPECT_FALSE(sees("itembox_use_conf.png"));
    EXPECT_EQ(VQLife::getInstance()->getChiryoku(), 10);
    EXPECT_EQ(missing(), std::vector<std::string>{});
}

TEST_F(ItemJourney, AfterARefusedReloadACellOfTheOldBoxDoesNothing) {
    openItemBox(true);
    // Set after the box has opened, so that the first fetch is answered and only the one after the
    // use is refused.
    refuse("/getItem.api");
    tapCell(kDrink);
    ASSERT_TRUE(press("itembox_btn_use.png"));
    ASSERT_TRUE(press("itembox_btn_use_ok.png"));
    ASSERT_TRUE(waitFor("itemuse_back.png"));
    ASSERT_TRUE(press("itemuse_ok.png"));
    // The refused answer left the box empty, while the grid still shows the old one.
    tapCell(kGymClothes);
    EXPECT_FALSE(reads("体操服"));
    EXPECT_FALSE(sees("itembox_btn_avatar1.png"));
    EXPECT_TRUE(sees("itembox_back.png"));
}

TEST_F(ItemJourney, AnItemThatCannotBeUsedNowWarnsAndSendsNothing) {
    give({201});
    // With a next number already set, the game itself stops the ticket: the warning takes the
    // place of the question, and the count at the end shows that no use was sent.
    edit([](server::Account& account) { account.life.nextdeme = 3; });
    openItemBox(true);
    tapCell(0);
    EXPECT_TRUE(reads("ルーレットチケット"));
    ASSERT_TRUE(press("itembox_btn_use.png"));
    ASSERT_TRUE(waitFor("itembox_use_message.png"));
    shot("use-warning");
    EXPECT_TRUE(reads("次のルーレットの数は、もう決まっています。"));
    ASSERT_TRUE(press("itembox_use_close.png"));
    EXPECT_FALSE(sees("itembox_use_message.png"));
    EXPECT_EQ(requested("/onItemUse.api"), 0);
}

TEST_F(ItemJourney, AWarpAndAFixedNumberAreKeptByTheLifeAndTheServer) {
    // The piece given last lies in front: 201 is cell 0, and once it is used 205 takes its place.
    give({205, 201});
    openItemBox(true);
    tapCell(0);
    ASSERT_TRUE(press("itembox_btn_use.png"));
    ASSERT_TRUE(press("itembox_btn_use_ok.png"));
    ASSERT_TRUE(waitFor("itemuse_back.png"));
    EXPECT_TRUE(reads("次のルーレットは10！"));
    EXPECT_EQ(VQLife::getInstance()->getNextDeme(), 10);
    ASSERT_TRUE(press("itemuse_ok.png"));
    tapCell(0);
    EXPECT_TRUE(reads("ワープの羽"));
    ASSERT_TRUE(press("itembox_btn_use.png"));
    ASSERT_TRUE(press("itembox_btn_use_ok.png"));
    ASSERT_TRUE(waitFor("itemuse_back.png"));
    EXPECT_EQ(VQLife::getInstance()->getMasu(), 5);
    EXPECT_EQ(account().life.masu, 5);
    // The number fixed by the first item outlasts the use of the second.
    EXPECT_EQ(account().life.nextdeme, 10);
    ASSERT_TRUE(press("itemuse_ok.png"));
    ASSERT_TRUE(press("common_avatar_btn_back.png"));
    EXPECT_FALSE(sees("itembox_back.png"));
}

TEST_F(ItemJourney, SellingPaysThePriceARareItemAsksTwiceAndARefusalClosesAsACancel) {
    give({4});
    openItemBox(true);
    // Later amounts count from here: 300 for the gym clothes, then 2000 for the dress make 2300.
    const auto money = VQLife::getInstance()->getMoney();
    // The worn costume is marked and cannot be sold.
    tapCell(kEveryday + 1);
    EXPECT_TRUE(sees("avatarroom_item_use.png"));
    EXPECT_FALSE(sees("itembox_btn_sell.png"));

    // The dress given in front shifts the starters by one, so the gym clothes are at 3.
    tapCell(kGymClothes + 1);
    EXPECT_FALSE(sees("avatarroom_item_use.png"));
    ASSERT_TRUE(press("itembox_btn_sell.png"));
    ASSERT_TRUE(sees("itembox_btn_sell_check.png"));
    EXPECT_TRUE(reads("体操服"));
    EXPECT_TRUE(reads("$300"));
    shot("sale-confirm");
    ASSERT_TRUE(press("itembox_btn_sell_ok.png"));
    ASSERT_TRUE(waitFor("itembox_btn_sell_check1.png"));
    shot("sale-end");
    EXPECT_EQ(VQLife::getInstance()->getMoney(), money + 300);
    ASSERT_TRUE(press("itembox_btn_sell_check1.png"));
    EXPECT_FALSE(sees("itembox_btn_sell_check1.png"));
    EXPECT_TRUE(reads("5/100個"));

    tapCell(0);
    EXPECT_TRUE(reads("パーティードレス"));
    ASSERT_TRUE(press("itembox_btn_sell.png"));
    ASSERT_TRUE(press("itembox_btn_sell_ok.png"));
    ASSERT_TRUE(waitFor("itembox_btn_sell_check2.png"));
    shot("sale-rare");
    // Still the one request of the sale before: the second question comes up before the rare
    // item's sale is sent.
    EXPECT_EQ(requested("/onItemSale.api"), 1);
    ASSERT_TRUE(press("itembox_btn_sell_ok.png"));
    ASSERT_TRUE(waitFor("itembox_btn_sell_check1.png"));
    EXPECT_EQ(VQLife::getInstance()->getMoney(), money + 2300);
    ASSERT_TRUE(press("friend_close.png"));

    // Refused, nothing is sold: the window closes with no word of a sale, and the box is fetched again.
    refuse("/onItemSale.api");
    const long fetched = requested("/getItem.api");
    tapCell(3);
    EXPECT_TRUE(reads("参考書"));
    ASSERT_TRUE(press("itembox_btn_sell.png"));
    ASSERT_TRUE(press("itembox_btn_sell_ok.png"));
    // There is no picture to wait for when nothing is to appear, so a fixed time passes before the
    // checks.
    player->wait(0.5);
    EXPECT_FALSE(sees("itembox_btn_sell_check1.png"));
    EXPECT_FALSE(sees("itembox_btn_sell_check.png"));
    EXPECT_EQ(requested("/getItem.api"), fetched + 1);
    EXPECT_EQ(VQLife::getInstance()->getMoney(), money + 2300);
    EXPECT_EQ(missing(), std::vector<std::string>{});
}

TEST_F(ItemJourney, ABoxOfMoreThanNinePagesOnByTheLeftArrowAndRecyclesItsCells) {
    give({301, 302, 303, 304, 305, 204});
    openItemBox(true);
    // Six given and five starters are 11 pieces, nine to a page, which makes two pages.
    EXPECT_TRUE(reads("1/2"));
    EXPECT_TRUE(reads("11/100個"));
    ASSERT_TRUE(press("itembox_arrow_next_left.png"));
    player->wait(0.5);
    EXPECT_TRUE(reads("2/2"));
    shot("box-page2");
    // The first cell of the second page is box index 9.
    tap({230 + 12 + 25, 53 + 157 + 25});
    // Index 9 is the drink: its starting 3 behind the six given pieces.
    EXPECT_TRUE(reads("栄養ドリンク"));
    ASSERT_TRUE(press("itembox_arrow_next_right.png"));
    player->wait(0.5);
    EXPECT_TRUE(reads("1/2"));
}

}  // namespace
}  // namespace mirufo::test
