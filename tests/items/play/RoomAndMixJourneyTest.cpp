#include <algorithm>

#include "api/records/VQAvatar.h"
#include "api/records/VQLife.h"
#include "app/menu/VQAvatarLayer.h"
#include "items/VQTrophyLayer.h"
#include "tests/items/play/ItemJourney.h"

namespace mirufo::test {
namespace {

std::vector<int> boxOf(const server::Account& account) {
    std::vector<int> ids;
    for (const auto& id : account.sections["items"]["box"].array()) ids.push_back(id.integer32());
    return ids;
}

TEST_F(ItemJourney, WearingFromTheBoxGoesToTheDressingRoomWhereEveryChoiceIsTriedOnAndOnlyChangesAreSent) {
    openItemBox(true);
    tapCell(2);
    EXPECT_TRUE(reads("体操服"));
    ASSERT_TRUE(press("itembox_btn_avatar1.png"));
    ASSERT_TRUE(waitFor("room_back.png"));
    EXPECT_EQ(account().avatar.itemid, 2);
    EXPECT_EQ(VQAvatar::getInstance()->getItemID(), 2);
    // The room lists the costumes behind the take-off entry, and the worn one is chosen.
    EXPECT_TRUE(reads("2個"));
    shot("room-costumes");
    EXPECT_TRUE(sees("item2_body_f.png"));

    // The take-off entry undresses the avatar at once; the foot tab keeps that choice.
    tap({230 + 12 + 25, 53 + 157 + 25});
    // The board's header keeps the avatar as the account wears it until the room closes.
    const auto look = player->look();
    EXPECT_FALSE(std::any_of(look.pictures.begin(), look.pictures.end(), [](const auto& seen) {
        return seen.name.ends_with("item2_body_f.png") && seen.box.origin.x > 80;
    }));
    ASSERT_TRUE(press("room_btn_item_on.png"));
    EXPECT_TRUE(reads("1個"));
    tap({230 + 12 + 25, 53 + 157 + 25});
    shot("room-feet");
    const long asked = requested("/onAvatarCostumeSelection.api");
    ASSERT_TRUE(press("common_avatar_btn_back.png"));
    player->wait(0.5);
    EXPECT_FALSE(sees("room_back.png"));
    EXPECT_EQ(requested("/onAvatarCostumeSelection.api"), asked + 1);
    EXPECT_EQ(account().avatar.itemid, 0);
    EXPECT_EQ(account().avatar.fitemid, 0);
    EXPECT_EQ(VQAvatar::getInstance()->getFItemID(), 0);
    EXPECT_EQ(missing(), std::vector<std::string>{});
}

TEST_F(ItemJourney, LeavingTheRoomUnchangedSendsNothingAndARefusedWearStillOpensIt) {
    refuse("/onAvatarCostumeSelection.api");
    openItemBox(true);
    tapCell(2);
    ASSERT_TRUE(press("itembox_btn_avatar1.png"));
    ASSERT_TRUE(waitFor("room_back.png"));
    EXPECT_EQ(VQAvatar::getInstance()->getItemID(), 1);
    EXPECT_EQ(requested("/onAvatarCostumeSelection.api"), 1);
    ASSERT_TRUE(press("common_avatar_btn_return.png"));
    player->wait(0.5);
    EXPECT_FALSE(sees("room_back.png"));
    EXPECT_EQ(requested("/onAvatarCostumeSelection.api"), 1);
}

TEST_F(ItemJourney, MixingTakesTheBaseAndItsMaterialsAndGivesTheResultFirstInANewBox) {
    give({303, 303, 305});
    openItemBox(true);
    // 体操服 is the base; its one recipe needs both balls of wool and the star.
    tapCell(5);
    EXPECT_TRUE(reads("体操服"));
    ASSERT_TRUE(press("itembox_btn_mix1.png"));
    ASSERT_TRUE(waitFor("itembox_mix_back.png"));
    shot("mix");
    EXPECT_FALSE(sees("itembox_btn_next.png"));
    ASSERT_TRUE(press("itembox_after.png"));
    player->wait(0.5);
    shot("mix-preview");
    ASSERT_TRUE(sees("item10_f.png"));
    player->wait(2);
    ASSERT_TRUE(press("itembox_btn_mix3.png"));
    ASSERT_TRUE(waitFor("itembox_btn_mix_skip.png"));
    ASSERT_TRUE(press("itembox_btn_mix_skip.png"));
    ASSERT_TRUE(waitFor("itembox_btn_mix_comp.png"));
    EXPECT_TRUE(reads("くまの着ぐるみ"));
    EXPECT_FALSE(sees("itembox_mix_press1-1.png"));
    ASSERT_TRUE(press("itembox_btn_mix_comp.png"));
    ASSERT_TRUE(waitFor("itembox_back.png"));
    player->wait(0.5);
    EXPECT_TRUE(reads("くまの着ぐるみ"));
    EXPECT_EQ(boxOf(account()), (std::vector<int>{10, 1, 101, 202, 203}));
    EXPECT_EQ(missing(), std::vector<std::string>{});
}

TEST_F(ItemJourney, AMixWithAMaterialMissingCannotBePressed) {
    give({303});
    openItemBox(true);
    tapCell(3);
    ASSERT_TRUE(press("itembox_btn_mix1.png"));
    ASSERT_TRUE(waitFor("itembox_mix_back.png"));
    ASSERT_TRUE(press("itembox_btn_mix3.png"));
    player->wait(0.5);
    EXPECT_EQ(requested("/onItemCompose.api"), 0);
    // Back to a fresh box.
    ASSERT_TRUE(press("common_avatar_btn_return.png"));
    ASSERT_TRUE(waitFor("itembox_back.png"));
}

TEST_F(ItemJourney, TheTrophyBookCountsTheEarnedAndShowsTheRestAsUnknown) {
    openItemBox(true);
    tapCell(2);
    ASSERT_TRUE(press("itembox_btn_sell.png"));
    ASSERT_TRUE(press("itembox_btn_sell_ok.png"));
    ASSERT_TRUE(press("itembox_btn_sell_check1.png"));
    ASSERT_TRUE(press("common_avatar_btn_back.png"));
    // The board's trophy button opens the book on the main menu.
    VQAvatarLayer::getInstance()->addLayer(VQTrophyLayer::create());
    ASSERT_TRUE(waitFor("trophy_back.png"));
    player->wait(0.5);
    shot("trophies");
    EXPECT_TRUE(reads("1/18個"));
    EXPECT_TRUE(reads("【？？？】"));
    // The first spread holds trophies 1 to 6, the sale's among them.
    EXPECT_TRUE(reads("1 / 6"));
    EXPECT_TRUE(reads("【はじめての売り物】"));
    EXPECT_TRUE(reads("アイテムをはじめて売った。"));
    // A drag across the spine turns to the next spread.
    player->drag({420, 150}, {60, 150}, 0.5);
    player->wait(1);
    shot("trophies-turned");
    EXPECT_TRUE(reads("3 / 6"));
    EXPECT_FALSE(reads("【はじめての売り物】"));
    ASSERT_TRUE(press("common_avatar_btn_back.png"));
    EXPECT_FALSE(sees("trophy_back.png"));
    EXPECT_EQ(missing(), std::vector<std::string>{});
}

}  // namespace
}  // namespace mirufo::test
