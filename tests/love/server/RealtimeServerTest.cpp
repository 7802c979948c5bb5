// The realtime server of LOVE time, in the order the game speaks to it.

#include <gmock/gmock.h>

#include <algorithm>

#include "tests/love/server/LoveServerFixture.h"

namespace mirufo::server::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(LoveServerTest, TwoPlayersMeetAndPlayTheLoveCheckInTheServersOrder) {
    // Fixes the game in advance, because the names of the messages that follow depend on it.
    fixGame(love::kQuestion);
    const auto man = join("たろう", "m");
    const auto woman = join("はなこ", "f");

    // The list holds the other sex only, both players and computer players.
    const auto list = post("/getLoveTimeEntry.api", {}, man.key);
    EXPECT_EQ(list["marriage"].integer(), 1);
    std::vector<std::string> names;
    for (const auto& entrant : list["entrylist"].array()) {
        EXPECT_EQ(entrant["sex"].text(), "f");
        names.push_back(entrant["nickname"].text());
    }
    // Players come before computer players. さくら is listed too, although an entry check on her
    // answers 0, as the test with the computer players shows.
    EXPECT_THAT(names, ElementsAre("はなこ", "はるか", "ゆい", "さくら"));
    EXPECT_EQ(list["entrylist"].array()[0]["lifeid"].integer(), woman.life);
    EXPECT_EQ(list["entrylist"].array()[0]["partner"].integer(), 0);

    say(man, {{"type", "checkentry"}, {"partnerid", woman.life}});
    EXPECT_EQ(heard(man, "checkentry")["entry"].integer(), 1);

    const auto key = invite(man, woman.life);
    // The inviter gets an echo of its own message. Reading it here also empties the inbox, so that
    // later checks see new messages alone.
    EXPECT_THAT(types(man), ElementsAre("invite"));
    const auto invitation = heard(woman, "invitepartner");
    EXPECT_EQ(invitation["key"].text(), key);
    EXPECT_EQ(invitation["lifeid"].integer(), man.life);
    EXPECT_EQ(invitation["nickname"].text(), "たろう");

    accept(woman, man.life, key);
    const auto invited = heard(woman, "invited");
    EXPECT_EQ(invited["gametype"].integer(), love::kQuestion);
    EXPECT_EQ(invited["partnernickname"].text(), "たろう");
    EXPECT_EQ(invited["partnercpu"].integer(), 0);
    EXPECT_EQ(invited["heart"].integer(), 0);
    EXPECT_EQ(heard(man, "invitedpartner")["partnernickname"].text(), "はなこ");

    // The inviter always withdraws its invitation once the game starts; the game goes on.
    say(man, {{"type", "invitecancel"}, {"partnerid", woman.life}});
    EXPECT_THAT(types(man), ElementsAre("invitecancel"));
    EXPECT_EQ(heard(woman, "invitecancelpartner")["lifeid"].integer(), man.life);

    // The first start gets no answer: the questions begin once both screens have said they are
    // ready. Otherwise one player could be asked before the other's screen is there.
    say(man, {{"type", "question_start"}});
    EXPECT_THAT(types(man), IsEmpty());
    say(woman, {{"type", "question_start"}});
    std::vector<int> asked;
    // Each round goes through question_send, the answers of both, question_answered and
    // question_next from both. The two players get the same question, and neither hears how the
    // other answered until both answers are in.
    for (int no = 0; no < 3; ++no) {
        const auto question = heard(man, "question_send");
        EXPECT_EQ(question["no"].integer(), no);
        EXPECT_EQ(heard(woman, "question_send")["qid"], question["qid"]);
        asked.push_back(question["qid"].integer32());
        say(man, {{"type", "question_answer"}, {"answer", 1}});
        // Sent again, and -1 least of all, an answer changes nothing.
        say(man, {{"type", "question_answer"}, {"answer", -1}});
        say(man, {{"type", "question_answer"}, {"answer", 0}});
        EXPECT_THAT(types(woman), IsEmpty());
        // The man's answer stays 1 in each round. The woman gives 1, 1 and 0, so they agree twice
        // and differ once, which is where the two hearts of the result come from.
        say(woman, {{"type", "question_answer"}, {"answer", no == 2 ? 0 : 1}});
        const auto answered = heard(woman, "question_answered");
        EXPECT_EQ(answered["answer"].integer(), no == 2 ? 0 : 1);
        EXPECT_EQ(answered["partneranswer"].integer(), 1);
        heard(man, "question_answered");
        say(man, {{"type", "question_next"}});
        say(woman, {{"type", "question_next"}});
    }
    // Sorting brings equal ids together, so unique returns the end of the list just when no
    // question was asked twice.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(std::unique(asked.begin(), asked.end()), asked.end());
    for (const int qid : asked) EXPECT_TRUE(qid >= 0 && qid < love::kLoveCheckQuestions);

    const auto result = heard(man, "question_result");
    EXPECT_EQ(result["heart"].integer(), 2);
    // The pair began with no hearts, so the total equals this game's two. That is short of the
    // five that lead to a proposal, hence propose is 0.
    EXPECT_EQ(result["totalheart"].integer(), 2);
    EXPECT_EQ(result["propose"].integer(), 0);
    EXPECT_EQ(heard(woman, "question_result")["heart"].integer(), 2);

    // The end is echoed to its sender alone, once; the inviter's ticket goes with the game.
    say(man, {{"type", "question_end"}});
    say(man, {{"type", "question_end"}});
    EXPECT_THAT(types(man), ElementsAre("question_end"));
    EXPECT_THAT(types(woman), IsEmpty());
    EXPECT_EQ(tickets(man), 2);
    EXPECT_EQ(tickets(woman), 3);
    say(woman, {{"type", "question_end"}});
    EXPECT_THAT(types(woman), ElementsAre("question_end"));

    // The entry is copied, since the answer it is taken from is a temporary that ends with this
    // statement. Compared with the first list, the hearts have been kept and partner has turned
    // from 0 to 1.
    const auto again = post("/getLoveTimeEntry.api", {}, man.key)["entrylist"].array()[0];
    EXPECT_EQ(again["heart"].integer(), 2);
    EXPECT_EQ(again["partner"].integer(), 1);
}

TEST_F(LoveServerTest, FiveHeartsLeadToAProposalThatMakesACouple) {
    fixGame(love::kStopWatch);
    const auto man = join("たろう", "m");
    const auto woman = join("はなこ", "f");
    // Four hearts are one short of a proposal. The game adds three, because stops at 10.2 and 10.0
    // seconds are close enough for that, and the total of seven passes the mark.
    core().inspect([&](World& world) { love::records::setPairHearts(world, man.life, woman.life, 4); });
    meet(man, woman, "stopwatch_start");
    heard(man, "stopwatch_start");
    heard(woman, "stopwatch_start");
    say(man, {{"type", "stopwatch_stop"}, {"time", 10.2}});
    say(woman, {{"type", "stopwatch_stop"}, {"time", 10.0}});
    const auto result = heard(woman, "stopwatch_result");
    EXPECT_EQ(result["heart"].integer(), 3);
    EXPECT_EQ(result["totalheart"].integer(), 7);
    EXPECT_EQ(result["propose"].integer(), 1);
    // The result is told from the side of the one who receives it: time is the woman's own and
    // partnertime the man's. The average is (10.2 + 10.0) / 2 = 10.1.
    EXPECT_DOUBLE_EQ(result["time"].number(), 10.0);
    EXPECT_DOUBLE_EQ(result["partnertime"].number(), 10.2);
    EXPECT_DOUBLE_EQ(result["averagetime"].number(), 10.1);
    heard(man, "stopwatch_result");

    // The man ends his game and agrees at once; what the proposal says to the woman waits for her own end.
    say(man, {{"type", "stopwatch_end"}});
    say(man, {{"type", "proposeconfirm"}, {"answer", 1}});
    say(woman, {{"type", "proposeconfirm"}, {"answer", 1}});
    const auto told = types(man);
    // Stops the test here if a message is missing, since the second one is read by index below.
    // The first is the echo of his end, the second his part in the proposal.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_THAT(types(woman), IsEmpty());
    say(woman, {{"type", "stopwatch_end"}});
    const auto womanTold = types(woman);
    ASSERT_EQ(womanTold.size(), 2u);
    EXPECT_EQ(womanTold[0], "stopwatch_end");

    // The test does not settle in advance which of the two proposes. It reads this from the man's
    // second message and gives both roles their names, so that the rest holds either way.
    const bool manProposes = told[1] == "proposesendstart";
    const Player& proposer = manProposes ? man : woman;
    const Player& answerer = manProposes ? woman : man;
    EXPECT_EQ(manProposes ? womanTold[1] : told[1], "proposesendwait");

    const auto words = post("/getLovePropose.api", {}, proposer.key)["propose"].array();
    ASSERT_FALSE(words.empty());
    // The words that go to the partner are the server's, whatever the message says.
    say(proposer, {{"type", "proposesend"}, {"pid", words[0]["id"]}, {"pmessage", "ちがう言葉"}});
    EXPECT_THAT(types(proposer), ElementsAre("proposeanswerwait"));
    // The proposal reaches the answerer with the words that belong to the id in pid; the text sent
    // along in pmessage is dropped.
    const auto proposal = heard(answerer, "proposeanswerstart");
    EXPECT_EQ(proposal["pmessage"], words[0]["words"]);

    const auto answers = post("/getLoveProposeAnswer.api", {}, answerer.key)["proposeanswer"].array();
    // Takes the first answer whose response is not 0, that is, a yes. The check for the end must
    // come before the iterator is read for the answer's id.
    const auto yes =
        std::find_if(answers.begin(), answers.end(), [](const auto& a) { return a["response"].integer(); });
    ASSERT_NE(yes, answers.end());
    // The request names the proposer's life, so it has to come from the answerer. Sent with the
    // proposer's own key it is refused, and no marriage is recorded by it.
    const form::Fields fields{{"frlid", std::to_string(proposer.life)},
                              {"proposeid", std::to_string(words[0]["id"].integer())},
                              {"answerid", std::to_string((*yes)["id"].integer())}};
    EXPECT_EQ(post("/onLovePropose.api", fields, proposer.key)["status"].text(), "NG");
    const auto recorded = post("/onLovePropose.api", fields, answerer.key);
    EXPECT_EQ(recorded["status"].text(), "OK");
    EXPECT_EQ(recorded["marriagecount"].integer(), 1);
    const auto& presents = recorded["present"].array();
    ASSERT_EQ(presents.size(), 3u);
    EXPECT_EQ(presents[0]["coin"].integer(), 30);
    EXPECT_TRUE(presents[0]["fromitemname"].isString());
    // A second tap sends the request again: the marriage and its presents are recorded once.
    EXPECT_EQ(post("/onLovePropose.api", fields, answerer.key)["marriagecount"].integer(), 1);

    say(answerer, {{"type", "proposeanswered"}, {"aresponse", 1}});
    // Both hear the same outcome, whoever proposed. The request has already recorded the marriage;
    // this message from the answerer is what brings the result to the two screens.
    for (const Player* player : {&man, &woman}) {
        const auto outcome = heard(*player, "proposeresult");
        EXPECT_EQ(outcome["aresponse"].integer(), 1);
        EXPECT_EQ(outcome["marriagecount"].integer(), 1);
        EXPECT_EQ(outcome["present"].array().size(), 3u);
        EXPECT_EQ(outcome["present"].array()[1]["loveticket"].integer(), 2);
        say(*player, {{"type", "proposeend"}});
        EXPECT_THAT(types(*player), ElementsAre("proposeend"));
    }

    const auto married = status(man);
    EXPECT_EQ(married["life"]["marriage"].integer(), 1);
    EXPECT_EQ(married["life"]["marriagename"].text(), "はなこ");
    EXPECT_EQ(married["avatar"]["coin"].integer(), 130);
    // Three tickets at the start, less one for the game he invited to, plus two from the second
    // present make four.
    EXPECT_EQ(married["avatar"]["loveticket"].integer(), 3 - 1 + 2);
    EXPECT_EQ(married["avatar"]["point"].integer(), 200);
    EXPECT_EQ(status(woman)["life"]["marriagename"].text(), "たろう");
    const auto history = post("/getLoveProposeHistory.api", {}, woman.key)["history"].array();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0]["result"].text(), "OK");
    // The history holds the server's words as well, not the text the proposer's message tried to
    // put in their place.
    EXPECT_EQ(history[0]["fromwords"], words[0]["words"]);

    // Spouses play on for their allowance and their children; no other may invite them.
    const auto other = join("じろう", "m");
    EXPECT_EQ(post("/onLoveGameInvite.api", {{"tolid", std::to_string(woman.life)}}, other.key)["error"].text(),
              "partner error");
    const auto list = post("/getLoveTimeEntry.api", {}, woman.key)["entrylist"].array();
    ASSERT_FALSE(list.empty());
    // Marriage does not take the husband off her list; he stands first and is marked as her
    // spouse.
    EXPECT_EQ(list[0]["spouse"].integer(), 1);
    EXPECT_EQ(list[0]["marriage"].integer(), 1);
}

TEST_F(LoveServerTest, ComputerPlayersAcceptInviteAndStandInForThoseWhoLeft) {
    fixGame(love::kMeeting);
    const auto man = join("たろう", "m");
    // The lookup also creates the computer players of the catalogue if need be, and returns 0 for
    // a nickname that is not among them.
    const int haruka = computer("はるか");
    const int sakura = computer("さくら");

    // Present: she takes the invitation after a moment and plays herself.
    say(man, {{"type", "checkentry"}, {"partnerid", haruka}});
    EXPECT_EQ(heard(man, "checkentry")["entry"].integer(), 1);
    invite(man, haruka);
    EXPECT_THAT(types(man), ElementsAre("invite"));
    // Computer players act in the server's ticks, so time has to pass before she accepts. Right
    // after the invitation the man has heard no more than his own echo.
    wait(2.5);
    const auto accepted = heard(man, "invitedpartner");
    EXPECT_EQ(accepted["partnercpu"].integer(), 1);
    EXPECT_EQ(accepted["partnernickname"].text(), "はるか");
    // His start is enough, as a computer player has no screen that must report ready first.
    say(man, {{"type", "meeting_start"}});
    heard(man, "meeting_start");
    say(man, {{"type", "meeting_actioned"}, {"pos", 2}});
    wait(2.5);
    const auto result = heard(man, "meeting_result");
    EXPECT_EQ(result["pos"].integer(), 2);
    // Her position is her own choice and not known to the test, which can hold it to the range
    // from 1 to 3 and no further.
    EXPECT_GE(result["partnerpos"].integer(), 1);
    EXPECT_LE(result["partnerpos"].integer(), 3);
    say(man, {{"type", "meeting_end"}});
    EXPECT_THAT(types(man), ElementsAre("meeting_end"));

    // Gone: the entry check says so, and the computer plays in her place at once.
    say(man, {{"type", "checkentry"}, {"partnerid", sakura}});
    EXPECT_EQ(heard(man, "checkentry")["entry"].integer(), 0);
    EXPECT_EQ(post("/onLoveGameInvite.api", {{"tolid", std::to_string(sakura)}}, man.key)["error"].text(),
              "partner not entry");
    // This request gives a key for a game against the computer in her place, where an ordinary
    // invitation is refused. The message after it must carry that key.
    const auto answer = post("/onLoveGameInviteCPU.api", {{"tolid", std::to_string(sakura)}}, man.key);
    ASSERT_EQ(answer["status"].text(), "OK");
    // The nickname in the message is a wrong one on purpose: the answer shows that the server
    // takes the name from the life, not from the client.
    say(man, {{"type", "invitedcpu"}, {"key", answer["lovekey"]}, {"partnerid", sakura}, {"partnernickname", "偽"}});
    const auto standIn = heard(man, "invitedpartner");
    EXPECT_EQ(standIn["partnercpu"].integer(), 1);
    EXPECT_EQ(standIn["partnernickname"].text(), "さくら");
}

TEST_F(LoveServerTest, ComputerPlayersInviteThoseWhoWait) {
    fixGame(love::kQuestion);
    const auto woman = join("はなこ", "f");
    // Nothing comes during the first 29 seconds. Two seconds more pass the half minute after which
    // a computer player invites her. Split in this way, the waits catch an invitation that is too
    // early as well as one that is too late.
    wait(29);
    EXPECT_THAT(types(woman), IsEmpty());
    wait(2);
    const auto invitation = heard(woman, "invitepartner");
    EXPECT_EQ(invitation["sex"].text(), "m");
    const int suitor = invitation["lifeid"].integer32();
    // An invitation from a computer player is accepted by the same request and message as one from
    // a person.
    accept(woman, suitor, invitation["key"].text());
    const auto invited = heard(woman, "invited");
    EXPECT_EQ(invited["partnercpu"].integer(), 1);
    say(woman, {{"type", "question_start"}});
    heard(woman, "question_send");
    say(woman, {{"type", "question_answer"}, {"answer", 0}});
    // Her answer alone does not finish the round; the computer player gives its own within these
    // two seconds.
    wait(2);
    heard(woman, "question_answered");

    // The invited player pays nothing.
    for (int no = 1; no <= 3; ++no) {
        say(woman, {{"type", "question_next"}});
        if (no == 3) break;
        heard(woman, "question_send");
        say(woman, {{"type", "question_answer"}, {"answer", 1}});
        wait(2);
        heard(woman, "question_answered");
    }
    // How many hearts there are depends on the computer's answers, so no number can be expected,
    // except that it is not -1.
    EXPECT_NE(heard(woman, "question_result")["heart"].integer(), -1);
    EXPECT_EQ(tickets(woman), 3);

    // One that nobody answers is withdrawn after a minute.
    say(woman, {{"type", "question_end"}});
    wait(91);
    // Reading stops at the invitation and leaves what came after it in the inbox. A withdrawal
    // that arrived during the long wait is therefore still found below.
    const auto next = heard(woman, "invitepartner");
    wait(61);
    EXPECT_EQ(heard(woman, "invitecancelpartner")["lifeid"], next["lifeid"]);
}

TEST_F(LoveServerTest, AGameThatStartsWithdrawsTheInvitationsThatWaitedForItsPlayers) {
    fixGame(love::kQuestion);
    const auto woman = join("はなこ", "f");
    // Just over the half minute after which the first computer player invites; the invitation is
    // left unanswered on purpose.
    wait(31);
    const auto waiting = heard(woman, "invitepartner");
    const int suitor = waiting["lifeid"].integer32();
    // She invites another computer player instead, who takes it; the invitation that waited for her goes with the
    // game that starts.
    int other = 0;
    const auto list = post("/getLoveTimeEntry.api", {}, woman.key);
    // Two names are enough to choose from, since at most one of them can be the suitor whose
    // invitation is waiting. If neither is, the later one in the list is taken.
    for (const auto& entrant : list["entrylist"].array()) {
        const auto name = entrant["nickname"].text();
        if ((name == "そうた" || name == "れん") && entrant["lifeid"].integer32() != suitor) {
            other = entrant["lifeid"].integer32();
        }
    }
    invite(woman, other);
    wait(2.5);

    // It leaves her list: answered, it could only say that he has gone home.
    EXPECT_EQ(heard(woman, "invitecancelpartner")["lifeid"].integer(), suitor);
    EXPECT_EQ(heard(woman, "invitedpartner")["partnercpu"].integer(), 1);
    const auto answer = post("/onLoveGameReply.api", {{"lovekey", waiting["key"].text()}, {"res", "1"}}, woman.key);
    EXPECT_EQ(answer["error"].text(), "partner not entry");
}

TEST_F(LoveServerTest, APartnerWhoDropsMidGameIsPlayedByTheComputerAndMayComeBack) {
    fixGame(love::kQuestion);
    const auto man = join("たろう", "m");
    const auto woman = join("はなこ", "f");
    meet(man, woman, "question_start");
    heard(man, "question_send");
    heard(woman, "question_send");
    // Her answer is in before he leaves, so the round waits for his alone.
    say(woman, {{"type", "question_answer"}, {"answer", 1}});

    core().disconnect(man.connection);
    // She is told at once that he is gone, but the game is not broken off: from here on the
    // computer answers for him.
    EXPECT_THAT(types(woman), ElementsAre("gamedisconnect"));
    // Her screen sends its answer again, as -1, which must not take the place of her answer.
    say(woman, {{"type", "question_answer"}, {"answer", -1}});
    wait(2);
    const auto answered = heard(woman, "question_answered");
    EXPECT_EQ(answered["answer"].integer(), 1);
    // Her word is enough to move on, as the computer needs no question_next of its own.
    say(woman, {{"type", "question_next"}});
    const auto second = heard(woman, "question_send");
    EXPECT_EQ(second["no"].integer(), 1);

    // He comes back: the registration names the game, and his screen takes it over when it starts.
    const auto back = core().connect(man.key);
    heard(back, "checknum");
    say(back, regist(man.life));
    const auto registered = heard(back, "regist");
    EXPECT_EQ(registered["gametype"].integer(), love::kQuestion);
    EXPECT_EQ(registered["partnernickname"].text(), "はなこ");
    EXPECT_EQ(registered["invite"].integer(), 1);
    // Sent on the bare connection, the message has to name its sender itself; the helper that
    // takes a player would add the id, but man still holds the old connection.
    say(back, {{"type", "question_start"}, {"id", man.life}});
    // He gets the question that is open now, number 1, and not the first one again. The question
    // answered in his absence is not repeated.
    EXPECT_EQ(heard(back, "question_send")["no"].integer(), 1);
    EXPECT_THAT(types(woman), ElementsAre("gameconnect"));
    say(back, {{"type", "question_answer"}, {"id", man.life}, {"answer", 0}});
    // Time passes with no effect: he has answered for himself again, and the round is still open
    // until she answers too.
    wait(2);
    EXPECT_THAT(types(woman), IsEmpty());
    say(woman, {{"type", "question_answer"}, {"answer", 0}});
    EXPECT_EQ(heard(back, "question_answered")["partneranswer"].integer(), 0);

    // Gone again after the last question: the game ends with a result for her all the same.
    core().disconnect(back);
    say(woman, {{"type", "question_next"}});
    // Question number 2 is the last of the three. The computer takes his place for a second time,
    // so the next question_next leads to the result.
    heard(woman, "question_send");
    say(woman, {{"type", "question_answer"}, {"answer", 0}});
    wait(2);
    heard(woman, "question_answered");
    say(woman, {{"type", "question_next"}});
    EXPECT_NE(heard(woman, "question_result")["heart"].integer(), -1);
}

TEST_F(LoveServerTest, AProposalPartnerWhoLeavesEndsIt) {
    fixGame(love::kMeeting);
    const auto man = join("たろう", "m");
    const auto woman = join("はなこ", "f");
    // With nine hearts the pair is past the mark of five before the game. Positions 3 and 1 bring
    // no heart, yet a proposal follows: the total decides, not what this game adds.
    core().inspect([&](World& world) { love::records::setPairHearts(world, man.life, woman.life, 9); });
    meet(man, woman, "meeting_start");
    say(man, {{"type", "meeting_actioned"}, {"pos", 3}});
    say(woman, {{"type", "meeting_actioned"}, {"pos", 1}});
    EXPECT_EQ(heard(woman, "meeting_result")["heart"].integer(), 0);
    EXPECT_EQ(heard(man, "meeting_result")["propose"].integer(), 1);
    say(woman, {{"type", "meeting_end"}});
    say(woman, {{"type", "proposeconfirm"}, {"answer", 1}});
    core().disconnect(man.connection);
    // Unlike a game, a proposal has no computer to stand in. She hears that it is over, although
    // she had agreed and he had not yet answered.
    EXPECT_THAT(types(woman), ElementsAre("meeting_end", "proposedisconnect"));

    // Whoever declines ends it for both.
    const auto again = core().connect(man.key);
    say(again, regist(man.life));
    // Game type 0 shows that no game is left for him to go back to, in contrast to one who drops
    // out in the middle of a game.
    EXPECT_EQ(heard(again, "regist")["gametype"].integer(), 0);
    post("/onLoveTimeEntry.api", {}, man.key);
    // A new record is needed because man keeps the id of the connection that was dropped; messages
    // sent through it would not come from the new one.
    const Player returned{man.key, man.life, again};
    meet(returned, woman, "meeting_start");
    say(returned, {{"type", "meeting_actioned"}, {"pos", 1}});
    say(woman, {{"type", "meeting_actioned"}, {"pos", 1}});
    EXPECT_EQ(heard(woman, "meeting_result")["heart"].integer(), 3);
    // Both end the game first, since what the proposal says to a player is held back until that
    // player's own end.
    for (const Player* player : {&returned, &woman}) say(*player, {{"type", "meeting_end"}});
    say(returned, {{"type", "proposeconfirm"}, {"answer", 0}});
    say(woman, {{"type", "proposeconfirm"}, {"answer", 1}});
    // Checked as contained, because the echo of the game's end is waiting in the same inbox.
    EXPECT_THAT(types(woman), Contains("proposecancel"));
    EXPECT_THAT(types(again), Contains("proposecancel"));
}

TEST_F(LoveServerTest, MalformedAndForeignMessagesChangeNothing) {
    fixGame(love::kStopWatch);
    const auto man = join("たろう", "m");
    const auto woman = join("はなこ", "f");
    const auto stranger = core().connect("");
    heard(stranger, "checknum");

    // A connection speaks only for the life of the key that opened it: without a key, for none. Another's
    // registration is dropped, and nobody is closed for it.
    for (const int life : {999, computer("はるか"), man.life}) say(stranger, regist(life));
    EXPECT_THAT(types(stranger), IsEmpty());
    EXPECT_FALSE(closed(stranger));
    EXPECT_FALSE(closed(man.connection));
    // A player's own life that is not playing is turned away.
    const auto idle = registerPlayer("ねむる");
    const auto idleConnection = core().connect(idle);
    // The key is the right one here, but the player has not started a life. This connection is
    // closed, while the stranger's above stays open.
    say(idleConnection, regist(post("/getStatus.api", {}, idle)["life"]["id"].integer32()));
    EXPECT_TRUE(closed(idleConnection));

    const auto key = invite(man, woman.life);
    heard(woman, "invitepartner");
    // Without the request's yes, and with another's key, nothing starts.
    say(woman, {{"type", "invited"}, {"partnerid", man.life}, {"key", key}});
    EXPECT_EQ(heard(woman, "error")["reason"].integer(), 3);
    say(man, {{"type", "invitedcpu"}, {"partnerid", woman.life}, {"key", key}});
    // The first of the two is still the echo of his invitation. The key belongs to an invitation
    // between two persons and does not open a game against the computer.
    EXPECT_THAT(types(man), ElementsAre("invite", "error"));
    // A message must name its own sender.
    say(woman.connection, {{"type", "invitedcancel"}, {"id", man.life}, {"partnerid", man.life}});
    EXPECT_THAT(types(man), IsEmpty());

    // The attempts before have not used up the invitation: with the proper request first, the same
    // key is accepted.
    accept(woman, man.life, key);
    heard(man, "invitedpartner");
    say(man, {{"type", "stopwatch_start"}});
    say(woman, {{"type", "stopwatch_start"}});
    heard(man, "stopwatch_start");
    heard(woman, "stopwatch_start");
    // In turn: no JSON, an array, nothing, a message without a sender, a type that is a number,
    // and a sender that is a string. Each is dropped without an answer and leaves the connection
    // usable.
    for (const char* text : {"not json", "[1]", "", R"({"type":"stopwatch_stop"})", R"({"type":7})",
                             R"({"type":"stopwatch_stop","id":"x","time":5})"}) {
        sayText(man.connection, text);
    }
    // These name the right sender but do not fit: a time given as a string, moves of the two other
    // games, and an end before there is a result. None may count as his stop, or the real one
    // below would come too late.
    say(man, {{"type", "stopwatch_stop"}, {"time", "5"}});
    say(man, {{"type", "question_answer"}, {"answer", 1}});
    say(man, {{"type", "meeting_actioned"}, {"pos", 9}});
    say(man, {{"type", "stopwatch_end"}});
    EXPECT_THAT(types(man), IsEmpty());
    EXPECT_THAT(types(woman), IsEmpty());

    // A time beyond the clock's is held to 30 seconds.
    say(man, {{"type", "stopwatch_stop"}, {"time", 1e300}});
    say(woman, {{"type", "stopwatch_stop"}, {"time", 29.5}});
    const auto result = heard(man, "stopwatch_result");
    EXPECT_DOUBLE_EQ(result["time"].number(), 30);
    // Held to 30, his time is half a second from her 29.5, which earns three hearts. Taken as
    // sent, it would be hopelessly far away.
    EXPECT_EQ(result["heart"].integer(), 3);
}

TEST_F(LoveServerTest, ATakeOverClosesTheConnectionsOfTheOldKey) {
    const auto woman = join("はなこ", "f");
    const auto man = join("たろう", "m");
    // Both codes are fetched with the old key before the move. The takeover request itself is sent
    // without a key, as a new device has none yet.
    const auto icode = status(man)["avatar"]["icode"].text();
    const auto tcode = post("/onAvatarTakeoverReady.api", {}, man.key)["tcode"].text();
    // Opened with the old key and not yet registered.
    const auto opened = core().connect(man.key);
    heard(opened, "checknum");

    const auto moved = post("/onAvatarTakeover.api", {{"icode", icode}, {"tcode", tcode}});
    ASSERT_EQ(moved["status"].text(), "OK");
    // Every connection opened with the old key is closed, whether it had registered a life or not;
    // the other player's stays open.
    EXPECT_TRUE(closed(man.connection));
    EXPECT_TRUE(closed(opened));
    EXPECT_FALSE(closed(woman.connection));
    // Until their sockets are gone, nothing they say is taken.
    types(man);
    say(opened, regist(man.life));
    say(man, {{"type", "checkentry"}, {"partnerid", woman.life}});
    EXPECT_THAT(types(opened), IsEmpty());
    EXPECT_THAT(types(man), IsEmpty());

    // The new device comes in with the new key.
    const auto device = core().connect(moved["key"].text());
    heard(device, "checknum");
    say(device, regist(man.life));
    EXPECT_EQ(heard(device, "regist")["gametype"].integer(), 0);
}

}  // namespace
}  // namespace mirufo::server::test
