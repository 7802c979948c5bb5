// The server's side of a turn: the spin and the move, the squares' actions, spins coming back, news and trophies.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "server/handlers/Board.h"
#include "tests/server/ServerFixture.h"

namespace mirufo::server::test {
namespace {

// Registers a player and starts a life before each test, then keeps the login key and a board
// loaded from the content folder. The tests set up a position by writing into the world through
// core().inspect, act through post as a client would, and read the outcome back from the server.
// Squares are mostly looked up by code on the board, so the tests do not depend on where the
// content puts them.
class TurnServer : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        key = registerAndStart();
        board = board::of(Catalogue::load(MIRUFO_CONTENT_DIR));
    }

    /// Puts the player's car on a square, with the next number fixed, as an item would.
    void placeCar(int square, int nextNumber = 0, int stock = -1) {
        // The state is written behind the server's back, so world.changed() has to follow the
        // writes. This reaches the first registered account alone; a second player must be moved
        // by hand, as the ticker test does.
        core().inspect([&](World& world) {
            Account& account = world.state().accounts.front();
            account.life.masu = square;
            account.life.nextdeme = nextNumber;
            // The default of -1 leaves the stock as it is, because 0 is a real value here: an
            // empty stock.
            if (stock >= 0) account.life.roulette = stock;
            world.changed();
        });
    }

    // Asked anew at each call, so values that depend on time, such as roulette and remain, follow
    // the test clock.
    json::Value life() { return post("/getStatus.api", {}, key)["life"]; }

    /// Every action of the square, one an answer, until the turn is over; the kinds in order.
    std::vector<std::string> drainActions(json::Value* last = nullptr) {
        std::vector<std::string> kinds;
        // Ten requests are the limit: nine actions and the answer that ends the turn. Without it,
        // a server that keeps answering OK would hang the test.
        for (int i = 0; i < 10; ++i) {
            const auto answer = post("/onAction.api", {}, key);
            // An answer other than OK is the normal end of a turn, not an error. It carries the
            // closing records, which the caller gets through last.
            if (answer["status"].text() != "OK") {
                if (last) *last = answer;
                return kinds;
            }
            EXPECT_EQ(answer.object().size(), 2u) << "one kind an answer";
            for (const auto& member : answer.object().members()) {
                if (member.key != "status") kinds.push_back(member.key);
            }
        }
        ADD_FAILURE() << "the actions never end";
        return kinds;
    }

    // The search includes the square from itself and gives -1 when no square from there on has the
    // code.
    int firstSquare(const std::string& code, int from = 0) const {
        for (int i = from; i < board.size(); ++i) {
            if (board.code(i) == code) return i;
        }
        return -1;
    }

    std::string key;
    board::Board board;
};

TEST_F(TurnServer, ASpinMovesTheCarByItsNumberAndTheTurnEndsWithTheWholeRecords) {
    // From square 1 with the number 3 the car stops on square 4, whose code the answer must name.
    placeCar(1, 3);
    const auto answer = post("/onRoulette.api", {}, key);
    ASSERT_EQ(answer["status"].text(), "OK");
    const auto& action = answer["action"];
    EXPECT_EQ(action["deme"].integer(), 3);
    EXPECT_EQ(action["movedmasucount"].integer(), 3);
    EXPECT_EQ(action["stopmasutype"].text(), board.code(4));
    EXPECT_EQ(life()["masu"].integer(), 4);
    EXPECT_EQ(life()["roulette"].integer(), 9);
    // The fixed number is used up by this one spin.
    EXPECT_EQ(life()["nextdeme"].integer(), 0);

    json::Value end;
    drainActions(&end);
    EXPECT_EQ(end["status"].text(), "NG");
    EXPECT_EQ(end["nextaction"].text(), "OnRoulette");
    EXPECT_EQ(end["avatar"].object().size(), 10u);
    // The counts pin down the whole record, so a member added to or dropped from the life or the
    // avatar shows up here.
    EXPECT_EQ(end["life"].object().size(), 29u);
    EXPECT_GT(end["life"]["ltremain"].integer(), 0);
}

TEST_F(TurnServer, AMoveIsCutAtCrossroadsAndGoalAndPaysThePayDaysOnTheWay) {
    const int crossroads = firstSquare("K");
    // Two squares before the crossroads with a 10: the answer still shows the 10, but the car
    // moves 2.
    placeCar(crossroads - 2, 10);
    auto action = post("/onRoulette.api", {}, key)["action"];
    EXPECT_EQ(action["deme"].integer(), 10);
    EXPECT_EQ(action["movedmasucount"].integer(), 2);
    EXPECT_EQ(life()["kukanid"].integer(), 1);
    EXPECT_EQ(drainActions(), (std::vector<std::string>{"kiro"}));

    const int payDay = firstSquare("$", crossroads);
    // The first turn was drained above, so this spin is accepted. The car lands on the pay day
    // itself, and that counts as one.
    placeCar(payDay - 1, 1);
    action = post("/onRoulette.api", {}, key)["action"];
    EXPECT_EQ(action["kyuyocount"].integer(), 1);
    drainActions();
}

TEST_F(TurnServer, ActionsWaitThroughANewLoginAndASpinWaitsForThem) {
    // Searching from square 1 keeps plus - 1 on the board.
    const int plus = firstSquare("+", 1);
    placeCar(plus - 1, 1);
    ASSERT_EQ(post("/onRoulette.api", {}, key)["status"].text(), "OK");
    // A spin before the square's event has been seen is refused.
    EXPECT_EQ(post("/onRoulette.api", {}, key)["status"].text(), "NG");
    // The new login falls between the spin and its event, and the event must still be waiting
    // afterwards.
    start();
    EXPECT_EQ(post("/login.api", {{"key", key}}, key)["status"].text(), "OK");
    const auto answer = post("/onAction.api", {}, key);
    EXPECT_EQ(answer["status"].text(), "OK");
    EXPECT_FALSE(answer["event"]["description"].text().empty());
    EXPECT_EQ(drainActions(), std::vector<std::string>{});
}

TEST_F(TurnServer, TheStockRefillsWithTimeAndASpinAtNoneIsStillPlayed) {
    placeCar(1, 1, 0);
    EXPECT_GT(life()["remain"].integer(), 0);
    const auto answer = post("/onRoulette.api", {}, key);
    EXPECT_EQ(answer["status"].text(), "OK");
    drainActions();
    // A spin at an empty stock leaves it at 0 rather than below.
    EXPECT_EQ(life()["roulette"].integer(), 0);
    const auto remain = life()["remain"].integer();
    ASSERT_GT(remain, 0);
    // remain is in seconds and the clock in milliseconds. Advancing by exactly the remaining time
    // brings one refill.
    m_clock.advance(remain * 1000);
    EXPECT_EQ(life()["roulette"].integer(), 1);
    EXPECT_GT(life()["remain"].integer(), 0);
    const auto refill = post("/onRouletteRemain.api", {}, key)["action"];
    EXPECT_EQ(refill["roulette"].integer(), 1);
    EXPECT_GT(refill["remain"].integer(), 0);
    // An hour is enough for the nine refills from 1 to 10. At 10 the stock is full and the
    // countdown stands at 0.
    m_clock.advance(3600 * 1000);
    EXPECT_EQ(life()["roulette"].integer(), 10);
    EXPECT_EQ(life()["remain"].integer(), 0);
}

TEST_F(TurnServer, TheGoalSettlesTheLifeAndTheNextStartsOver) {
    // The goal is the last square, size - 1, so from size - 3 a 10 is cut to 2 steps.
    placeCar(board.size() - 3, 10);
    EXPECT_EQ(post("/onRoulette.api", {}, key)["action"]["movedmasucount"].integer(), 2);
    const auto settlement = post("/onAction.api", {}, key);
    ASSERT_EQ(settlement["status"].text(), "OK");
    EXPECT_GT(settlement["kessan"]["totalmoney"].integer(), 0);
    EXPECT_EQ(settlement["kessan"]["rank"].integer(), 1);
    const auto after = post("/onAction.api", {}, key);
    EXPECT_EQ(after["nextaction"].text(), "OnStartSelection");
    // Between the settlement and the new start selection there is no life to play, so a spin is
    // refused.
    EXPECT_EQ(post("/onRoulette.api", {}, key)["status"].text(), "NG");
    EXPECT_EQ(post("/onStartSelection.api", {{"sex", "m"}, {"car", "2"}}, key)["status"].text(), "OK");
    EXPECT_EQ(life()["tensei"].integer(), 1);
    EXPECT_EQ(life()["masu"].integer(), 0);
    EXPECT_EQ(post("/onAction.api", {}, key)["nextaction"].text(), "OnRoulette");
}

TEST_F(TurnServer, EachTickerMessageAndTrophyGoesOutOnce) {
    // The welcome, and LOVE time's opening when it is open now.
    const auto first = post("/getTelop.api", {}, key)["telop"].array();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0]["type"].text(), "o");
    // Whether LOVE time is open depends on the clock, so the expected number of messages is taken
    // from the server's own answer.
    const bool loveTime = life()["ltopen"].integer() != 0;
    EXPECT_EQ(first.size(), loveTime ? 2u : 1u);
    if (loveTime) {
        EXPECT_EQ(first[1]["type"].text(), "L");
    }
    EXPECT_TRUE(post("/getTelop.api", {}, key)["telop"].array().empty());

    // Another player reaches the goal: the news comes to this player once, and not to the one who made it.
    const auto other = registerAndStart("m", "1");
    core().inspect([&](World& world) {
        for (Account& account : world.state().accounts) {
            // One square before the goal, whatever number is spun reaches it, so none has to be
            // set.
            if (account.id != world.state().accounts.front().id) account.life.masu = board.size() - 2;
        }
        world.changed();
    });
    post("/onRoulette.api", {}, other);
    post("/onAction.api", {}, other);
    const auto news = post("/getTelop.api", {}, key)["telop"].array();
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0]["type"].text(), "g");
    EXPECT_TRUE(post("/getTelop.api", {}, key)["telop"].array().empty());
    const auto ownNews = post("/getTelop.api", {}, other)["telop"].array();
    for (const auto& message : ownNews) {
        EXPECT_NE(message["type"].text(), "g");
    }

    // The trophies as the items' rules keep them, with a catalogue that names them.
    const auto content = m_folder / "content";
    // Working on a copy leaves the shared content folder untouched when the trophies are replaced.
    std::filesystem::copy(MIRUFO_CONTENT_DIR, content);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // new core loads it.
    std::ofstream(content / "trophies.json")
        << R"({"trophies": [{"id": 12, "name": "生まれ変わり", "description": "はじめて転生した。"},
                            {"id": 17, "name": "しあわせな結婚", "description": "結婚した。"}]})";
    // The new core uses the same data folder, so the account and its key carry over.
    m_core = std::make_unique<Core>(Config{.dataDir = m_folder / "data", .content = content}, m_clock, 7);
    core().inspect([&](World& world) {
        world.state().accounts.front().sections.set("items", json::Object{{"trophies", json::Array{12, 17}}});
        world.changed();
    });
    const auto trophies = post("/getTrophy.api", {}, key)["trophy"].array();
    ASSERT_EQ(trophies.size(), 2u);
    EXPECT_EQ(trophies[0]["id"].integer(), 12);
    EXPECT_FALSE(trophies[0]["name"].text().empty());
    EXPECT_TRUE(post("/getTrophy.api", {}, key)["trophy"].array().empty());
}

}  // namespace
}  // namespace mirufo::server::test
