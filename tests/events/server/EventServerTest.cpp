// The events of the squares and of the login on the server: when their changes are made, choices and roulettes
// waiting for their answers, the notes of a loss, and the login's own events.

#include <gtest/gtest.h>

#include <set>

#include "tests/events/server/LifeServer.h"

namespace mirufo::server::test {
namespace {

// Money goes to the life and coins to the avatar, so the test has to look at both.
constexpr auto kPlain = R"({"id": 1, "masu": "+", "text": "おこづかい", "imageid": 6, "money": 3000, "coin": 5})";
// The effects belong to the answers, not to the event: A adds 2 chiryoku and B takes 500 money.
// The event itself carries none.
constexpr auto kChoice = R"({"id": 2, "masu": "+", "text": "どうする？", "imageid": 20, "choice": {
    "A": {"label": "右", "text": "右へ行った", "chiryoku": 2},
    "B": {"label": "左", "text": "左へ行った", "money": -500}}})";
// The amounts under "per" are multiplied by the number rolled, and {n} in the text is replaced by
// that number.
constexpr auto kRoulette =
    R"({"id": 3, "masu": "+", "text": "くじ", "imageid": 21, "roulette": {"per": {"money": 1000}, "text": "{n}等!"}})";

using Events = LifeServer;

TEST_F(Events, APlainEventChangesTheLifeWhenItIsServedAndOnlyThen) {
    // Replacing the events restarts the server on the same data folder, so the player and the
    // login key stay valid. It comes before the first reading, which then describes the server
    // under test.
    useEvents(kPlain);
    const std::int64_t before = life()["money"].integer();
    const int coins = avatar()["coin"].integer32();
    landOn("+");
    // Landing only moves the car; the event takes effect when the action request serves it.
    EXPECT_EQ(life()["money"].integer(), before);
    const auto served = action();
    ASSERT_EQ(served["status"].text(), "OK");
    EXPECT_EQ(served["event"]["description"].text(), "おこづかい");
    EXPECT_EQ(served["event"]["money"].integer(), 3000);
    // The lifemoney sent with the event is the balance after the change, not before it.
    EXPECT_EQ(served["event"]["lifemoney"].integer(), before + 3000);
    EXPECT_EQ(life()["money"].integer(), before + 3000);
    EXPECT_EQ(avatar()["coin"].integer(), coins + 5);
    // The second request ends the event and hands the turn back to the roulette. The balance is
    // compared again, since a repeat must not pay the 3000 twice.
    const auto end = action();
    EXPECT_EQ(end["nextaction"].text(), "OnRoulette");
    EXPECT_EQ(end["life"]["money"].integer(), before + 3000);
    // Nothing waits for an answer.
    EXPECT_EQ(select(0)["status"].text(), "NG");
}

TEST_F(Events, AChoiceComesAgainUntilItIsAnsweredAndItsAnswerDecides) {
    useEvents(kChoice);
    landOn("+");
    const auto first = action();
    EXPECT_EQ(first["event"]["choiceA"].text(), "右");
    EXPECT_EQ(first["event"]["choiceB"].text(), "左");
    EXPECT_EQ(first["event"]["chiryoku"].integer(), 0);
    // A new login, as after a failed answer, finds it again.
    EXPECT_EQ(action()["event"]["eventkey"], first["event"]["eventkey"]);
    // The next spin is refused while the choice waits, so a player can't skip an event by rolling
    // on.
    EXPECT_EQ(post("/onRoulette.api", {}, key)["status"].text(), "NG");
    // A roulette's answer does not fit a choice.
    EXPECT_EQ(select(0)["status"].text(), "NG");
    const int intelligence = life()["chiryoku"].integer32();
    // Index 1 picks answer A and 2 picks B; 0 is kept for roulettes, which is why it was refused
    // above.
    const auto answer = select(1);
    ASSERT_EQ(answer["status"].text(), "OK");
    EXPECT_EQ(answer["action"]["description"].text(), "右へ行った");
    EXPECT_EQ(answer["action"]["chiryoku"].integer(), 2);
    EXPECT_EQ(life()["chiryoku"].integer(), intelligence + 2);
    // An answer is taken once; repeating it finds nothing waiting and can't add the 2 chiryoku
    // again.
    EXPECT_EQ(select(1)["status"].text(), "NG");
    EXPECT_EQ(action()["nextaction"].text(), "OnRoulette");
}

TEST_F(Events, ARouletteGivesForEachPipOfTheNumberItWasServedWith) {
    useEvents(kRoulette);
    landOn("+");
    const auto served = action()["event"];
    const int number = served["roulette"].integer32();
    ASSERT_GE(number, 1);
    ASSERT_LE(number, 10);
    // The number is fixed and sent when the event is served, but the money comes only with the
    // answer. A 7, for instance, shows 0 here and then pays 7 * 1000 = 7000 with the text "7等!".
    EXPECT_EQ(served["money"].integer(), 0);
    const std::int64_t before = life()["money"].integer();
    const auto answer = select(0)["action"];
    EXPECT_EQ(answer["money"].integer(), 1000 * number);
    EXPECT_EQ(answer["description"].text(), std::to_string(number) + "等!");
    EXPECT_EQ(life()["money"].integer(), before + 1000 * number);
}

TEST_F(Events, ALossBeyondTheMoneyIsPaidWithPromissoryNotes) {
    useEvents(R"({"id": 4, "masu": "-", "text": "大損", "money": -25000})");
    // 4000 - 25000 is 21000 short. Three notes cover the gap and the life is left with 0, never a
    // negative balance, while the event still reports the full loss.
    changeAccount([](Account& account) { account.life.money = 4000; });
    landOn("-");
    const auto served = action()["event"];
    EXPECT_EQ(served["money"].integer(), -25000);
    EXPECT_EQ(served["notecount"].integer(), 3);
    EXPECT_EQ(served["lifemoney"].integer(), 0);
    EXPECT_EQ(life()["money"].integer(), 0);
}

TEST_F(Events, EventsComeForTheLifesStageAndMarriedOnesOnlyToTheMarried) {
    useEvents(R"({"id": 5, "masu": "+", "stages": [3], "text": "大人"},
                 {"id": 6, "masu": "+", "married": 1, "text": "家族"},
                 {"id": 7, "masu": "+", "stages": [0], "text": "こども"})");
    // A new life is in stage 0 and unmarried, so only the third event fits: the first needs stage
    // 3 and the second a marriage.
    for (int turn = 0; turn < 4; ++turn) {
        landOn("+");
        EXPECT_EQ(action()["event"]["description"].text(), "こども");
        // This request ends the event; without it the spin in the next turn's landOn could be
        // refused.
        action();
    }
    // Both conditions change at once. The event for the married names no stage, so it now competes
    // with the one for stage 3, and the child's event drops out.
    changeAccount([](Account& account) {
        account.life.kukanid = 3;
        account.life.marriage = 1;
    });
    std::set<std::string> seen;
    for (int turn = 0; turn < 12; ++turn) {
        landOn("+");
        seen.insert(action()["event"]["description"].text());
        action();
    }
    // Comparing the whole set checks two things: both fitting events turned up within the twelve
    // turns, and no other did.
    EXPECT_EQ(seen, (std::set<std::string>{"大人", "家族"}));
}

TEST_F(Events, TheDaysFirstLoginBringsItsEventAndAWaitingOneComesAgainTheSameDay) {
    useEvents(R"({"id": 8, "masu": "L", "text": "朝ごはん", "choice": {
        "A": {"label": "ごはん", "text": "元気", "tairyoku": 1}, "B": {"label": "パン", "text": "すっきり"}}})");
    const auto login = post("/login.api", {{"key", key}}, key);
    ASSERT_EQ(login["event"].array().size(), 1u);
    EXPECT_EQ(login["event"].array()[0]["choiceA"].text(), "ごはん");
    // The same day it comes again while it waits, and no more once it is answered.
    EXPECT_EQ(post("/login.api", {{"key", key}}, key)["event"].array().size(), 1u);
    EXPECT_EQ(select(1)["action"]["description"].text(), "元気");
    EXPECT_TRUE(post("/login.api", {{"key", key}}, key)["event"].array().empty());
    // One day in milliseconds. The event was already answered, so its return shows that it is due
    // anew each day.
    m_clock.advance(24 * 3600 * 1000);
    EXPECT_EQ(post("/login.api", {{"key", key}}, key)["event"].array().size(), 1u);
}

TEST_F(Events, ALoginPointRouletteIsCreditedAtLoginAndWaitsForNothing) {
    // Without the day's login bonuses, whose points would count in too.
    std::ofstream(content() / "loginbonus.json") << R"({"serial": [], "total": []})";
    // This comes after the bonus file is written, because the restart inside it is what makes the
    // server start with both files.
    useEvents(R"({"id": 9, "masu": "L", "text": "ボーナス", "roulette": {"per": {"point": 3}}})");
    const int points = avatar()["point"].integer32();
    const auto event = post("/login.api", {{"key", key}}, key)["event"].array().at(0);
    const int number = event["roulette"].integer32();
    // Three points a pip: a 7 gives 21, credited with the login itself and not after an answer as
    // on a square.
    EXPECT_EQ(event["point"].integer(), 3 * number);
    EXPECT_EQ(avatar()["point"].integer(), points + 3 * number);
    EXPECT_EQ(select(0)["status"].text(), "NG");
}

TEST_F(Events, ALoginAnswerIsTakenBeforeTheBoardsWaitingOne) {
    // Both login answers share one text, which the board's choice does not use, so the text alone
    // tells which event an answer went to.
    useEvents(std::string(kChoice) + R"(, {"id": 10, "masu": "L", "text": "朝", "choice": {
        "A": {"label": "はい", "text": "朝の答え"}, "B": {"label": "いいえ", "text": "朝の答え"}}})");
    landOn("+");
    // Serves the board's choice, so that it is already waiting when the login adds its own.
    action();
    post("/login.api", {{"key", key}}, key);
    EXPECT_EQ(select(2)["action"]["description"].text(), "朝の答え");
    // The same request once more now reaches the board's choice, which the login's event had held
    // back but not replaced.
    EXPECT_EQ(select(2)["action"]["description"].text(), "左へ行った");
}

}  // namespace
}  // namespace mirufo::server::test
