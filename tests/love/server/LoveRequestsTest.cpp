// The LOVE time requests: the daily slots, entering, and why an invitation can be refused.

#include <gmock/gmock.h>

#include "tests/love/server/LoveServerFixture.h"

namespace mirufo::server::test {
namespace {

using testing::ElementsAre;

// The test clock starts at 08:00 UTC, inside the slot from 06:00 to 11:50.
constexpr std::int64_t kHour = 3600'000;

// Steps through a day by setting the clock, and checks that the LOVE time request and the life in
// the status answer agree at each step. The remaining seconds have two meanings: while a slot is
// open they run to its end, while none is open they run to the start of the next.
TEST_F(LoveServerTest, LoveTimeIsOpenMostOfTheDay) {
    const auto key = registerAndStart("m");
    struct Case {
        std::int64_t later;
        const char* status;
        int remain;
    };
    // Offsets are milliseconds after 08:00, remaining times are seconds. 08:00 leaves 3 h 50 min
    // until 11:50. The second case is 11:55, five minutes before the slot at 12:00. The third is
    // 12:00 sharp, already open until 17:50. The last is 23:55, five minutes before the next day's
    // first slot.
    const Case cases[] = {
        {0, "OK", 3 * 3600 + 50 * 60},
        {3 * kHour + 55 * 60'000, "NG", 5 * 60},
        {4 * kHour, "OK", 5 * 3600 + 50 * 60},
        {15 * kHour + 55 * 60'000, "NG", 5 * 60},
    };
    for (const auto& [later, open, remain] : cases) {
        m_clock.set(kStart + later);
        const auto answer = post("/chkLoveTime.api", {}, key);
        EXPECT_EQ(answer["status"].text(), open) << later;
        EXPECT_EQ(answer["ltremain"].integer(), remain) << later;
        const auto life = status({.key = key})["life"];
        EXPECT_EQ(life["ltopen"].integer(), std::string(open) == "OK" ? 1 : 0);
        EXPECT_EQ(life["ltremain"].integer(), remain);
    }

    // The loop leaves the clock at 23:55, between two slots. Back at 08:00 the second slot is the
    // running one, so it alone carries the mark in the list below.
    m_clock.set(kStart);
    std::vector<std::string> lines;
    const auto list = post("/getLoveTimeList.api", {}, key);
    for (const auto& slot : list["lovetime"].array()) {
        // The minute at which a slot ends comes in the member endtime; there is no counterpart to
        // startminute.
        lines.push_back(std::to_string(slot["starthour"].integer()) + ":" +
                        std::to_string(slot["startminute"].integer()) + "-" +
                        std::to_string(slot["endhour"].integer()) + ":" + std::to_string(slot["endtime"].integer()) +
                        slot["status"].text());
    }
    EXPECT_THAT(lines, ElementsAre("0:0-5:50", "6:0-11:50開催中", "12:0-17:50", "18:0-23:50"));
}

TEST_F(LoveServerTest, OnlyPlayersWhoEnteredAnOpenLoveTimeAreListedAndInvited) {
    const auto man = join("たろう", "m");
    const auto woman = join("はなこ", "f");
    const auto other = join("じろう", "m");
    // She has a life but sends no entry request, unlike the three who join.
    const auto absent = registerAndStart("f");
    const int absentLife = status({.key = absent})["life"]["id"].integer32();
    EXPECT_EQ(post("/getLoveTimeEntry.api", {}, absent)["status"].text(), "NG");
    // A registered player who has not yet started a life cannot enter.
    EXPECT_EQ(post("/onLoveTimeEntry.api", {}, registerPlayer("まだ"))["status"].text(), "NG");

    const auto refusal = [&](const Player& from, int to) {
        return post("/onLoveGameInvite.api", {{"tolid", std::to_string(to)}}, from.key)["error"].text();
    };
    // The same sex, oneself, an unknown life and a life that has not entered are refused with the
    // same words.
    EXPECT_EQ(refusal(man, other.life), "partner not entry");
    EXPECT_EQ(refusal(man, man.life), "partner not entry");
    EXPECT_EQ(refusal(man, 999), "partner not entry");
    EXPECT_EQ(refusal(man, absentLife), "partner not entry");
    EXPECT_EQ(post("/onLoveGameInvite.api", {{"tolid", std::to_string(man.life)}}, absent)["error"].text(),
              "inviter not entry");
    // The woman would be a fitting partner, so the empty ticket count is what refuses him.
    core().inspect([&](World& world) { world.state().accountByLife(other.life)->avatar.loveticket = 0; });
    EXPECT_EQ(refusal(other, woman.life), "no ticket");
    // The marriage is written to the man's life alone. That one record refuses him both ways, as
    // the one who invites and as the one invited.
    core().inspect([&](World& world) {
        auto& life = world.state().accountByLife(man.life)->life;
        life.marriage = 1;
        life.marriagename = "だれか";
    });
    EXPECT_EQ(refusal(man, woman.life), "inviter error");
    EXPECT_EQ(refusal(woman, man.life), "partner error");
    EXPECT_EQ(post("/onLoveGameReply.api", {{"lovekey", "nosuch"}, {"res", "1"}}, woman.key)["error"].text(),
              "partner not entry");

    // A closed LOVE time takes no entries and no invitations.
    m_clock.advance(3 * kHour + 55 * 60'000);
    EXPECT_EQ(post("/onLoveTimeEntry.api", {}, woman.key)["error"].text(), "lovetime is closed");
    EXPECT_EQ(post("/getLoveTimeEntry.api", {}, woman.key)["status"].text(), "NG");
    // Neither of the two is married and the inviter has her tickets, so the closed slot is the
    // reason that remains.
    EXPECT_EQ(refusal(woman, other.life), "lovetime is closed");
    say(woman, {{"type", "checkentry"}, {"partnerid", other.life}});
    EXPECT_EQ(heard(woman, "checkentry")["entry"].integer(), 0);
}

TEST_F(LoveServerTest, WordsAreNeverMissingAndPlayersMaySendTheirOwn) {
    const auto key = registerAndStart("m");
    EXPECT_FALSE(post("/getLovePropose.api", {}, key)["propose"].array().empty());
    // A set keeps each response once and in order: 0 and 1 together show that there are words for
    // a refusal and for a yes.
    std::set<std::int64_t> responses;
    const auto answers = post("/getLoveProposeAnswer.api", {}, key);
    for (const auto& answer : answers["proposeanswer"].array()) {
        responses.insert(answer["response"].integer());
        EXPECT_FALSE(answer["words"].text().empty());
    }
    EXPECT_THAT(responses, ElementsAre(0, 1));

    const auto history = post("/getLoveProposeHistory.api", {}, key);
    EXPECT_TRUE(history["history"].array().empty());
    EXPECT_EQ(history["postattention"]["fontsize"].integer(), 12);
    EXPECT_FALSE(history["postattention"]["description"].text().empty());

    struct Case {
        const char* words;
        const char* status;
    };
    // Refused are empty words, words of nothing but full-width and plain spaces, a line break,
    // bytes that are not UTF-8, and a text of 43 characters, which is too long.
    const Case cases[] = {
        {"ずっと一緒にいようね", "OK"},
        {"", "NG"},
        {"　 ", "NG"},
        {"改行\nあり", "NG"},
        {"\xff\xfe", "NG"},
        {"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろ", "NG"},
    };
    for (const auto& [words, expected] : cases) {
        EXPECT_EQ(post("/onLoveProposePost.api", {{"words", words}}, key)["status"].text(), expected) << words;
    }
    EXPECT_EQ(post("/onLoveProposeAnswerPost.api", {{"res", "0"}, {"words", "ごめんね"}}, key)["status"].text(), "OK");
    // A missing res is a malformed request and gets HTTP status 400, whereas refused words get an
    // ordinary answer with NG.
    EXPECT_EQ(core().handle(Request::api("/onLoveProposeAnswerPost.api", {{"words", "x"}}, key)).status, 400);
    // One proposal and one answer are stored; the refused posts leave nothing behind.
    core().inspect([](World& world) { EXPECT_EQ(world.state().sections["love"]["posts"].array().size(), 2u); });
}

TEST_F(LoveServerTest, APlayerKeepsTwentyWordsWaitingAndTheirOldestGiveWay) {
    const auto other = registerAndStart("f");
    EXPECT_EQ(post("/onLoveProposePost.api", {{"words", "ほかのひと"}}, other)["status"].text(), "OK");
    const auto key = registerAndStart("m");
    // Even numbers post an answer and odd ones a proposal, so the limit of twenty is seen to count
    // both kinds together.
    for (int i = 0; i < 300; ++i) {
        const auto words = "ことば" + std::to_string(i);
        const auto answer = i % 2 ? post("/onLoveProposePost.api", {{"words", words}}, key)
                                  : post("/onLoveProposeAnswerPost.api", {{"res", "1"}, {"words", words}}, key);
        EXPECT_EQ(answer["status"].text(), "OK");
    }
    std::vector<std::string> kept;
    core().inspect([&](World& world) {
        for (const auto& each : world.state().sections["love"]["posts"].array()) kept.push_back(each["words"].text());
    });
    // Twenty of this player's and one of the other's: posts 0 to 279 have given way, 280 to 299
    // remain in order, and the older post of the other player is untouched.
    ASSERT_EQ(kept.size(), 21u);
    EXPECT_EQ(kept.front(), "ほかのひと");
    EXPECT_EQ(kept[1], "ことば280");
    EXPECT_EQ(kept.back(), "ことば299");
}

}  // namespace
}  // namespace mirufo::server::test
