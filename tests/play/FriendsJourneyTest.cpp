// A new player makes a friend by invite code and finds the friend in the rankings, by real taps on the real game
// against the local server.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/Journey.h"
#include "tests/support/StartPlayer.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using mirufo::drive::Look;
using mirufo::drive::Player;
using mirufo::tour::reads;
using mirufo::tour::sees;
using mirufo::tour::waitFor;

TEST(FriendsJourney, ANewPlayerAddsAComputerPlayerByCodeAndMeetsItInTheHubAndTheRanking) {
    mirufo::test::TemporaryFolder folder;
    auto player = mirufo::test::startPlayer(folder / "data", 5);
    ASSERT_TRUE(player);

    ASSERT_NO_FATAL_FAILURE(
        mirufo::test::registerAndStart(*player, {"みるこ", "start_pin_women.png", "start_car_red.png"}));
    player->wait(2);

    // The menu's badge counts the computer players' welcome.
    ASSERT_TRUE(player->press("main_menu_close.png"));
    player->wait(1);
    EXPECT_TRUE(reads(player->look(), "2"));
    ASSERT_TRUE(player->press("main_menu_btn_friend.png"));
    ASSERT_TRUE(waitFor(*player, "friend_back.png"));
    EXPECT_TRUE(reads(player->look(), "0人"));

    ASSERT_TRUE(player->press("friend_btn_add.png"));
    ASSERT_TRUE(waitFor(*player, "friend_detail_text.png"));
    player->tap({240, 150});
    ASSERT_TRUE(player->type("com01"));
    ASSERT_TRUE(player->press("friend_btn_ok.png"));
    player->wait(1);
    ASSERT_TRUE(reads(player->look(), "はなこ"));
    ASSERT_TRUE(player->press("friend_btn_yes.png"));
    ASSERT_TRUE(waitFor(*player, "friend_end1.png"));
    ASSERT_TRUE(player->press("friend_end1.png"));
    player->wait(1);
    EXPECT_FALSE(sees(player->look(), "friend_detail_text.png"));
    // The hub keeps its list after adding; it shows the new friend the next time it opens.
    ASSERT_TRUE(player->press("common_avatar_btn_back.png"));
    player->wait(1);
    ASSERT_TRUE(player->press("main_menu_btn_friend.png"));
    ASSERT_TRUE(waitFor(*player, "friend_back.png"));
    player->wait(0.5);
    const Look hub = player->look();
    EXPECT_TRUE(reads(hub, "2人"));
    EXPECT_TRUE(reads(hub, "はなこ"));
    ASSERT_TRUE(player->press("common_avatar_btn_return.png"));
    player->wait(1);

    ASSERT_TRUE(player->press("main_menu_btn_ranking.png"));
    ASSERT_TRUE(waitFor(*player, "ranking_back.png"));
    ASSERT_TRUE(player->press("ranking_btn_friend_off2.png"));
    player->wait(0.5);
    const Look ranking = player->look();
    EXPECT_TRUE(reads(ranking, "みるこ"));
    EXPECT_TRUE(reads(ranking, "はなこ"));
    EXPECT_TRUE(reads(ranking, "1回目の人生"));
    ASSERT_TRUE(player->press("common_avatar_btn_back.png"));
    player->wait(1);
    EXPECT_FALSE(sees(player->look(), "ranking_back.png"));
}

}  // namespace
