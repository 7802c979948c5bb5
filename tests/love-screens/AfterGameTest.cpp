// The lobby around a game: births, the ticket and the music at its end, the proposal, and a connection that fails.

#include <gmock/gmock.h>

#include "app/widgets/VQSoundManager.h"
#include "love/games/VQGameBridalGameFrame.h"
#include "love/games/VQGameBridalGameLayer.h"
#include "love/propose/VQGameBridalProposeLayer.h"
#include "tests/love-screens/LobbyFixture.h"

namespace mirufo::test {
namespace {

// Takes a lobby through a game by feeding it server messages and letting frames pass. The game is
// held by a reference so that a test can still question the screen after the lobby has closed it.
class AfterGameTest : public LobbyTest {
protected:
    /// A stopwatch game begun by the player's own invitation, or by the partner's.
    VQGameBridalGameFrame* play(bool invited) {
        enter();
        // The message type tells the two sides apart: "invitedpartner" means this player sent the
        // invitation, "invited" that the partner did. That difference decides who pays the ticket.
        say(std::string(R"({"type":")") + (invited ? "invitedpartner" : "invited") +
            R"(","gametype":2,"partnernickname":"ゆい","partneritemid":3,"partnerfitemid":-1,"partnercar":5,)"
            R"("partnercpu":0,"heart":2})");
        // The container is a child of the lobby, while the game screen inside it is shown on the
        // overlay, so the two are looked up in different places.
        auto* container = lobby->getChildByTag<VQGameBridalGameLayer>(VQGameBridalLayer::kGameTag);
        game = container ? container->getGameLayer() : nullptr;
        say(R"({"type":"stopwatch_start"})");
        return game;
    }
    // Sends the outcome of a game that has started; play must come first. The children and the
    // propose flag are what the tests vary.
    void result(int sons, int daughters, int propose = 0) {
        say(R"({"type":"stopwatch_result","heart":2,"propose":)" + std::to_string(propose) + R"(,"childrenm":)" +
            std::to_string(sons) + R"(,"childrenf":)" + std::to_string(daughters) +
            R"(,"totalheart":4,"upvesalary":0,"nexttotalheart":8,"nextupvesalary":0,"time":8,"partnertime":8,)"
            R"("averagetime":8})");
    }
    bool onOverlay(KelKit::KELView* view) const {
        return view && VQAvatarLayer::getInstance()->getCurrentView() == view;
    }
    engine::Node* errorNotice() const {
        // The notice is recognised by its text among the lobby's direct children; null means that
        // none is shown.
        for (const auto& child : lobby->getChildren()) {
            if (contains(textsOf(child), "通信エラーが発生しました。")) return child;
        }
        return nullptr;
    }

    engine::Ref<VQGameBridalGameFrame> game;
};

TEST_F(AfterGameTest, TheInvitersGamePaysOneTicketAtItsEndAndTheBoardsMusicComesBack) {
    for (bool invited : {true, false}) {
        SCOPED_TRACE(invited);
        VQAvatar::getInstance()->setLoveTicket(2);
        play(invited);
        ASSERT_TRUE(game);
        EXPECT_EQ(VQSoundManager::getInstance()->getBGM(), VQSoundBGMLoveGame);
        result(0, 0);
        // Seven seconds at sixty frames each, with five frames to spare, take the result panel
        // past its end.
        frames(7 * 60 + 5);
        EXPECT_EQ(told("stopwatch_end").size(), 1u);
        // Sending the end message charges nothing yet, so both sides still hold 2 tickets.
        EXPECT_EQ(VQAvatar::getInstance()->getLoveTicket(), 2);
        // Only the echo of the end message charges and brings the music back.
        say(R"({"type":"stopwatch_end"})");
        EXPECT_EQ(VQAvatar::getInstance()->getLoveTicket(), invited ? 1 : 2);
        EXPECT_EQ(VQSoundManager::getInstance()->getBGM(), VQSoundBGMGame);
        // The next round needs a fresh lobby, and an emptied list of messages so that its single
        // end message is counted as one again.
        host->removeAllLayer();
        lobby = nullptr;
        heard.clear();
        frames(2);
    }
}

TEST_F(AfterGameTest, BirthsAreAnnouncedAndTheirAnimationWaitsForTheGameToClose) {
    play(true);
    // Entering the lobby makes requests as well; clearing them leaves just those that the result
    // causes.
    requests.clear();
    result(1, 1);
    EXPECT_EQ(asked("/getLoveTimeEntry.api"), 1);
    engine::Node* born = lobby->getChildByTag(VQGameBridalLayer::kBornTag);
    ASSERT_TRUE(born);
    EXPECT_TRUE(contains(textsOf(born), "おめでとう！\n双子が産まれたよ！"));
    EXPECT_TRUE(hasPicture(born, "event_baby_twin.png"));
    // The game is still showing its result, so the birth animation waits behind it as the single
    // queued view.
    EXPECT_TRUE(onOverlay(game));
    EXPECT_EQ(VQAvatarLayer::getInstance()->getQueueCount(), 1);
    frames(7 * 60 + 5);
    EXPECT_FALSE(onOverlay(game));
    KelKit::KELView* animation = VQAvatarLayer::getInstance()->getCurrentView();
    ASSERT_TRUE(animation);
    shot("lobby_birth_animation");
    // Six seconds are enough for the animation to leave the overlay. The announcement in the lobby
    // stays until it is tapped away.
    frames(6 * 60);
    EXPECT_FALSE(VQAvatarLayer::getInstance()->getCurrentView());
    ASSERT_TRUE(lobby->getChildByTag(VQGameBridalLayer::kBornTag));
    shot("lobby_births");
    tapOn(button(born, VQGameBridalLayer::kBornCloseTag));
    EXPECT_FALSE(lobby->getChildByTag(VQGameBridalLayer::kBornTag));
}

TEST_F(AfterGameTest, OneBirthKindIsAnnouncedAndNoneWithoutChildren) {
    struct Case {
        int sons;
        int daughters;
        const char* text;
    };
    // Two sons and no daughter get the text for boys, not the twins' text, which the test above
    // gets from one of each.
    for (const Case& c : {Case{2, 0, "おめでとう！\n男の子が産まれたよ！"},
                          Case{0, 1, "おめでとう！\n女の子が産まれたよ！"}, Case{0, 0, ""}}) {
        SCOPED_TRACE(c.sons * 10 + c.daughters);
        play(true);
        // A weak reference does not keep the old list alive, so it turns null once the lobby has
        // really let the list go.
        const engine::Weak<engine::Node> shownBefore = list();
        result(c.sons, c.daughters);
        engine::Node* born = lobby->getChildByTag(VQGameBridalLayer::kBornTag);
        EXPECT_EQ(born != nullptr, *c.text != 0);
        if (born) {
            EXPECT_TRUE(contains(textsOf(born), c.text));
        }
        // The list went, and the answer to the request brought a new one.
        EXPECT_FALSE(shownBefore.get());
        EXPECT_TRUE(list());
        // The game and a birth animation may still be on the overlay, which removing the lobby's
        // views does not have to clear, so both are emptied before the next round.
        VQAvatarLayer::getInstance()->removeAllLayer();
        host->removeAllLayer();
        lobby = nullptr;
        frames(2);
    }
}

TEST_F(AfterGameTest, APairThatMayProposeGetsTheProposalScreenWhenTheGameAsks) {
    play(true);
    result(0, 0, 1);
    // The flag in the result does not open the proposal by itself; the screen comes when the game
    // has run its seven seconds.
    EXPECT_FALSE(lobby->getChildByTag(VQGameBridalLayer::kProposeTag));
    frames(7 * 60 + 5);
    auto* proposal = lobby->getChildByTag<VQGameBridalProposeLayer>(VQGameBridalLayer::kProposeTag);
    ASSERT_TRUE(proposal);
    EXPECT_TRUE(contains(textsOf(proposal), "ゆい"));
    // Cleared so that the one request counted below is the one that the proposal's result sets
    // off.
    requests.clear();
    say(R"({"type":"proposeresult","answer":1,"pid":1,"pmessage":"a","aid":2,"aresponse":0,"amessage":"b",)"
        R"("marriagecount":0,"prize":0,"present":[]})");
    EXPECT_EQ(asked("/getLoveTimeEntry.api"), 1);
}

TEST_F(AfterGameTest, TheOwnConnectionFailingDuringAGameClosesItAndSaysSo) {
    for (bool dropped : {true, false}) {
        SCOPED_TRACE(dropped ? "dropped" : "closed by the server");
        play(true);
        ASSERT_TRUE(onOverlay(game));
        // A broken connection and an orderly close must end the same way while a game runs.
        if (dropped) {
            peer->drop();
        } else {
            peer->close();
        }
        frames(3);
        EXPECT_FALSE(onOverlay(game));
        EXPECT_FALSE(game->isOpen());
        EXPECT_EQ(VQSoundManager::getInstance()->getBGM(), VQSoundBGMGame);
        engine::Node* notice = errorNotice();
        ASSERT_TRUE(notice);
        shot("lobby_connection_lost");
        tapOn(buttonOf(notice, "propose_btn_ok.png"));
        // Confirming the notice leaves the lobby altogether, so this loop has no views of its own
        // to remove before the next round.
        EXPECT_EQ(host->getCurrentView(), nullptr);
        lobby = nullptr;
        heard.clear();
        frames(2);
    }
}

TEST_F(AfterGameTest, TheServerClosingAQuietLobbyWaitsForTheNextMessage) {
    enter();
    // With no game or proposal running, a close alone brings up no notice.
    peer->close();
    frames(3);
    EXPECT_FALSE(errorNotice());
    // The next message finds the connection gone.
    tapCell(1);
    // The invitation request itself is answered with OK, so the notice below comes from the lost
    // connection.
    answers["/onLoveGameInvite.api"] = R"({"status":"OK","lovekey":"K"})";
    tapOn(button(popup(), VQGameBridalPlayerLayer::kInviteYesTag));
    EXPECT_TRUE(errorNotice());
}

TEST_F(AfterGameTest, AConnectionLostWhileEnteringLeavesOnlyTheNotice) {
    // Uses open and not enter, so the connection breaks while the lobby is still preparing.
    open();
    peer->drop();
    frames(3);
    EXPECT_FALSE(lobby->getChildByTag(VQGameBridalLayer::kPreparingTag));
    ASSERT_TRUE(errorNotice());
    tapOn(buttonOf(errorNotice(), "propose_btn_ok.png"));
    EXPECT_EQ(host->getCurrentView(), nullptr);
}

TEST_F(AfterGameTest, AProposalThatWaitsForTheServerGoesWithTheConnection) {
    play(true);
    result(0, 0, 1);
    frames(7 * 60 + 5);
    auto* proposal = lobby->getChildByTag<VQGameBridalProposeLayer>(VQGameBridalLayer::kProposeTag);
    ASSERT_TRUE(proposal);
    tapOn(button(proposal->getWindow(), VQGameBridalProposeLayer::kConfirmYesTag));
    // The answer has been given and the proposal now depends on the server, so here a close must
    // be noticed at once, unlike in a quiet lobby.
    EXPECT_TRUE(proposal->isWaiting());
    peer->close();
    frames(3);
    EXPECT_FALSE(lobby->getChildByTag(VQGameBridalLayer::kProposeTag));
    EXPECT_TRUE(errorNotice());
}

}  // namespace
}  // namespace mirufo::test
