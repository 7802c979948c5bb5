// Guesses at take-over codes: how many an account takes, and what may change while a code is being checked.

#include <gtest/gtest.h>

#include <variant>

#include "tests/server/ServerFixture.h"

namespace mirufo::server::test {
namespace {

constexpr auto kCheck = "/chkAvatarTakeover.api";
constexpr auto kTakeOver = "/onAvatarTakeover.api";
constexpr auto kReady = "/onAvatarTakeoverReady.api";
constexpr auto kWrongCode = "IDかコードが正しくありません。";
constexpr auto kTooManyGuesses = "コードの誤りが続いたため、しばらく受け付けられません。時間をおいてお試しください。";
constexpr std::int64_t kWait = 10 * 60 * 1000;

class TakeoverTest : public ServerTest {
protected:
    struct Owner {
        std::string key;
        std::string icode;
        std::string tcode;
    };

    Owner owner() {
        Owner owner{.key = registerAndStart()};
        owner.icode = post("/getStatus.api", {}, owner.key)["avatar"]["icode"].text();
        owner.tcode = post(kReady, {}, owner.key)["tcode"].text();
        EXPECT_EQ(owner.tcode.size(), 8u);
        return owner;
    }

    /// The answer's "error", or "OK".
    std::string guess(const char* path, const std::string& icode, const std::string& tcode) {
        const auto answer = post(path, {{"icode", icode}, {"tcode", tcode}});
        return answer["status"].text() == "OK" ? "OK" : answer["error"].text();
    }

    /// A request that waits for its slow step; a failed test when it does not.
    Pending started(const Request& request) {
        auto started = core().start(request);
        EXPECT_TRUE(std::holds_alternative<Pending>(started)) << request.path;
        return std::get<Pending>(std::move(started));
    }

    json::Value finished(Pending pending) {
        pending.run();
        const auto answer = core().finish(std::move(pending));
        EXPECT_EQ(answer.status, 200) << answer.body;
        return json::parse(answer.body).value_or(json::Value());
    }
};

TEST_F(TakeoverTest, TenWrongGuessesHoldAnAccountsCodeUntilTheWaitHasPassed) {
    const auto mine = owner();
    const auto other = owner();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(guess(i % 2 ? kCheck : kTakeOver, mine.icode, "WRONG" + std::to_string(i)), kWrongCode) << i;
    }
    // From then on every guess is refused unchecked, the right code too; refusals do not make the wait longer.
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(guess(i % 2 ? kCheck : kTakeOver, mine.icode, "WRONG"), kTooManyGuesses);
    EXPECT_EQ(guess(kCheck, mine.icode, mine.tcode), kTooManyGuesses);
    EXPECT_EQ(guess(kTakeOver, mine.icode, mine.tcode), kTooManyGuesses);
    EXPECT_EQ(guess(kCheck, other.icode, other.tcode), "OK");
    // An unknown invite code names no account to count for.
    EXPECT_EQ(guess(kCheck, "NOSUCHID", mine.tcode), kWrongCode);

    m_clock.advance(kWait - 1);
    EXPECT_EQ(guess(kTakeOver, mine.icode, mine.tcode), kTooManyGuesses);
    m_clock.advance(1);
    EXPECT_EQ(guess(kCheck, mine.icode, mine.tcode), "OK");
    const auto moved = post(kTakeOver, {{"icode", mine.icode}, {"tcode", mine.tcode}});
    ASSERT_EQ(moved["status"].text(), "OK");
    EXPECT_EQ(post("/getStatus.api", {}, moved["key"].text())["status"].text(), "OK");
}

TEST_F(TakeoverTest, TheRightCodeAndTimeStartTheCountAgain) {
    const auto mine = owner();
    const auto wrong = [&](int times) {
        for (int i = 0; i < times; ++i) ASSERT_EQ(guess(kCheck, mine.icode, "WRONG"), kWrongCode) << i;
    };
    wrong(9);
    EXPECT_EQ(guess(kCheck, mine.icode, mine.tcode), "OK");
    wrong(9);
    m_clock.advance(kWait);
    wrong(9);
    EXPECT_EQ(guess(kCheck, mine.icode, mine.tcode), "OK");
}

TEST_F(TakeoverTest, GuessesSentAtOnceCountBeforeTheyAreChecked) {
    const auto mine = owner();
    std::vector<Pending> waiting;
    for (int i = 0; i < 10; ++i)
        waiting.push_back(started(Request::api(kCheck, {{"icode", mine.icode}, {"tcode", "WRONG"}})));
    const auto eleventh = core().start(Request::api(kCheck, {{"icode", mine.icode}, {"tcode", mine.tcode}}));
    ASSERT_TRUE(std::holds_alternative<Answer>(eleventh));
    EXPECT_EQ(json::parse(std::get<Answer>(eleventh).body).value()["error"].text(), kTooManyGuesses);
    for (auto& pending : waiting) EXPECT_EQ(finished(std::move(pending))["error"].text(), kWrongCode);
}

TEST_F(TakeoverTest, ACodeCountsOnlyForTheAccountAsItIsWhenItsCheckEnds) {
    const auto mine = owner();
    const auto takeOver = [&](const std::string& tcode) {
        return Request::api(kTakeOver, {{"icode", mine.icode}, {"tcode", tcode}});
    };

    // The owner asks for a new code while the old one is being checked: the old one is gone.
    auto checking = started(takeOver(mine.tcode));
    const auto fresh = post(kReady, {}, mine.key)["tcode"].text();
    EXPECT_EQ(finished(std::move(checking))["error"].text(), kWrongCode);

    // Two take-overs with the right code at once: the first to end moves the account, the other finds the code used.
    auto first = started(takeOver(fresh));
    auto second = started(takeOver(fresh));
    const auto moved = finished(std::move(second));
    ASSERT_EQ(moved["status"].text(), "OK");
    EXPECT_EQ(finished(std::move(first))["error"].text(), kWrongCode);
    const auto key = moved["key"].text();
    EXPECT_EQ(post("/getStatus.api", {}, mine.key)["status"].text(), "NG");

    // A code asked for with a key that a take-over replaces meanwhile is not kept.
    const auto next = post(kReady, {}, key)["tcode"].text();
    auto asking = started(Request::api(kReady, {}, key));
    ASSERT_EQ(post(kTakeOver, {{"icode", mine.icode}, {"tcode", next}})["status"].text(), "OK");
    EXPECT_EQ(finished(std::move(asking))["error"].text(), "ログイン情報が見つかりません。");
    core().inspect(
        [&](World& world) { EXPECT_TRUE(world.state().accountByInviteCode(mine.icode)->takeoverDigest.empty()); });
}

}  // namespace
}  // namespace mirufo::server::test
