/*
 * Tests the popups and the friend grid that lie over the game board, with the main menu above
 * them. Records are built by hand and passed to the grid, while the players behind them exist on
 * the server, so a press on a card leads to a real request. Cards open their popups on the menu,
 * and the tests therefore look at the menu's current view to see what was opened or closed. The
 * request log has to be emptied before a step whose requests are counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/records/VQFriends.h"
#include "app/menu/VQAvatarLayer.h"
#include "board/VQGameLayer.h"
#include "friends/board/VQFriendAddDetailGameLayer.h"
#include "friends/board/VQFriendListOnMapLayer.h"
#include "tests/friends/FriendsFixture.h"

namespace mirufo::test {
namespace {

using Paths = std::vector<std::string>;

class BoardPopups : public FriendsScreenTest {
protected:
    /// The board and the main menu in one view, as the main scene holds them: the menu above, its popups
    /// taking touches first.
    void SetUp() override {
        // The base SetUp runs before scene is used. The menu is added at 4000 and the grid or the
        // board later at 2000, so a popup on the menu lies above both.
        FriendsScreenTest::SetUp();
        root = KelKit::KELView::create();
        scene->addChild(root);
        menu = VQAvatarLayer::getInstance();
        root->addChild(menu, 4000);
    }

    /// A record of a player as the board's friends answer gives it.
    static VQFriendData* profile(const Player& player, bool friendOfMine) {
        // The kind of record tells a friend from another player, and both are handled through the
        // base pointer. The result is a raw pointer, so callers that keep it in a list wrap it in
        // a Ref.
        VQFriendData* record = friendOfMine ? VQFriendData::create() : VQSemiFriendData::create();
        record->setAvatarID(player.id);
        record->setNickName(player.nickname);
        record->setInviteCode(player.icode);
        record->setSex("f");
        record->setItemID(1);
        record->setFItemID(101);
        return record;
    }
    // Friends and others travel in two separate list objects, which the grid merges into the one
    // it shows. The record references are passed on, so a change the grid makes to a record can be
    // seen through the caller's list.
    VQFriendListOnMapLayer* openGrid(const VQFriendList& friends, const VQFriendList& others) {
        auto* friendList = VQFriends::create();
        friendList->setFriendDatas(friends);
        auto* otherList = VQSemiFriends::create();
        otherList->setFriendDatas(others);
        auto* grid = VQFriendListOnMapLayer::createWithFriendsAndSemiFriends(friendList, otherList);
        root->addChild(grid, 2000);
        run(0.5f);
        return grid;
    }

    KelKit::KELView* root = nullptr;
    VQAvatarLayer* menu = nullptr;
};

TEST_F(BoardPopups, TheGridShowsTheOthersFirstAndMarksAnApplicationOnceSent) {
    const auto ann = join("あん");
    std::vector<Player> players;
    for (const auto* name : {"いち", "に", "さん", "よん", "ご"}) players.push_back(join(name));
    playAs(ann);
    VQFriendList others;
    // Starts at 1 because players[0] is the one friend. The four others must come out ahead of
    // him, although he joined first and is passed first.
    for (int i = 1; i < 5; ++i) others.emplace_back(profile(players[static_cast<std::size_t>(i)], false));
    auto* grid = openGrid({engine::Ref<VQFriendData>(profile(players[0], true))}, others);
    std::vector<std::string> shown;
    for (int i = 0; i < grid->getShownList()->getFriendsNum(); ++i) {
        shown.push_back(grid->getShownList()->getFriendData(i)->getNickName());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"に", "さん", "よん", "ご", "いち"})) << "the others, then the friends";
    EXPECT_TRUE(sees("subfriend.png"));
    EXPECT_FALSE(sees("subfriend_done.png"));

    // The first card's board opens the application popup over the board; its corner is clear of the figure.
    touch({110, 165});
    // The popup is looked up on the menu, not on the grid, since that is where the card puts it.
    // The cast also proves that the card's board opened the application popup and not the profile.
    auto* popup = dynamic_cast<VQFriendAddDetailGameLayer*>(menu->getCurrentView());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPlayer()->getNickName(), "に");
    takePaths();
    ASSERT_TRUE(press("friend_btn_yes.png"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "/onFriendApply.api");
    // The first card shows the first of the others, which is players[1], so the application must
    // carry that player's ID.
    EXPECT_EQ(sent[0].field("id"), std::to_string(players[1].id));
    ASSERT_TRUE(press("friend_detail_shinsei_end.png"));
    EXPECT_EQ(menu->getCurrentView(), nullptr);
    run(0.2f);
    EXPECT_TRUE(sees("subfriend_done.png")) << "the grid is drawn again with the mark";
    // The grid marks the very record held in others, so the sent mark appears without asking the
    // server for a new list.
    EXPECT_TRUE(others[0]->getFriendApply());
}

TEST_F(BoardPopups, TheUsersOwnRecordAsksNothingAndAnAppliedOneOnlyCloses) {
    const auto ann = join("あん");
    playAs(ann);
    // The record carries the player's own ID, and that alone must hide the question and the yes
    // button.
    auto* popup = VQFriendAddDetailGameLayer::create(profile(ann, false), nullptr);
    menu->addLayer(popup);
    run(0.5f);
    EXPECT_TRUE(seesText("あん"));
    EXPECT_FALSE(sees("friend_btn_shinsei.png"));
    EXPECT_FALSE(sees("friend_btn_yes.png"));
    // The first popup is removed so that its pictures cannot decide the checks on the second one.
    menu->removeLayer(popup);

    auto* applied = profile(join("べん"), false);
    // The flag is set by hand and nothing was sent to the server, so the popup has to judge by the
    // record alone.
    applied->setFriendApply(true);
    menu->addLayer(VQFriendAddDetailGameLayer::create(applied, nullptr));
    run(0.5f);
    EXPECT_FALSE(sees("friend_btn_yes.png"));
    EXPECT_TRUE(sees("friend_detail_shinsei_end.png"));
}

TEST_F(BoardPopups, AFriendsFigureOpensTheProfileWhichEndsTheFriendshipAndReloadsTheList) {
    const auto ann = join("あん");
    const auto ben = join("べん");
    // In both posts the id names the other player and the key names the sender: Ann applies to
    // Ben, then Ben approves Ann.
    post("/onFriendApply.api", {{"id", std::to_string(ben.id)}}, ann.key);
    post("/onFriendApprove.api", {{"id", std::to_string(ann.id)}}, ben.key);
    playAs(ann);
    openGrid({engine::Ref<VQFriendData>(profile(ben, true))}, {});
    // The figure stands in the upper half of the card.
    auto* card = findPicture("subfriend_list_back.png");
    ASSERT_NE(card, nullptr);
    const auto box = worldBox(card);
    // The y axis points up, so the box's top edge is origin.y plus its height, and the touch lands
    // 30 below it.
    touch({box.origin.x + box.size.width / 2, box.origin.y + box.size.height - 30});
    // The figure opens the profile, whereas the card's board opens the application popup, so the
    // place of the touch decides which class is found here.
    ASSERT_NE(dynamic_cast<VQFriendDetailInfoLayer*>(menu->getCurrentView()), nullptr);
    ASSERT_TRUE(press("friend_detail_deleat.png"));
    EXPECT_TRUE(sees("friend_detail_deleat_conf.png"));
    ASSERT_TRUE(press("friend_btn_no.png"));
    EXPECT_FALSE(sees("friend_detail_deleat_conf.png"));
    ASSERT_TRUE(press("friend_detail_deleat.png")) << "the dissolve button is back";
    takePaths();
    ASSERT_TRUE(press("friend_btn_yes.png"));
    EXPECT_EQ(takePaths(), Paths{"/onFriendDissolve.api"});
    ASSERT_TRUE(press("friend_close.png"));
    EXPECT_EQ(takePaths(), Paths{"/getFriendOnMap.api"}) << "after ending a friendship, closing reloads the list";
    EXPECT_EQ(menu->getCurrentView(), nullptr);
    // The grid was built from lists handed to it, and the reload does not take Ben's card away.
    EXPECT_TRUE(sees("subfriend_list_back.png")) << "the grid stays as it was";
}

TEST_F(BoardPopups, TheCloseButtonTakesTheGridOffTheBoard) {
    playAs(join("あん"));
    auto* board = VQGameLayer::getInstance();
    root->addChild(board, 2000);
    run(0.5f);
    // The board is a shared instance and may bring layers of its own, so it is emptied before the
    // grid is added.
    board->removeAllLayer();
    // An empty friend list and a null list of others are both accepted.
    auto* grid = VQFriendListOnMapLayer::createWithFriendsAndSemiFriends(VQFriends::create(), nullptr);
    board->addLayer(grid);
    run(0.5f);
    EXPECT_TRUE(sees("subfriend.png")) << "nobody: the title and an empty list";
    ASSERT_TRUE(press("common_game_btn_close.png"));
    // The pointers are only compared, never followed, because the grid may no longer exist once it
    // has left the board.
    EXPECT_NE(board->getCurrentView(), grid);
}

}  // namespace
}  // namespace mirufo::test
