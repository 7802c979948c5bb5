// Invitations both ways through the lobby and its popup, and the game that an accepted one starts.

#include <gmock/gmock.h>

#include "api/records/VQBridalPlayer.h"
#include "love/games/VQGameBridalGameFrame.h"
#include "love/games/VQGameBridalGameLayer.h"
#include "tests/love-screens/LobbyFixture.h"

namespace mirufo::test {
namespace {

using testing::ElementsAre;

class InviteTest : public LobbyTest {
protected:
    // The answers are set after the base has run, so nothing it sets can replace them. The two
    // keys differ so that a test can tell which of the two requests a message took its key from.
    void SetUp() override {
        LobbyTest::SetUp();
        answers["/onLoveGameInvite.api"] = R"({"status":"OK","lovekey":"KEY1"})";
        answers["/onLoveGameInviteCPU.api"] = R"({"status":"OK","lovekey":"KEY2"})";
        answers["/onLoveGameReply.api"] = R"({"status":"OK"})";
    }
    /// Invites the second participant, ゆい, life 21, and has the server acknowledge it.
    void inviteYui() {
        enter();
        tapCell(1);
        ASSERT_TRUE(popup());
        tapOn(button(popup(), VQGameBridalPlayerLayer::kInviteYesTag));
        say(R"({"type":"invite"})");
    }
    engine::Node* waiting() const { return lobby->getChildByTag(VQGameBridalLayer::kWaitingTag); }
    VQGameBridalGameLayer* game() const {
        return lobby->getChildByTag<VQGameBridalGameLayer>(VQGameBridalLayer::kGameTag);
    }
    // Builds what the server sends when someone else invites this player. The type is
    // "invitepartner"; a plain "invite" is the acknowledgement of the player's own invitation. The
    // life id says who it is from, and the key is what the reply has to quote.
    static std::string invitation(int life, const std::string& name, const std::string& key) {
        return R"({"type":"invitepartner","key":")" + key + R"(","lifeid":)" + std::to_string(life) +
               R"(,"nickname":")" + name + R"(","itemid":3,"fitemid":-1,"car":1,"sex":"f","heart":2})";
    }
};

TEST_F(InviteTest, AnInvitationIsAskedOfTheGameServerAndThenAnnouncedWithItsKey) {
    inviteYui();
    EXPECT_EQ(asked("/onLoveGameInvite.api"), 1);
    EXPECT_EQ(bodies.back(), "tolid=21");
    ASSERT_EQ(told("invite").size(), 1u);
    // The key comes out of the answer to the request, so the request has to succeed before
    // anything can be announced to the partner.
    EXPECT_EQ(told("invite")[0].text("key"), "KEY1");
    EXPECT_EQ(told("invite")[0].number("partnerid"), 21);
    ASSERT_TRUE(waiting());
    EXPECT_TRUE(contains(textsOf(waiting()), "相手の反応を待っています..."));
    EXPECT_TRUE(popup());
    shot("lobby_waiting");
}

TEST_F(InviteTest, CancellingTheWaitSendsOneCancelAndNoTimeOutFollows) {
    inviteYui();
    // The popup's buttons rest out of sight under the waiting window, whose cancel stands where they were.
    for (int tag : {VQGameBridalPlayerLayer::kInviteYesTag, VQGameBridalPlayerLayer::kInviteNoTag}) {
        EXPECT_EQ(button(popup(), tag), nullptr);
    }
    // Half of the minute that a wait lasts. The 40 seconds after the cancel bring the total to 70,
    // so a timer left running would have sent a second cancel and put up the notice.
    frames(30 * 60);
    tapOn(button(waiting(), VQGameBridalLayer::kWaitCancelTag));
    ASSERT_EQ(told("invitecancel").size(), 1u);
    EXPECT_EQ(told("invitecancel")[0].number("partnerid"), 21);
    EXPECT_FALSE(waiting());
    frames(40 * 60);
    EXPECT_EQ(told("invitecancel").size(), 1u);
    EXPECT_FALSE(lobby->getChildByTag(VQGameBridalLayer::kRefusedTag));
    // The server's confirmation gives the popup its buttons back.
    say(R"({"type":"invitecancel"})");
    ASSERT_TRUE(button(popup(), VQGameBridalPlayerLayer::kInviteYesTag));
    EXPECT_TRUE(button(popup(), VQGameBridalPlayerLayer::kInviteYesTag)->getTouchEnable());
}

TEST_F(InviteTest, NoAnswerInAMinuteCancelsOnceAndSaysSo) {
    inviteYui();
    frames(59 * 60);
    EXPECT_TRUE(told("invitecancel").empty());
    // 3540 frames passed without a cancel; these 61 make 3601, one more than the full minute of
    // 3600.
    frames(61);
    EXPECT_EQ(told("invitecancel").size(), 1u);
    engine::Node* notice = lobby->getChildByTag(VQGameBridalLayer::kRefusedTag);
    ASSERT_TRUE(notice);
    EXPECT_TRUE(contains(textsOf(notice), "お誘いに気付いてくれなかったみたい..."));
    tapOn(buttonOf(notice, "propose_btn_ok.png"));
    EXPECT_FALSE(lobby->getChildByTag(VQGameBridalLayer::kRefusedTag));
    // The OK closes the notice only. The popup stays, so the player is still with the same
    // participant.
    EXPECT_TRUE(popup());
}

TEST_F(InviteTest, OnlyTheInvitedPlayersRefusalEndsTheWait) {
    inviteYui();
    // A late word about someone else.
    say(R"({"type":"invitedcancelpartner","lifeid":20})");
    say(R"({"type":"inviteddisconnect","lifeid":20})");
    EXPECT_TRUE(waiting());
    EXPECT_TRUE(told("invitecancel").empty());
    say(R"({"type":"invitedcancelpartner","lifeid":21})");
    // The refusal is answered with the same invitecancel as the player's own cancel, so the server
    // hears in each case that the wait is over.
    EXPECT_EQ(told("invitecancel").size(), 1u);
    engine::Node* notice = lobby->getChildByTag(VQGameBridalLayer::kRefusedTag);
    ASSERT_TRUE(notice);
    EXPECT_TRUE(contains(textsOf(notice), "相手からお断りされました..."));
    tapOn(buttonOf(notice, "propose_btn_ok.png"));
    // The server confirms the cancel, which gives the popup its buttons back; a new invitation waits its full minute.
    say(R"({"type":"invitecancel"})");
    tapOn(button(popup(), VQGameBridalPlayerLayer::kInviteYesTag));
    say(R"({"type":"invite"})");
    frames(59 * 60);
    EXPECT_TRUE(waiting());
}

TEST_F(InviteTest, AnAcceptedInvitationCancelsTheWaitAndStartsTheGameOnTheOverlay) {
    inviteYui();
    say(R"({"type":"invitedpartner","gametype":2,"partnernickname":"ゆい","partneritemid":3,"partnerfitemid":-1,)"
        R"("partnercar":5,"partnercpu":0,"heart":2})");
    // The whole list in its order: the wait is cancelled before the game says its first word, and
    // any further message would fail the check.
    EXPECT_THAT(toldTypes(), ElementsAre("regist", "invite", "invitecancel", "stopwatch_start"));
    EXPECT_FALSE(popup());
    EXPECT_FALSE(waiting());
    ASSERT_TRUE(game());
    EXPECT_EQ(game()->getGameType(), VQBridalGameTypeStopWatch);
    // The game's own layer is shown by VQAvatarLayer, while the game itself is a child of the
    // lobby, where game() finds it.
    EXPECT_EQ(VQAvatarLayer::getInstance()->getCurrentView(), game()->getGameLayer());
    // True on the side that invited; the player who accepts an invitation has false here.
    EXPECT_TRUE(VQSocketManager::getInstance()->getInvite());
    // The invite-friends button comes back with the next list only.
    EXPECT_FALSE(button(window(), VQGameBridalLayer::kInviteFriendsTag));
}

TEST_F(InviteTest, InvitationsReceivedAreListedOnceEachTheNewestLast) {
    enter();
    say(invitation(30, "さくら", "K30"));
    EXPECT_TRUE(window()->getChildByTag(VQGameBridalLayer::kLetterTag));
    say(invitation(31, "ゆき", "K31"));
    say(invitation(30, "さくら", "K30b"));
    // Three messages make two entries. The second one from life 30 takes the first out and goes to
    // the end, so ゆき moves up to the front and さくら follows with K30b. A reply with the old K30
    // would quote an invitation that has been replaced.
    ASSERT_EQ(lobby->getInvitedList().size(), 2u);
    EXPECT_EQ(lobby->getInvitedList()[0]->getNickName(), "ゆき");
    EXPECT_EQ(lobby->getInvitedList()[1]->getLoveKey(), "K30b");
    tapOn(window()->getChildByTag(VQGameBridalLayer::kLetterTag));
    EXPECT_EQ(lobby->getTabType(), VQBridalTabTypeInvited);
    frames(2);
    // Opening the tab counts as having seen the invitations, so the badge goes.
    EXPECT_FALSE(window()->getChildByTag(VQGameBridalLayer::kLetterTag));
    // On the invitations tab a new one rebuilds the list at once, with no badge.
    say(invitation(32, "みお", "K32"));
    EXPECT_TRUE(contains(textsOf(list()), "みお"));
    EXPECT_FALSE(window()->getChildByTag(VQGameBridalLayer::kLetterTag));
    shot("lobby_invitations");
    // Withdrawn, or gone: out of the list; an unknown one changes nothing.
    say(R"({"type":"invitecancelpartner","lifeid":31})");
    say(R"({"type":"invitedisconnect","lifeid":32})");
    say(R"({"type":"invitecancelpartner","lifeid":99})");
    // Of 31, 30 and 32, the first has withdrawn and the last has lost its connection, which leaves
    // 30. The message about 99 matches no entry and takes nothing out.
    ASSERT_EQ(lobby->getInvitedList().size(), 1u);
    EXPECT_FALSE(contains(textsOf(list()), "みお"));
}

TEST_F(InviteTest, AcceptingAnInvitationRepliesAnnouncesAndStartsTheGameOnTheParticipantsTab) {
    enter();
    say(invitation(30, "さくら", "K30"));
    tapOn(window()->getChildByTag(VQGameBridalLayer::kLetterTag));
    tapCell(0);
    ASSERT_TRUE(popup());
    EXPECT_TRUE(hasPicture(popup(), "lovegame_invted_text.png"));
    // The ticket is the inviter's to spend, so the popup for a reply has no notice of its cost.
    EXPECT_FALSE(contains(textsOf(popup()), "※LOVEチケットを1枚消費します。2 → 1枚"));
    shot("lobby_reply");
    tapOn(button(popup(), VQGameBridalPlayerLayer::kReplyYesTag));
    // res=1 accepts and res=0 declines; the key is the one that came with the invitation.
    EXPECT_EQ(bodies.back(), "lovekey=K30&res=1");
    ASSERT_EQ(told("invited").size(), 1u);
    EXPECT_EQ(told("invited")[0].text("key"), "K30");
    // The reply and its announcement do not close the popup; it waits for the server's "invited",
    // which also brings the kind of game.
    EXPECT_TRUE(popup());
    say(R"({"type":"invited","gametype":1,"partnernickname":"さくら","partneritemid":3,"partnerfitemid":-1,)"
        R"("partnercar":1,"partnercpu":0,"heart":2})");
    // The game was accepted from the invitations tab, so the lobby has changed tabs by itself, and
    // this tab has its invite-friends button at once.
    EXPECT_EQ(lobby->getTabType(), VQBridalTabTypeAsk);
    EXPECT_FALSE(popup());
    ASSERT_TRUE(game());
    EXPECT_EQ(game()->getGameType(), VQBridalGameTypeQuestion);
    EXPECT_TRUE(button(window(), VQGameBridalLayer::kInviteFriendsTag));
    EXPECT_FALSE(VQSocketManager::getInstance()->getInvite());
}

TEST_F(InviteTest, ADeclinedInvitationClosesThePopupOnceTheServerHasIt) {
    enter();
    say(invitation(30, "さくら", "K30"));
    tapOn(window()->getChildByTag(VQGameBridalLayer::kLetterTag));
    tapCell(0);
    // Without an answer for the path the request fails, which is different from a refusal with a
    // reason.
    answers.erase("/onLoveGameReply.api");
    tapOn(button(popup(), VQGameBridalPlayerLayer::kReplyNoTag));
    // A failed reply only says so.
    EXPECT_TRUE(told("invitedcancel").empty());
    EXPECT_TRUE(contains(textsOf(popup()), "LOVEタイム中にエラーが発生しました。"));
    // The alert is removed by hand because its OK would close the popup as well, and the second
    // attempt needs the popup's buttons.
    popup()->removeChildByTag(VQGameBridalPlayerLayer::kAlertTag);
    answers["/onLoveGameReply.api"] = R"({"status":"OK"})";
    tapOn(button(popup(), VQGameBridalPlayerLayer::kReplyNoTag));
    EXPECT_EQ(bodies.back(), "lovekey=K30&res=0");
    // The decline is announced only after the request has succeeded, so the two attempts make one
    // message.
    EXPECT_EQ(told("invitedcancel").size(), 1u);
    EXPECT_FALSE(popup());
}

TEST_F(InviteTest, AnAbsentPartnerIsPlayedByTheComputerWhenThePlayerAgrees) {
    // With this list the yes button first asks the server whether the partner is there; in the
    // other tests it invites straight away. It has to be set before enter(), which reads the list.
    answers["/getLoveTimeEntry.api"] = entryList(entrant(20, "はなこ") + "," + entrant(21, "ゆい"), 1);
    enter();
    tapCell(1);
    tapOn(button(popup(), VQGameBridalPlayerLayer::kInviteYesTag));
    ASSERT_EQ(told("checkentry").size(), 1u);
    EXPECT_EQ(told("checkentry")[0].number("partnerid"), 21);
    // Out of sight while the server is asked: the question of a game with the computer stands where they are.
    EXPECT_EQ(button(popup(), VQGameBridalPlayerLayer::kInviteYesTag), nullptr);
    // 0 and 2 both count as absent and lead to the same question. Only 1, tried at the end, means
    // that the partner is present.
    for (const char* entry : {"0", "2"}) {
        SCOPED_TRACE(entry);
        say(std::string(R"({"type":"checkentry","entry":)") + entry + "}");
        engine::Node* question = popup()->getChildByTag(VQGameBridalPlayerLayer::kComputerWindowTag);
        ASSERT_TRUE(question);
        EXPECT_TRUE(contains(textsOf(question), "相手が不在のため、CPUとのゲームになります。\nよろしいですか？"));
        tapOn(buttonOf(question, "loveevent_btn_no.png"));
        EXPECT_FALSE(popup()->getChildByTag(VQGameBridalPlayerLayer::kComputerWindowTag));
        // A no gives the popup its buttons back, ready for another try; without that the player
        // would be left with a popup that can do nothing.
        ASSERT_TRUE(button(popup(), VQGameBridalPlayerLayer::kInviteYesTag));
        EXPECT_TRUE(button(popup(), VQGameBridalPlayerLayer::kInviteYesTag)->getTouchEnable());
    }
    // The message is given directly, without another tap on yes, to bring the question up a third
    // time.
    say(R"({"type":"checkentry","entry":0})");
    shot("lobby_computer");
    tapOn(buttonOf(popup()->getChildByTag(VQGameBridalPlayerLayer::kComputerWindowTag), "loveevent_btn_yes.png"));
    EXPECT_EQ(asked("/onLoveGameInviteCPU.api"), 1);
    ASSERT_EQ(told("invitedcpu").size(), 1u);
    // A game with the computer has its own request and so its own key, KEY2. The partner's name
    // goes along in the message, and the ordinary invitation is never asked for.
    EXPECT_EQ(told("invitedcpu")[0].text("key"), "KEY2");
    EXPECT_EQ(told("invitedcpu")[0].text("partnernickname"), "ゆい");
    EXPECT_EQ(asked("/onLoveGameInvite.api"), 0);
    // A present partner is invited at once.
    say(R"({"type":"checkentry","entry":1})");
    EXPECT_EQ(asked("/onLoveGameInvite.api"), 1);
}

TEST_F(InviteTest, TheTicketNoticeCountsDownOrOffersTheShop) {
    for (int tickets : {1, 0}) {
        SCOPED_TRACE(tickets);
        // Set before the popup opens, since its notice is made from this number: 1 shows as 1 →
        // 0枚.
        VQAvatar::getInstance()->setLoveTicket(tickets);
        enter();
        tapCell(0);
        if (tickets == 1) {
            EXPECT_TRUE(contains(textsOf(popup()), "※LOVEチケットを1枚消費します。1 → 0枚"));
            EXPECT_TRUE(button(popup(), VQGameBridalPlayerLayer::kInviteYesTag));
        } else {
            EXPECT_TRUE(contains(textsOf(popup()), "※LOVEチケットがありません。"));
            // Without a ticket the yes button is not there at all, and the way to the shop is
            // offered.
            EXPECT_FALSE(button(popup(), VQGameBridalPlayerLayer::kInviteYesTag));
            shot("lobby_no_ticket");
            tapOn(button(popup(), VQGameBridalPlayerLayer::kShopTag));
            EXPECT_FALSE(popup());
        }
        // The next round enters a new lobby, so the old one is taken off the board, its reference
        // dropped, and two frames run.
        host->removeAllLayer();
        lobby = nullptr;
        frames(2);
    }
}

TEST_F(InviteTest, RefusalsSayWhyAndTheirOKEitherClosesThePopupOrLeavesLoveTime) {
    // One refusal and what its OK does. There are two flags because the same error can end
    // differently for the one who invites and the one who replies.
    struct Case {
        const char* error;
        const char* text;
        bool leavesAfterInvite;
        bool leavesAfterReply;
    };
    // The close of LOVE time leaves from both sides, while "partner error" leaves only after an
    // invitation. The last row stands for an error the game does not know, which gets the general
    // text and just closes the popup.
    const Case cases[] = {
        {"lovetime is closed", "LOVEタイムが終了しました。", true, true},
        {"no ticket", "LOVEチケットがありません。", false, false},
        {"inviter error", "あなたは既に結婚しています。", false, false},
        {"inviter not entry", "あなたはLOVEタイムに参加していません。", false, false},
        {"partner error", "相手が結婚してしまいました。参加者リストを更新してください。", true, false},
        {"partner not entry", "相手は用事を思い出して帰ってしまいました。", false, false},
        {"something else", "LOVEタイム中にエラーが発生しました。", false, false},
    };
    for (const Case& c : cases) {
        for (bool reply : {false, true}) {
            SCOPED_TRACE(std::string(c.error) + (reply ? " after a reply" : " after an invitation"));
            const std::string refusal = std::string(R"({"status":"NG","error":")") + c.error + R"("})";
            // Only the route under test is refused; the other keeps its "OK". Both are put right
            // again at the end of the round.
            answers[reply ? "/onLoveGameReply.api" : "/onLoveGameInvite.api"] = refusal;
            // Leaving sets this flag, so it is cleared first; otherwise a round that leaves would
            // pass its result on to the next.
            closed = false;
            enter();
            if (reply) {
                say(invitation(30, "さくら", "K30"));
                tapOn(window()->getChildByTag(VQGameBridalLayer::kLetterTag));
            }
            // On the invitations tab the only entry is cell 0; on the participants tab cell 1 is
            // used, as in inviteYui.
            tapCell(reply ? 0 : 1);
            tapOn(button(popup(),
                         reply ? VQGameBridalPlayerLayer::kReplyYesTag : VQGameBridalPlayerLayer::kInviteYesTag));
            ASSERT_TRUE(popup());
            EXPECT_TRUE(contains(textsOf(popup()), c.text));
            tapOn(buttonOf(popup()->getChildByTag(VQGameBridalPlayerLayer::kAlertTag), "propose_btn_ok.png"));
            const bool leaves = reply ? c.leavesAfterReply : c.leavesAfterInvite;
            // Leaving takes the lobby off the board, the popup with it.
            if (!leaves) {
                EXPECT_FALSE(popup());
            }
            // Both signs must agree with the table: the screen has reported its closing, and the
            // host has no view left. When the player stays, neither may be so.
            EXPECT_EQ(closed, leaves);
            EXPECT_EQ(host->getCurrentView() == nullptr, leaves);
            host->removeAllLayer();
            lobby = nullptr;
            frames(2);
            answers["/onLoveGameInvite.api"] = R"({"status":"OK","lovekey":"KEY1"})";
            answers["/onLoveGameReply.api"] = R"({"status":"OK"})";
        }
    }
}

TEST_F(InviteTest, ARealtimeErrorThatThePartnerLeftClosesThePopupAtItsOK) {
    enter();
    tapCell(1);
    // The reasons on either side of the range raise no alert, so 1, 2 and 3 are the ones that mean
    // the partner has left.
    for (int reason : {0, 4}) {
        say(R"({"type":"error","reason":)" + std::to_string(reason) + "}");
        EXPECT_FALSE(popup()->getChildByTag(VQGameBridalPlayerLayer::kAlertTag)) << reason;
    }
    for (int reason : {1, 2, 3}) {
        say(R"({"type":"error","reason":)" + std::to_string(reason) + "}");
        ASSERT_TRUE(popup()) << reason;
        EXPECT_TRUE(contains(textsOf(popup()), "相手は用事を思い出して帰ってしまいました。")) << reason;
        tapOn(buttonOf(popup()->getChildByTag(VQGameBridalPlayerLayer::kAlertTag), "propose_btn_ok.png"));
        EXPECT_FALSE(popup()) << reason;
        // The OK closed the popup, so it is opened again for the next reason.
        tapCell(1);
    }
}

TEST_F(InviteTest, AGameTheServerStillPlaysIsOpenedAgainOnEntry) {
    // The game comes inside the answer to regist, the first message on entry, so it opens without
    // any invitation in this session.
    enter(R"({"type":"regist","gametype":2,"partnernickname":"ゆい","partneritemid":3,"partnerfitemid":-1,)"
          R"("partnercar":5,"heart":4,"invite":1})");
    ASSERT_TRUE(game());
    EXPECT_EQ(game()->getGameType(), VQBridalGameTypeStopWatch);
    EXPECT_TRUE(game()->isPlaying());
    // The reopened game announces itself to the server just as a new one does, and does so once.
    EXPECT_EQ(told("stopwatch_start").size(), 1u);
}

}  // namespace
}  // namespace mirufo::test
