// The server's board: its squares and the other players on it.

#include <gtest/gtest.h>

#include <set>

#include "server/handlers/Board.h"
#include "tests/server/ServerFixture.h"

namespace mirufo::server::test {
namespace {

TEST_F(ServerTest, TheBoardStartsAndEndsOnceWithFourCrossroadsAndPayDaysApart) {
    const auto key = registerAndStart();
    const auto answer = post("/getMasu.api", {}, key);
    ASSERT_EQ(answer["status"].text(), "OK");
    const auto& squares = answer["masu"].array();
    const auto count = answer["masucount"].integer();
    ASSERT_EQ(static_cast<std::int64_t>(squares.size()), count);
    // The rare list runs parallel to the squares, one number for each, and the loop below relies
    // on that when it uses the same index for both.
    ASSERT_EQ(answer["rare"].array().size(), squares.size());
    // More squares than the road of the main maps has tiles, so that every car comes round again.
    EXPECT_GT(count, 140);
    EXPECT_LE(count, 661);
    EXPECT_EQ(squares.front().text(), "D");
    EXPECT_EQ(squares.back().text(), "G");
    // The last pay day starts far below zero so that the first one passes the distance check
    // wherever it lies: at square 5 the gap would be 105.
    int crossroads = 0, starts = 0, goals = 0, lastPayDay = -100;
    const std::set<std::string> known{"D", "G", "K", "$", "S", "H", "+", "-"};
    for (int i = 0; i < static_cast<int>(squares.size()); ++i) {
        const std::string& code = squares[static_cast<std::size_t>(i)].text();
        EXPECT_TRUE(known.count(code)) << i << " " << code;
        crossroads += code == "K";
        starts += code == "D";
        goals += code == "G";
        if (code == "$") {
            // Pay days need at least ten other squares between them: after one at 20 the next may
            // come at 31 but not at 30.
            EXPECT_GT(i - lastPayDay, 10) << i;
            lastPayDay = i;
        }
        // A crossroads tile points along a straight piece of road: never on a corner of the loop of 140.
        if (code == "K") {
            // The loop of 140 has four sides of 35 tiles, so its corners fall on multiples of 35.
            // A crossroads at 70 would fail and one at 71 passes.
            EXPECT_NE(i % 35, 0) << i;
        }
        const auto rare = answer["rare"].array()[static_cast<std::size_t>(i)].integer();
        // Only plus and minus squares may carry a rare number other than 0.
        if (rare) {
            EXPECT_TRUE(code == "+" || code == "-") << i;
        }
    }
    EXPECT_EQ(crossroads, 4);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(goals, 1);
}

TEST_F(ServerTest, AMoveStopsAtTheNextCrossroadsOrTheGoal) {
    const auto board = board::of(Catalogue::load(MIRUFO_CONTENT_DIR));
    // The search has no end check of its own and relies on the board having at least one
    // crossroads.
    int firstCrossroads = 0;
    while (board.code(firstCrossroads) != "K") ++firstCrossroads;
    struct Case {
        int from, steps, stop;
    };
    // A crossroads cuts a move short only when the car arrives at it. Ten steps from two squares
    // before it end on it, but two steps from the crossroads itself go on to two squares past it.
    // The goal holds the car for good.
    for (const Case& c :
         {Case{0, 3, 3}, Case{firstCrossroads - 2, 10, firstCrossroads}, Case{firstCrossroads, 2, firstCrossroads + 2},
          Case{board.size() - 3, 10, board.size() - 1}, Case{board.size() - 1, 5, board.size() - 1}}) {
        EXPECT_EQ(board::stopAfter(board, c.from, c.steps), c.stop) << c.from << "+" << c.steps;
    }
}

TEST_F(ServerTest, OtherPlayersOnTheBoardComeWithTheirCarsAndComputersDriveOn) {
    const auto key = registerAndStart("m", "2");
    // The second player's car 5 is what the search below looks for, since the request is made with
    // the first player's key.
    registerAndStart("f", "5");
    const auto answer = post("/getFriendOnMap.api", {}, key);
    ASSERT_EQ(answer["status"].text(), "OK");
    EXPECT_TRUE(answer["friendlist"].isArray());
    const auto& others = answer["semifriendlist"].array();
    ASSERT_FALSE(others.empty());
    bool sawOther = false;
    std::map<std::string, std::int64_t> squares;
    for (const auto& player : others) {
        for (const char* field : {"avatarid", "nickname", "car", "masu", "sex", "lifeid", "friendapply", "money"}) {
            EXPECT_NE(player.object().find(field), nullptr) << field;
        }
        EXPECT_GE(player["masu"].integer(), 0);
        sawOther = sawOther || player["car"].integer() == 5;
        squares[player["nickname"].text()] = player["masu"].integer();
    }
    EXPECT_TRUE(sawOther);
    // The test sets the clock ahead by ten minutes instead of waiting, and the second request has
    // to show the movement that this time brings.
    m_clock.advance(10 * 60 * 1000);
    const auto later = post("/getFriendOnMap.api", {}, key);
    int moved = 0;
    for (const auto& player : later["semifriendlist"].array()) {
        const auto before = squares.find(player["nickname"].text());
        // Only players present in both answers are compared, so one who joins or leaves in between
        // does not count as having moved.
        if (before != squares.end() && player["masu"].integer() != before->second) ++moved;
    }
    EXPECT_GT(moved, 0);
}

TEST_F(ServerTest, TheBoardRequestsNeedALoginKey) {
    for (const char* path : {"/getMasu.api", "/getFriendOnMap.api"}) {
        const auto answer = core().handle(Request::api(path, {}, "no-such-key"));
        // A body that is not JSON becomes an empty value here, so it also counts as a refusal and
        // does not break the test.
        EXPECT_NE(json::parse(answer.body).value_or(json::Value())["status"].text(), "OK") << path;
    }
}

}  // namespace
}  // namespace mirufo::server::test
