/*
 * Tests the friends hub: the order of its row of cards, the popup a partner's card opens, and what
 * happens on leaving. The tests first set up friendships by posts and hearts directly in the
 * server's world, then open the hub, which loads that state in one request. The popup's actions
 * are checked both by the pictures they show and by the requests in the log. Held, dropped and
 * overridden answers cover the times when the server is late, silent or refuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu/VQAvatarLayer.h"
#include "engine/net/InMemoryHttp.h"
#include "friends/VQFriendshipLayer.h"
#include "server/handlers/Friends.h"
#include "tests/friends/FriendsFixture.h"

namespace mirufo::test {
namespace {

using Paths = std::vector<std::string>;

class Hub : public FriendsScreenTest {
protected:
    // The shared menu is added to the scene only when it has no parent. The half second after
    // opening lets the partner list arrive, unless a test holds the answers back.
    VQFriendshipLayer* openHub() {
        auto* menu = VQAvatarLayer::getInstance();
        if (!menu->getParent()) scene->addChild(menu);
        auto* hub = VQFriendshipLayer::create();
        menu->addLayer(hub);
        run(0.5f);
        return hub;
    }
    // It takes both posts to make a friendship: the first player applies to the second, who then
    // approves with his own key. Both must have joined before.
    void befriend(const Player& one, const Player& other) {
        post("/onFriendApply.api", {{"id", std::to_string(other.id)}}, one.key);
        post("/onFriendApprove.api", {{"id", std::to_string(one.id)}}, other.key);
    }
    // Writes the hearts straight into the world, so no request shows up for it. The account
    // pointers are followed unchecked, so both players must exist. It makes two players partners
    // without making them friends.
    void partners(const Player& one, const Player& other, int hearts) {
        core().inspect([&](server::World& world) {
            server::friends::notePartner(world, *world.state().account(one.id), *world.state().account(other.id),
                                         hearts);
        });
    }
    static std::vector<std::string> names(const VQPartnerList& list) {
        std::vector<std::string> names;
        for (const auto& record : list) names.push_back(record->getNickName());
        return names;
    }
    /// The middle of the row's second card, where a partner's card stands.
    static constexpr Point kSecondCard{VQFriendshipLayer::kCardSize.width + 12 + 107, 150};
};

TEST_F(Hub, TheSortButtonStepsThroughTheOrdersWithTheOwnCardFirstAndTheRowKeepsFourCardsAttached) {
    const auto ann = join("あん");
    std::vector<Player> others;
    for (const auto* name : {"いち", "に", "さん", "よん", "ご"}) others.push_back(join(name));
    for (const auto& other : others) befriend(ann, other);
    // Index 2 is さん, index 4 is ご and index 1 is に; いち and よん stay without hearts.
    partners(ann, others[2], 9);
    partners(ann, others[4], 9);
    partners(ann, others[1], 3);
    playAs(ann);
    auto* hub = openHub();
    takePaths();
    EXPECT_TRUE(seesText("6人"));
    // The default order is the own card and then the friends in the order they were made; the
    // count of 6 above includes the own card.
    EXPECT_EQ(names(hub->getSortedPartners()), (std::vector<std::string>{"あん", "いち", "に", "さん", "よん", "ご"}));

    ASSERT_TRUE(press("friend_btn_sort_back.png"));
    EXPECT_TRUE(sees("friend_btn_sort_heart.png"));
    EXPECT_EQ(hub->getSortType(), VQFriendSortTypeHeart);
    // The two nines come out as the partition leaves them, then three, then the heartless.
    const auto sorted = names(hub->getSortedPartners());
    // Only the first four places are checked: the own card, the two nines and the three. The two
    // cards without hearts may stand in either order behind them.
    EXPECT_EQ(sorted.front(), "あん");
    EXPECT_EQ(std::vector<std::string>(sorted.begin() + 1, sorted.begin() + 4),
              (std::vector<std::string>{"さん", "ご", "に"}));
    EXPECT_EQ(takePaths(), Paths{}) << "sorting asks nothing of the server";
    // Chairs follow the places in the row: red, blue, red …
    const auto& cells = hub->getCells();
    ASSERT_EQ(cells.size(), 6u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_TRUE(contains(picturesOf(cells[i]), i % 2 ? "friend_chair_blue.png" : "friend_chair_red.png")) << i;
        // All six cards exist, but only indices 0 to 3 have a parent. Code that uses a card from
        // this list must allow for one that is not in the tree.
        EXPECT_EQ(cells[i]->getParent() != nullptr, i < 4) << "card " << i;
    }

    // Two pitches to the left: the window follows one card at a time.
    swipe(400, 400 - 2 * 227 - 30, 150);
    // The finger travels 2 x 227 + 30 = 484 to the left. Where the row comes to rest is not fixed
    // here, so the window is checked from the first card it reports: with first at 2, cards 2 to 5
    // are attached and 0 and 1 are not.
    EXPECT_GE(hub->getScrollFirst(), 1);
    const int first = hub->getScrollFirst();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(cells[static_cast<std::size_t>(i)]->getParent() != nullptr, i >= first && i < first + 4) << i;
    }

    // The heart order was the first step, so these four presses complete a cycle of five and end
    // at the default order again.
    for (const char* picture : {"friend_btn_sort_married.png", "friend_btn_sort_friend.png",
                                "friend_btn_sort_lastaccess.png", "friend_btn_sort_default.png"}) {
        ASSERT_TRUE(press("friend_btn_sort_back.png"));
        EXPECT_TRUE(sees(picture));
        EXPECT_EQ(hub->getScrollFirst(), 0) << "each sort starts the row again at its left end";
    }
    EXPECT_EQ(names(hub->getSortedPartners()), (std::vector<std::string>{"あん", "いち", "に", "さん", "よん", "ご"}));
}

TEST_F(Hub, BeforeAnyListHasComeTheRowHoldsTheOwnAndAddCardsAndSortingKeepsThem) {
    playAs(join("あん"));
    // Holding the answers before the hub opens keeps the partner list from arriving, so sorting
    // meets a row without any loaded records.
    engine::InMemoryHttp::getInstance()->hold();
    openHub();
    ASSERT_TRUE(press("friend_btn_sort_back.png"));
    EXPECT_TRUE(sees("friend_btn_sort_heart.png"));
    EXPECT_TRUE(seesText("あん"));
    EXPECT_TRUE(seesText("？？？"));
    // The released answer names no partners, so the add card still stands in second place when it
    // is touched.
    engine::InMemoryHttp::getInstance()->release();
    run(0.5f);
    // The add card leads to adding a friend.
    touch(kSecondCard);
    EXPECT_TRUE(sees("friend_detail_text.png"));
}

TEST_F(Hub, APartnersPopupEndsTheFriendshipAfterAConfirmationAndTheHubReloads) {
    const auto ann = join("あん");
    const auto ben = join("べん", "m");
    befriend(ann, ben);
    playAs(ann);
    openHub();
    takePaths();
    touch(kSecondCard);
    ASSERT_TRUE(seesText("べん"));
    EXPECT_TRUE(seesText("×0")) << "a partner's profile shows the hearts";
    // A friend cannot be applied to.
    EXPECT_FALSE(press("friend_btn_friend_request.png") && sees("friend_btn_shinsei.png"));
    ASSERT_TRUE(press("friend_btn_friend_deleat.png"));
    ASSERT_TRUE(press("friend_detail_deleat.png"));
    EXPECT_TRUE(sees("friend_detail_deleat_conf.png"));
    ASSERT_TRUE(press("friend_btn_no.png"));
    EXPECT_FALSE(sees("friend_detail_deleat_conf.png"));
    // The question and the no answer stay on the client; the dissolve request goes out with yes.
    EXPECT_EQ(takePaths(), Paths{});
    ASSERT_TRUE(press("friend_detail_deleat.png"));
    ASSERT_TRUE(press("friend_btn_yes.png"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "/onFriendDissolve.api");
    EXPECT_EQ(sent[0].field("id"), std::to_string(ben.id));
    takePaths();
    ASSERT_TRUE(press("friend_detail_deleat_end.png"));
    EXPECT_EQ(takePaths(), Paths{"/getLovePartner.api"}) << "a changed list is asked for again";
    EXPECT_FALSE(seesText("べん"));
    // The count falls from 2 to 0 in one step, since the own card is counted only when there are
    // partners.
    EXPECT_TRUE(seesText("0人"));
}

TEST_F(Hub, AnInvitationRefusedForAnUnknownReasonIsNotShownAsSent) {
    const auto ann = join("あん");
    const auto ben = join("べん", "m");
    befriend(ann, ben);
    // The test's day begins in LOVE time.
    playAs(ann);
    openHub();
    touch(kSecondCard);
    ASSERT_TRUE(press("friend_btn_ask.png"));
    ASSERT_TRUE(sees("friend_btn_lovetime_ask.png"));

    struct Case {
        const char* error;
        const char* notice;
    };
    // The first case has no notice of its own, so nullptr skips that check, but the sent picture
    // must still stay away and the question must still return.
    for (const auto& [error, notice] : {Case{"mystery", nullptr}, Case{"sent error", "friend_btn_lovetime_asked.png"},
                                        Case{"lovetime is closed", "friend_btn_lovetime_no_ask.png"}}) {
        // The override keeps its own copy of the text, since it runs later, when the button is
        // pressed. The pieces join around it: for mystery the answer reads
        // {"status":"NG","error":"mystery"}.
        overrides["/onLoveTimePush.api"] = [error = std::string(error)](const Sent&) {
            return R"({"status":"NG","error":")" + error + R"("})";
        };
        ASSERT_TRUE(press("friend_btn_lovetime_ask_ok.png")) << error;
        EXPECT_FALSE(sees("friend_btn_lovetime_ask1.png")) << error;
        if (notice) {
            EXPECT_TRUE(sees(notice)) << error;
        }
        EXPECT_FALSE(sees("friend_btn_lovetime_ask.png")) << error;
        run(2.0f);
        EXPECT_TRUE(sees("friend_btn_lovetime_ask.png")) << "the question comes back after " << error;
    }
    overrides.clear();
    takePaths();
    ASSERT_TRUE(press("friend_btn_lovetime_ask_ok.png"));
    ASSERT_EQ(sent.size(), 1u);
    // The invitation names the partner by lifeId, unlike the friend requests, which use id.
    EXPECT_EQ(sent[0].field("tolid"), std::to_string(ben.lifeId));
    takePaths();
    ASSERT_TRUE(sees("friend_btn_lovetime_ask1.png"));
    ASSERT_TRUE(press("friend_close.png"));
    // After an invitation has been sent, closing the popup loads the partner list again.
    EXPECT_EQ(takePaths(), Paths{"/getLovePartner.api"});
}

TEST_F(Hub, ApplyingFromAPartnersPopupShowsWhatTheServerSays) {
    const auto ann = join("あん");
    const auto cat = join("きゃっと");
    // Hearts alone put cat into Ann's row, so this popup belongs to a partner who is not yet a
    // friend.
    partners(ann, cat, 4);
    playAs(ann);
    openHub();
    touch(kSecondCard);
    EXPECT_TRUE(seesText("×4"));
    // The second half runs only if the press succeeded. The check therefore holds both when the
    // tab cannot be pressed and when pressing it shows no dissolve button.
    EXPECT_FALSE(press("friend_btn_friend_deleat.png") && sees("friend_detail_deleat.png")) << "not a friend yet";
    ASSERT_TRUE(press("friend_btn_friend_request.png"));
    // A result the game does not know shows nothing, and the question comes back.
    overrides["/onFriendApply.api"] = [](const Sent&) { return std::string(R"({"status":"OK","result":6})"); };
    // Result 6 comes with status OK, so neither the question nor the sent picture may show until
    // the two seconds are over.
    ASSERT_TRUE(press("friend_btn_yes.png"));
    EXPECT_FALSE(sees("friend_btn_shinsei.png"));
    EXPECT_FALSE(sees("friend_detail_shinsei_end.png"));
    run(2.0f);
    EXPECT_TRUE(sees("friend_btn_shinsei.png"));
    overrides.clear();
    // With the override gone the same button gets the server's own answer, which shows that the
    // unknown result did not block a second try.
    ASSERT_TRUE(press("friend_btn_yes.png"));
    takePaths();
    ASSERT_TRUE(press("friend_detail_shinsei_end.png"));
    EXPECT_FALSE(sees("friend_detail_back.png"));
    EXPECT_EQ(takePaths(), Paths{}) << "a sent application changes no list";
}

TEST_F(Hub, LeavingWaitsForTheApplicationsAndSetsTheBadge) {
    playAs(join("あん"));
    auto* hub = openHub();
    // Leaving depends on the applications being loaded, so a refused request must keep the hub as
    // the current view.
    overrides["/getFriendApplyed.api"] = [](const Sent&) { return std::string(R"({"status":"NG"})"); };
    ASSERT_TRUE(press("common_avatar_btn_return.png"));
    EXPECT_EQ(VQAvatarLayer::getInstance()->getCurrentView(), hub) << "a refusal leaves the hub open";
    overrides.clear();
    // A lost answer brings the retry dialog, which asks again.
    engine::InMemoryHttp::getInstance()->drop();
    ASSERT_TRUE(press("common_avatar_btn_back.png"));
    EXPECT_EQ(VQAvatarLayer::getInstance()->getCurrentView(), hub);
    // Drops the lost request from the log, so the next check shows that the retry sends one
    // request and no more.
    takePaths();
    ASSERT_TRUE(press("common_system_btn_retry.png"));
    EXPECT_EQ(takePaths(), Paths{"/getFriendApplyed.api"});
    // The retried answer carries on the leaving that was interrupted; the back button is not
    // pressed again.
    EXPECT_EQ(VQAvatarLayer::getInstance()->getCurrentView(), nullptr);
    EXPECT_EQ(g_oFriends.getFriendsApplyedNum(), 2) << "the computer players' welcome";
    EXPECT_TRUE(seesText("2")) << "the menu's badge counts them";
}

}  // namespace
}  // namespace mirufo::test
