/*
 * Drives the add-friend screen and the applications screen by pressing pictures, typing and
 * swiping, with a small delegate in place of the hub. Each screen reports its wish to close
 * through that delegate, which records whether the lists changed and then takes the screen off the
 * scene. Requests pile up in the fixture's sent log until takePaths or a clear empties it, so a
 * test empties the log before a step whose requests it counts. An entry in overrides replaces the
 * server's answer for one path until it is cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/records/VQFriends.h"
#include "engine/input/TextInput.h"
#include "friends/add/VQFriendAddDetailLayer.h"
#include "friends/apply/VQFriendApplyDetailLayer.h"
#include "tests/friends/FriendsFixture.h"

namespace mirufo::test {
namespace {

using Paths = std::vector<std::string>;

/// Stands where the hub would: notes the screens' wish to close, and removes them.
struct Opener : engine::Object, VQFriendAddDetailLayerDelegate, VQFriendApplyDetailLayerDelegate {
    // The update flag is read before the screen leaves the tree, so the record does not depend on
    // the screen outliving its removal. The entry appears in closed only when the screen itself
    // asked to close.
    void friendAddDetailOnClose(VQFriendAddDetailLayer* screen) override {
        closed.push_back(screen->getUpdate());
        screen->removeFromParent();
    }
    void friendApplyDetailOnClose(VQFriendApplyDetailLayer* screen) override {
        closed.push_back(screen->getUpdate());
        screen->removeFromParent();
    }
    /// The update flag of each screen that asked to close.
    std::vector<bool> closed;
};

class AddAndApplications : public FriendsScreenTest {
protected:
    // The delegate is set before the screen joins the scene, so a close request from any later
    // step reaches opener. Half a second of frames passes before the caller gets the pointer.
    VQFriendAddDetailLayer* openAdd() {
        auto* screen = VQFriendAddDetailLayer::create();
        screen->setDelegate(opener);
        scene->addChild(screen);
        run(0.5f);
        return screen;
    }
    VQFriendApplyDetailLayer* openApplications() {
        auto* screen = VQFriendApplyDetailLayer::create();
        screen->setDelegate(opener);
        scene->addChild(screen);
        run(0.5f);
        return screen;
    }
    // The tap must land on the code field at this fixed point, because TextInput is shared and is
    // not told which screen the text is for. The frames on either side let the tap and the typed
    // text be handled before the next step.
    void typeCode(const std::string& code) {
        tap({240, 150});
        frames(2);
        engine::TextInput::shared().typeAndReturn(code);
        frames(2);
    }
    // Copies the IDs out of the global list in page order, so a result taken before a decision can
    // still be compared after the list has changed.
    static std::vector<int> applicantIDs() {
        std::vector<int> ids;
        for (int i = 0; i < g_oFriends.getFriendsApplyedNum(); ++i) {
            ids.push_back(g_oFriends.getFriendApplyedData(i)->getID());
        }
        return ids;
    }

    // One opener serves all screens a test opens, so closed grows across them and its order is the
    // order of closing.
    engine::Ref<Opener> opener = engine::make<Opener>();
};

TEST_F(AddAndApplications, TheSearchMeasuresTheCodeAsTypedAndAMissShowsANotice) {
    playAs(join("あん"));
    openAdd();
    ASSERT_TRUE(press("friend_btn_ok.png"));
    EXPECT_EQ(takePaths(), Paths{}) << "nothing typed yet";

    struct Case {
        std::string code;
        bool asked;
    };
    // The length is counted in bytes: four full-width letters take three bytes each in UTF-8, 4 x
    // 3 = 12, and are refused without a request, while ten ASCII letters are sent. The last code
    // holds &, = and %, which would split or change the form field if they were not escaped.
    for (const auto& [code, asked] : std::vector<Case>{{"ＡＢＣＤ", false},  // 12 bytes
                                                       {"ABCDEFGHJK", true},
                                                       {"NOBODY", true},
                                                       {"ab&c=d%", true}}) {
        typeCode(code);
        ASSERT_TRUE(press("friend_btn_ok.png")) << code;
        // A refused code and an unknown one show the same notice, so only the request log tells
        // the two apart.
        if (asked) {
            ASSERT_EQ(sent.size(), 1u) << code;
            EXPECT_EQ(sent[0].field("icode"), code) << "the code arrives as typed";
        } else {
            EXPECT_TRUE(sent.empty()) << code;
        }
        // Emptying the log in each round keeps sent[0] the request of the current code.
        sent.clear();
        EXPECT_TRUE(sees("friend_none1.png")) << code;
        EXPECT_FALSE(sees("friend_btn_ok.png")) << code;
        run(2.0f);
        EXPECT_FALSE(sees("friend_none1.png")) << code;
        EXPECT_TRUE(sees("friend_btn_ok.png")) << "the search comes back after " << code;
    }
    EXPECT_TRUE(opener->closed.empty());
    ASSERT_TRUE(press("friend_close.png"));
    EXPECT_EQ(opener->closed, std::vector<bool>{false});
}

TEST_F(AddAndApplications, BecomingFriendsReloadsTheFriendListBeforeClosing) {
    playAs(join("あん"));
    openAdd();
    typeCode("com01");
    ASSERT_TRUE(press("friend_btn_ok.png"));
    EXPECT_TRUE(seesText("はなこ"));
    ASSERT_TRUE(press("friend_btn_yes.png"));
    // A computer player accepts at once.
    ASSERT_TRUE(sees("friend_end1.png"));
    // Drops the search and apply requests, so that the next check sees the reload alone.
    takePaths();
    overrides["/getFriendOnMap.api"] = [](const Sent&) { return std::string(R"({"status":"NG"})"); };
    ASSERT_TRUE(press("friend_close.png"));
    EXPECT_EQ(takePaths(), Paths{"/getFriendOnMap.api"});
    EXPECT_TRUE(opener->closed.empty()) << "a refused reload keeps the screen";
    // With the override gone the server answers again, and pressing the end picture takes the same
    // way out as the close button: reload first, then close with the flag set.
    overrides.clear();
    ASSERT_TRUE(press("friend_end1.png"));
    EXPECT_EQ(opener->closed, std::vector<bool>{true});
    // The list holds the player's own entry as well, so one new friend makes two.
    ASSERT_EQ(g_oFriends.getFriendsNum(), 2);
    EXPECT_EQ(g_oFriends.getFriendData(0)->getNickName(), "あん");
    EXPECT_EQ(g_oFriends.getFriendData(1)->getNickName(), "はなこ");
}

TEST_F(AddAndApplications, AnApplicationAlreadySentShowsItsPictureAndRefusalsBringTheQuestionBack) {
    const auto ann = join("あん");
    const auto ben = join("べん");
    // Ann applies by a direct post before her screen opens, so the search result already carries
    // the application and offers no yes button.
    post("/onFriendApply.api", {{"id", std::to_string(ben.id)}}, ann.key);
    playAs(ann);
    openAdd();
    typeCode(ben.icode);
    ASSERT_TRUE(press("friend_btn_ok.png"));
    EXPECT_FALSE(sees("friend_btn_yes.png"));
    ASSERT_TRUE(press("friend_detail_shinsei_end.png"));
    EXPECT_EQ(opener->closed, std::vector<bool>{false});

    const auto cat = join("きゃっと");
    openAdd();
    typeCode(cat.icode);
    ASSERT_TRUE(press("friend_btn_ok.png"));
    // Result 2 arrives with status OK, so the screen has to look at the result and not just the
    // status before it treats the application as sent.
    overrides["/onFriendApply.api"] = [](const Sent&) { return std::string(R"({"status":"OK","result":2})"); };
    ASSERT_TRUE(press("friend_btn_yes.png"));
    EXPECT_TRUE(sees("friend_max2.png"));
    EXPECT_FALSE(sees("friend_btn_yes.png"));
    run(2.0f);
    EXPECT_FALSE(sees("friend_max2.png"));
    EXPECT_TRUE(sees("friend_btn_shinsei.png"));
    EXPECT_TRUE(sees("friend_btn_yes.png"));
    ASSERT_TRUE(press("friend_btn_no.png"));
    // The first false comes from the screen closed earlier in this test. The extra parentheses
    // keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(opener->closed, (std::vector<bool>{false, false}));
}

TEST_F(AddAndApplications, WithoutApplicationsOnlyTheNonePictureAndTheCloseButtonShow) {
    playAs(join("あん"));
    // A new player already has two applications from computer players, so the empty list has to be
    // forced, and before the screen opens.
    overrides["/getFriendApplyed.api"] = [](const Sent&) { return std::string(R"({"status":"OK","friendlist":[]})"); };
    openApplications();
    EXPECT_FALSE(sees("friend_btn_shounin.png"));
    ASSERT_TRUE(press("friend_none2.png"));
    EXPECT_EQ(opener->closed, std::vector<bool>{false});
}

TEST_F(AddAndApplications, AfterAnApprovalTheApprovedApplicationLeavesWhicheverPageIsShown) {
    const auto ann = join("あん");
    const auto ben = join("べん");
    post("/onFriendApply.api", {{"id", std::to_string(ann.id)}}, ben.key);
    playAs(ann);
    auto* screen = openApplications();
    const auto before = applicantIDs();
    // Two applications come from computer players and one from Ben.
    ASSERT_EQ(before.size(), 3u);
    takePaths();
    EXPECT_FALSE(sees("common_btn_left.png"));
    EXPECT_TRUE(sees("common_btn_right.png"));
    ASSERT_TRUE(press("friend_btn_shounin.png"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("id"), std::to_string(before[0]));
    ASSERT_TRUE(sees("friend_end1.png"));
    // The player looks at the next applicant before going on.
    swipe(400, 100);
    // The approval belongs to before[0] although before[1] is now selected. Going on must remove
    // the approved application, not the one on show: from [a, b, c], approving a and swiping to b
    // has to leave [b, c].
    EXPECT_EQ(screen->getSelectedID(), before[1]);
    EXPECT_TRUE(sees("common_btn_left.png"));
    takePaths();
    ASSERT_TRUE(press("friend_end1.png"));
    EXPECT_EQ(takePaths(), Paths{"/getFriendOnMap.api"});
    // No /getFriendApplyed.api was sent, so the shorter list comes from removing the entry
    // locally.
    EXPECT_EQ(applicantIDs(), (std::vector<int>{before[1], before[2]}));
    EXPECT_TRUE(opener->closed.empty());
    // The rest begin again on the first page.
    EXPECT_TRUE(sees("friend_btn_shounin.png"));
    // The selected ID is the same as after the swipe, but its page is now the first, which is why
    // the left arrow has gone.
    EXPECT_EQ(screen->getSelectedID(), before[1]);
    EXPECT_FALSE(sees("common_btn_left.png"));
    EXPECT_TRUE(sees("friend_close.png"));
}

TEST_F(AddAndApplications, RejectingAsksFirstAndTheLastDecisionCloses) {
    const auto ann = join("あん");
    playAs(ann);
    auto* screen = openApplications();
    const auto before = applicantIDs();
    ASSERT_EQ(before.size(), 2u);
    takePaths();
    ASSERT_TRUE(press("friend_btn_kyohi.png"));
    EXPECT_TRUE(sees("friend_kyohi_conf.png"));
    EXPECT_FALSE(sees("friend_btn_shounin.png"));
    ASSERT_TRUE(press("common_avatar_btn_no.png"));
    EXPECT_TRUE(sees("friend_btn_shounin.png"));
    // Neither opening the question nor answering no reaches the server; the request goes out with
    // the yes button further down.
    EXPECT_EQ(takePaths(), Paths{});

    // The second page, then the first again: the window of attached pages follows.
    swipe(400, 100);
    EXPECT_EQ(screen->getSelectedID(), before[1]);
    ASSERT_TRUE(press("friend_btn_kyohi.png"));
    ASSERT_TRUE(press("common_avatar_btn_yes.png"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "/onFriendReject.api");
    EXPECT_EQ(sent[0].field("id"), std::to_string(before[1]));
    takePaths();
    ASSERT_TRUE(press("friend_kyohi_end.png"));
    // Rejecting the second of two leaves the first, so the approval that follows is the last
    // decision and its close ends the screen.
    EXPECT_EQ(applicantIDs(), std::vector<int>{before[0]});
    ASSERT_TRUE(press("friend_btn_shounin.png"));
    ASSERT_TRUE(press("friend_close.png")) << "after a decision the close button reloads first";
    EXPECT_EQ(opener->closed, std::vector<bool>{true});
    EXPECT_NE(g_oFriends.getFriendDatas(), nullptr) << "the friend list was reloaded";
}

}  // namespace
}  // namespace mirufo::test
