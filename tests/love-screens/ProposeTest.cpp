// The proposal: asking both players, the proposer's words, the answer, the outcome and the couple's presents.

#include <gmock/gmock.h>

#include "app/widgets/VQGameWindow.h"
#include "love/propose/VQGameBridalProposeLayer.h"
#include "tests/love-screens/GameFixture.h"

namespace mirufo::test {
namespace {

using testing::ElementsAre;

// Ids count from 1 while cells count from 0, so cell 1 holds id 2 with the words ことば2. With
// answers set, the response alternates from 0: cell 0 refuses, cell 1 accepts, cell 2 refuses
// again.
std::string wordList(const char* key, int count, bool answers) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        list += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 1) + R"(,"words":"ことば)" +
                std::to_string(i + 1) + R"(")" + (answers ? R"(,"response":)" + std::to_string(i % 2) : "") + "}";
    }
    return R"({"status":"OK",")" + std::string(key) + R"(":[)" + list + "]}";
}

// Starts with the proposal open at its question to the player. asProposer or asAnswerer then takes
// it into one of the two roles, which the realtime server's messages decide.
class ProposeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Read when a request arrives, so a test can still swap these after SetUp has opened the
        // proposal.
        answers["/getLovePropose.api"] = wordList("propose", 3, false);
        answers["/getLoveProposeAnswer.api"] = wordList("proposeanswer", 4, true);
        answers["/onLovePropose.api"] =
            R"({"status":"OK","marriagecount":7,"prize":0,"present":[{"fromitemid":0,"toitemid":0,"coin":30,)"
            R"("loveticket":0,"point":0,"fromitemname":"コイン","fromitemfull":0,"toitemfull":0}]})";
        proposal = VQGameBridalProposeLayer::create();
        host->addChild(proposal);
        frames(2);
    }
    // Fetched at each use, because the steps of the proposal put up different windows.
    VQGameWindow* shown() const { return proposal->getWindow(); }
    KelKit::KELButtonView* shownButton(int tag) const { return button(shown(), tag); }
    // Null when the window on show has no list, so tests also use it to check that the words are
    // up.
    KelKit::KELScrollView* list() const {
        return shown() ? shown()->getChildByTag<KelKit::KELScrollView>(VQGameBridalProposeLayer::kListTag) : nullptr;
    }
    // Counts from 0 and needs the list on show; in a long list the cell must also be one of those
    // attached.
    void tapWords(int index) { tapOn(proposal->getWordCells()[static_cast<std::size_t>(index)]); }
    void asProposer() {
        tapOn(shownButton(VQGameBridalProposeLayer::kConfirmYesTag));
        say(R"({"type":"proposesendstart","partnerid":21,"partnernickname":"はなこ","partneritemid":2,)"
            R"("partnerfitemid":101})");
    }
    // Two messages lead here: the first names the partner, the second brings the proposer's words.
    // Partner id 21 and pid 5 come back in the answer that goes to the game server.
    void asAnswerer() {
        tapOn(shownButton(VQGameBridalProposeLayer::kConfirmYesTag));
        say(R"({"type":"proposesendwait","partnerid":21,"partnernickname":"はなこ","partneritemid":2,)"
            R"("partnerfitemid":101})");
        say(R"({"type":"proposeanswerstart","pid":5,"pmessage":"ずっと一緒にいてください"})");
    }
    // aresponse is 1 for a yes and 0 for a no, and count is the couple's number. presents holds
    // ready JSON objects joined by commas; left empty, it gives an empty array.
    std::string outcome(int aresponse, int count, const std::string& presents = "") const {
        return R"({"type":"proposeresult","answer":1,"pid":5,"pmessage":"ずっと一緒にいてください","aid":2,)"
               R"("aresponse":)" +
               std::to_string(aresponse) + R"(,"amessage":"よろこんで","marriagecount":)" + std::to_string(count) +
               R"(,"prize":0,"present":[)" + presents + "]}";
    }
    /// Lets the outcome's animation play out on the overlay.
    void animationEnds() { frames(4 * 60); }

    // Holds the proposal after it has left the host, so that its missing parent can still be
    // checked.
    engine::Ref<VQGameBridalProposeLayer> proposal;
};

TEST_F(ProposeTest, BothAreAskedAndEachAnswerGoesToTheServer) {
    EXPECT_TRUE(contains(textsOf(shown()), "はなこ"));
    shot("propose_confirm");
    tapOn(shownButton(VQGameBridalProposeLayer::kConfirmNoTag));
    ASSERT_EQ(told("proposeconfirm").size(), 1u);
    EXPECT_EQ(told("proposeconfirm")[0].number("answer"), 0);
    // A no does not close the proposal at once: it waits until the server's proposecancel ends it.
    EXPECT_TRUE(proposal->isWaiting());
    say(R"({"type":"proposecancel"})");
    EXPECT_TRUE(contains(textsOf(shown()), "プロポーズを終了しました。"));
    tapOn(shownButton(VQGameBridalProposeLayer::kEndOkTag));
    EXPECT_FALSE(proposal->getParent());
    // The server ended the proposal itself, so no proposeend goes back, unlike after an outcome.
    EXPECT_TRUE(told("proposeend").empty());
}

TEST_F(ProposeTest, TheProposerPicksWordsConfirmsAndSendsThem) {
    asProposer();
    EXPECT_EQ(proposal->getPartnerID(), 21);
    EXPECT_TRUE(proposal->isProposer());
    ASSERT_TRUE(list());
    // The view is 180 high, cells are 38 with gaps of 5, and y grows upwards: the first cell
    // stands at 142 and the third at 180 - 124 = 56.
    EXPECT_EQ(proposal->getWordCells()[0]->getPosition(), (Point{0, 180 - 38}));
    EXPECT_EQ(proposal->getWordCells()[2]->getPosition(), (Point{0, 180 - (38 * 3 + 5 * 2)}));
    shot("propose_words");
    tapWords(1);
    EXPECT_TRUE(contains(textsOf(shown()), "ことば2"));
    // Back to the list, then the first words.
    tapOn(shownButton(VQGameBridalProposeLayer::kSendBackTag));
    ASSERT_TRUE(list());
    // A choice made after going back must replace the earlier one: id 1 goes out and not id 2.
    tapWords(0);
    shot("propose_words_confirm");
    tapOn(shownButton(VQGameBridalProposeLayer::kSendTag));
    ASSERT_EQ(told("proposesend").size(), 1u);
    EXPECT_EQ(told("proposesend")[0].number("pid"), 1);
    EXPECT_EQ(told("proposesend")[0].text("pmessage"), "ことば1");
    EXPECT_TRUE(contains(textsOf(shown()), "相手の返事を待っています...ドキドキ..."));
}

TEST_F(ProposeTest, TheAnswererChoosesAnAnswerThatTheGameServerRecordsAndTheRealtimeServerHears) {
    asAnswerer();
    EXPECT_FALSE(proposal->isProposer());
    EXPECT_TRUE(contains(textsOf(shown()), "ずっと一緒にいてください"));
    shot("propose_proposed");
    tapOn(shownButton(VQGameBridalProposeLayer::kAnswerNextTag));
    ASSERT_TRUE(list());
    shot("propose_answers");
    tapWords(1);
    // Cell 1 carries response 1, and the response picks the ok or the ng note; cell 0, tapped
    // further down, carries 0.
    EXPECT_EQ(proposal->getAnswer()->getResponse(), 1);
    EXPECT_TRUE(hasPicture(shown(), "propose_answer_note_ok.png"));
    shot("propose_answer_confirm");
    tapOn(shownButton(VQGameBridalProposeLayer::kAnswerConfirmBackTag));
    tapWords(0);
    EXPECT_TRUE(hasPicture(shown(), "propose_answer_note_ng.png"));
    tapOn(shownButton(VQGameBridalProposeLayer::kAnswerConfirmBackTag));
    tapWords(1);
    tapOn(shownButton(VQGameBridalProposeLayer::kAnswerTag));
    // 21 is the partner's id from proposesendwait, 5 the pid from proposeanswerstart and 2 the id
    // of the answer in cell 1.
    EXPECT_EQ(bodies.back(), "frlid=21&proposeid=5&answerid=2");
    ASSERT_EQ(told("proposeanswered").size(), 1u);
    const Heard answered = told("proposeanswered")[0];
    EXPECT_EQ(answered.number("aresponse"), 1);
    // The 7 comes from the game server's reply to onLovePropose, so the realtime message can go
    // out only after that reply.
    EXPECT_EQ(answered.number("marriagecount"), 7);
    EXPECT_EQ(answered.text("amessage"), "ことば2");
    EXPECT_TRUE(hasPicture(shown(), "propose_answer_note_ok.png"));
}

TEST_F(ProposeTest, AFailedAnswerRequestSendsNothingAndTheAnswerCanGoAgain) {
    asAnswerer();
    tapOn(shownButton(VQGameBridalProposeLayer::kAnswerNextTag));
    tapWords(1);
    answers["/onLovePropose.api"] = R"({"status":"NG"})";
    tapOn(shownButton(VQGameBridalProposeLayer::kAnswerTag));
    // The partner must not hear of an answer that the game server did not record.
    EXPECT_TRUE(told("proposeanswered").empty());
    answers["/onLovePropose.api"] = R"({"status":"OK","marriagecount":0,"prize":0,"present":[]})";
    // No words are picked again: the same button is still on show and the chosen answer has
    // outlived the failure.
    tapOn(shownButton(VQGameBridalProposeLayer::kAnswerTag));
    EXPECT_EQ(told("proposeanswered").size(), 1u);
}

TEST_F(ProposeTest, AnOKMarriesTheCoupleShowsItsNumberAndClosingHandsOutThePresents) {
    asProposer();
    tapWords(0);
    tapOn(shownButton(VQGameBridalProposeLayer::kSendTag));
    // A known start for the sum at the end: 10 + 30 + 5 = 45 coins.
    VQAvatar::getInstance()->setCoin(10);
    const std::string presents = R"({"itemid":0,"coin":30,"itemfull":0},{"itemid":0,"loveticket":2,"itemfull":0},)"
                                 R"({"itemid":0,"point":50,"itemfull":1},{"itemid":0,"coin":5,"itemfull":0})";
    say(outcome(1, 7, presents));
    // The marriage is set as the outcome arrives, before the animation has ended or a button is
    // tapped.
    EXPECT_EQ(VQLife::getInstance()->getMarriage(), 1);
    EXPECT_EQ(VQLife::getInstance()->getMarriageName(), "はなこ");
    EXPECT_TRUE(hasPicture(shown(), "propose_success.png"));
    // The player is male and proposed, so the words stand in the m frame and the partner's answer
    // in the f frame.
    EXPECT_TRUE(hasPicture(shown(), "propose_word_frame_m.png"));
    EXPECT_TRUE(hasPicture(shown(), "propose_answer_frame_f.png"));
    // The animation covers the outcome on the overlay until it has played.
    ASSERT_TRUE(VQAvatarLayer::getInstance()->getCurrentView());
    animationEnds();
    EXPECT_FALSE(VQAvatarLayer::getInstance()->getCurrentView());
    shot("propose_success");
    tapOn(shownButton(VQGameBridalProposeLayer::kResultNextTag));
    EXPECT_TRUE(contains(textsOf(shown()), "7"));
    EXPECT_TRUE(contains(textsOf(shown()), " 組目の夫婦です！"));
    const auto pictures = picturesOf(shown());
    // A full present is still pictured: the points show here although they are not credited.
    EXPECT_TRUE(hasPicture(shown(), "item_coin2.png"));
    EXPECT_TRUE(hasPicture(shown(), "item_loveticket2.png"));
    EXPECT_TRUE(hasPicture(shown(), "item_point1.png"));
    EXPECT_TRUE(hasPicture(shown(), "item_coin1.png"));
    shot("propose_presents");
    tapOn(shownButton(VQGameBridalProposeLayer::kPresentOkTag));
    EXPECT_EQ(told("proposeend").size(), 1u);
    EXPECT_FALSE(proposal->getParent());
    EXPECT_EQ(VQAvatar::getInstance()->getCoin(), 45);
    // The fixture gives 2 tickets and the present adds 2.
    EXPECT_EQ(VQAvatar::getInstance()->getLoveTicket(), 4);
    // The 50 points came with itemfull 1, so they are not added.
    EXPECT_EQ(VQAvatar::getInstance()->getPoint(), 0);
    // Three popups wait on the overlay: the full present has none.
    EXPECT_EQ(VQAvatarLayer::getInstance()->getQueueCount() + 1, 3);
}

TEST_F(ProposeTest, ANoPlaysTheFailureAndClosesFromTheOutcomeWithoutACouple) {
    asAnswerer();
    say(outcome(0, 0));
    EXPECT_EQ(VQLife::getInstance()->getMarriage(), 0);
    EXPECT_TRUE(hasPicture(shown(), "propose_miss.png"));
    // The answerer's side: the proposer's words are the partner's, in the other sex's frame.
    EXPECT_TRUE(hasPicture(shown(), "propose_word_frame_f.png"));
    // The animation lies over the window and has to finish before the button below can be reached.
    animationEnds();
    shot("propose_failure");
    // After a no the outcome is the last window, so this button closes the proposal; after a yes
    // the same button leads on to the presents.
    tapOn(shownButton(VQGameBridalProposeLayer::kResultNextTag));
    EXPECT_EQ(told("proposeend").size(), 1u);
    EXPECT_FALSE(proposal->getParent());
}

TEST_F(ProposeTest, TheOutcomesAnimationRemovesOnlyItsOwnViewFromTheOverlay) {
    asAnswerer();
    say(outcome(1, 0));
    // Held by a reference of its own, so the comparison at the end has a live object even if the
    // overlay let go of it.
    engine::Ref<KelKit::KELView> other = KelKit::KELView::create();
    // Another view comes up on the overlay while the animation waits behind it.
    VQAvatarLayer::getInstance()->removeCurrentLayer();
    VQAvatarLayer::getInstance()->addLayer(other);
    // The animation is no longer the current view here, so removing whatever is current would take
    // the other view away.
    proposal->removeAnimView();
    EXPECT_EQ(VQAvatarLayer::getInstance()->getCurrentView(), other.get());
}

TEST_F(ProposeTest, ThePartnerLeavingOrAnErrorEndsTheProposalFromAnyWindow) {
    // Both messages go to one proposal, so the second arrives with the end window already up and
    // must lead to the same notice.
    for (const char* message : {R"({"type":"proposedisconnect"})", R"({"type":"error","reason":2})"}) {
        SCOPED_TRACE(message);
        say(message);
        EXPECT_TRUE(
            contains(textsOf(shown()), "はなこさんは用事を思い出して帰ってしまいました。\nプロポーズを終了します。"));
    }
    tapOn(shownButton(VQGameBridalProposeLayer::kEndOkTag));
    EXPECT_FALSE(proposal->getParent());
    EXPECT_TRUE(told("proposeend").empty());
}

TEST_F(ProposeTest, ALongListKeepsSixCellsAttachedAsItScrolls) {
    // Swapped before asProposer and still in time, because the words are not requested until after
    // SetUp.
    answers["/getLovePropose.api"] = wordList("propose", 12, false);
    asProposer();
    KelKit::KELScrollView* scroll = list();
    ASSERT_TRUE(scroll);
    const auto attached = [&] { return static_cast<int>(scroll->m_contentView->getChildrenCount()); };
    // Six cells can show at once: the sixth row begins 5 * 43 - 38 = 177 below the end of the
    // first, which is within the view's 180.
    EXPECT_EQ(attached(), 6);
    // 12 cells and 11 gaps make 456 + 55 = 511, so the top of the list is at offset 180 - 511 =
    // -331 and its end at 0.
    const float height = 38 * 12 + 5 * 11;
    EXPECT_EQ(scroll->getViewSize().height, height);
    EXPECT_EQ(scroll->getViewOffset().y, 180 - height);
    // Three rows down the list in one report.
    scroll->setViewOffset({0, 180 - height + 43 * 3});
    // One call reports the whole jump of 129, three rows of 38 + 5, so the window of cells must
    // move three rows and not just one.
    proposal->kelScrollViewDidScroll(scroll);
    EXPECT_EQ(proposal->getFirstCellIndex(), 3);
    EXPECT_EQ(attached(), 6);
    // Cells 3 to 8 are attached now, and cell 2 has left the content view.
    EXPECT_EQ(proposal->getWordCells()[3]->getParent(), scroll->m_contentView.get());
    EXPECT_FALSE(proposal->getWordCells()[2]->getParent());
    // Past the end the window stops at the last rows, and pulled past the top it stays.
    scroll->setViewOffset({0, 100});
    proposal->kelScrollViewDidScroll(scroll);
    // The first index stops at 7; six cells from there would run past cell 11, the last one.
    EXPECT_EQ(proposal->getFirstCellIndex(), 12 - 5);
    scroll->setViewOffset({0, 180 - height});
    proposal->kelScrollViewDidScroll(scroll);
    EXPECT_EQ(proposal->getFirstCellIndex(), 0);
    // The cells let go on the way down have to be attached again on the way back.
    EXPECT_EQ(attached(), 6);
    scroll->setViewOffset({0, 180 - height - 100});
    // The offset of -431 lies 100 above the top, more than two rows, yet the first index must not
    // turn negative.
    proposal->kelScrollViewDidScroll(scroll);
    EXPECT_EQ(proposal->getFirstCellIndex(), 0);
}

}  // namespace
}  // namespace mirufo::test
