/*
 * Follows two players through a whole friendship: one searches, applies and leaves, the other
 * approves, and the first then sees the result. Both use the same server, and playAs switches the
 * game between them, so each half depends on what the other left behind. The order of the steps is
 * therefore fixed. After almost every press the request log is read and emptied, which shows which
 * steps load a list and which do not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/records/VQFriends.h"
#include "app/menu/VQAvatarLayer.h"
#include "engine/input/TextInput.h"
#include "friends/VQFriendshipLayer.h"
#include "tests/friends/FriendsFixture.h"

namespace mirufo::test {
namespace {

using Paths = std::vector<std::string>;

class FindingFriends : public FriendsScreenTest {
protected:
    /// Opens the friends hub on the main menu, as its friends button does.
    VQFriendshipLayer* openHub() {
        // The menu is a shared instance and the test opens the hub three times, so it joins the
        // scene only when it has no parent yet. The hub itself is new each time and starts from a
        // fresh request.
        auto* menu = VQAvatarLayer::getInstance();
        if (!menu->getParent()) scene->addChild(menu);
        auto* hub = VQFriendshipLayer::create();
        menu->addLayer(hub);
        run(0.5f);
        return hub;
    }

    // The text goes to the shared input, so the tap must first have given the code field the
    // focus, and the frames in between let that happen.
    void typeCode(const std::string& code) {
        tap({240, 150});
        frames(2);
        engine::TextInput::shared().typeAndReturn(code);
        frames(2);
    }

    // The order is that of the pages, so back() is the application reached by the last swipe.
    static std::vector<int> applicantIDs() {
        std::vector<int> ids;
        for (int i = 0; i < g_oFriends.getFriendsApplyedNum(); ++i)
            ids.push_back(g_oFriends.getFriendApplyedData(i)->getID());
        return ids;
    }
};

TEST_F(FindingFriends, TwoPlayersFindApplyToAndApproveEachOther) {
    const auto ann = join("あん");
    const auto ben = join("べん", "m");

    // Ann finds Ben by his code and applies.
    playAs(ann);
    openHub();
    EXPECT_EQ(takePaths(), Paths{"/getLovePartner.api"});
    EXPECT_TRUE(seesText("0人"));
    EXPECT_TRUE(seesText("？？？")) << "the add card stands in for an empty list";
    ASSERT_TRUE(press("friend_btn_add.png"));
    typeCode(ben.icode);
    ASSERT_TRUE(press("friend_btn_ok.png"));
    // The log was emptied right after the hub opened, so this count also shows that opening the
    // add screen and typing send nothing.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "/onFriendSearch.api");
    EXPECT_EQ(sent[0].field("icode"), ben.icode);
    takePaths();
    EXPECT_TRUE(seesText("べん"));
    EXPECT_TRUE(seesText(ben.icode));
    EXPECT_FALSE(sees("friend_btn_ok.png")) << "the search gives way to the result";
    ASSERT_TRUE(press("friend_btn_yes.png"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "/onFriendApply.api");
    EXPECT_EQ(sent[0].field("id"), std::to_string(ben.id));
    takePaths();
    ASSERT_TRUE(press("friend_detail_shinsei_end.png"));
    EXPECT_FALSE(sees("friend_detail_back.png")) << "the sent picture closes the screen";
    EXPECT_EQ(takePaths(), Paths{}) << "a sent application reloads nothing";

    // Leaving reloads the applications for the menu's badge; Ann has the computer players' two.
    ASSERT_TRUE(press("common_avatar_btn_back.png"));
    EXPECT_EQ(takePaths(), Paths{"/getFriendApplyed.api"});
    // Ben has not applied to Ann, so both entries belong to computer players.
    EXPECT_EQ(g_oFriends.getFriendsApplyedNum(), 2);
    EXPECT_EQ(VQAvatarLayer::getInstance()->getCurrentView(), nullptr) << "the hub has gone";

    // Ben finds Ann's application behind the computer players' and approves it.
    playAs(ben);
    openHub();
    takePaths();
    ASSERT_TRUE(press("friend_btn_info.png"));
    EXPECT_EQ(takePaths(), Paths{"/getFriendApplyed.api"});
    // Two computer players' applications and Ann's make three. Hers is at index 2, so it takes two
    // swipes from the first page to reach it, and until then her name must not be on show.
    ASSERT_EQ(applicantIDs().size(), 3u);
    EXPECT_EQ(applicantIDs().back(), ann.id);
    EXPECT_FALSE(seesText("あん"));
    swipe(400, 100);
    swipe(400, 100);
    EXPECT_TRUE(seesText("あん"));
    ASSERT_TRUE(press("friend_btn_shounin.png"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "/onFriendApprove.api");
    EXPECT_EQ(sent[0].field("id"), std::to_string(ann.id));
    takePaths();
    ASSERT_TRUE(press("friend_end1.png"));
    EXPECT_EQ(takePaths(), Paths{"/getFriendOnMap.api"});
    // The two entries are Ben himself at index 0 and Ann at index 1, so code that looks for
    // friends has to allow for the own entry.
    ASSERT_EQ(g_oFriends.getFriendsNum(), 2);
    EXPECT_EQ(g_oFriends.getFriendData(0)->getNickName(), "べん") << "the own entry first";
    EXPECT_EQ(g_oFriends.getFriendData(1)->getID(), ann.id);
    // Three applications less the approved one leave two, and the loop makes sure that Ann's is
    // the one that went.
    EXPECT_EQ(applicantIDs().size(), 2u);
    for (const int id : applicantIDs()) EXPECT_NE(id, ann.id);
    EXPECT_TRUE(sees("friend_btn_shounin.png")) << "the others wait on their own pages";
    ASSERT_TRUE(press("friend_close.png"));
    EXPECT_EQ(takePaths(), Paths{}) << "the hub keeps its list after an approval";

    // Ann's hub now shows Ben.
    ASSERT_TRUE(press("common_avatar_btn_back.png"));
    playAs(ann);
    openHub();
    EXPECT_TRUE(seesText("べん"));
    // The count includes the player's own card: Ann and Ben make 2, while a player without
    // partners is shown 0 and not 1.
    EXPECT_TRUE(seesText("2人"));
}

}  // namespace
}  // namespace mirufo::test
