// LOVE time played alone: a man meets a computer player in the lobby, plays the stopwatch with her until they may
// propose, proposes, marries, and has a child; all by taps on the real game against the local server.

#include <gtest/gtest.h>

#include <fstream>

#include "api/records/VQAvatar.h"
#include "api/records/VQLife.h"
#include "tests/play/LoveJourney.h"
#include "tests/support/TemporaryFolder.h"

namespace mirufo::test {
namespace {

/// The server's state before the first launch: every pair plays the stopwatch.
void fixGame(const fs::path& data, int type) {
    fs::create_directories(data / "server");
    std::ofstream(data / "server/server.json") << R"({"version":1,"sections":{"love":{"gametype":)" << type << "}}}";
}

TEST(LoveJourney, AManAloneMeetsAComputerPlayerPlaysUntilTheyMayProposeMarriesHerAndHasAChild) {
    TemporaryFolder folder;
    const fs::path data = folder / "data";
    fixGame(data, 2);
    auto man = LovePlayer::start(data, 7);
    ASSERT_TRUE(man);
    man->registerLife({"みるお", "start_pin_men.png", "start_car_blue.png"});
    man->openLobby();
    ASSERT_TRUE(man->waitForParticipant("はるか", 10));

    int games = 0;
    while (!man->proposal() && games < 8) {
        SCOPED_TRACE(games);
        man->invite("はるか");
        ASSERT_TRUE(man->playStopWatch(10)) << "game " << games;
        ++games;
        man->idle(1);
        man->dismissPopups();
        man->idle(1);
    }
    ASSERT_TRUE(man->proposal()) << "no proposal after " << games << " games";
    ASSERT_TRUE(man->propose());
    EXPECT_EQ(VQLife::getInstance()->getMarriage(), 1);
    EXPECT_EQ(VQLife::getInstance()->getMarriageName(), "はるか");
    man->dismissPopups();

    // Spouses have children as their hearts grow.
    const int children = VQLife::getInstance()->getSon() + VQLife::getInstance()->getDoughter();
    for (int more = 0; more < 4 && VQLife::getInstance()->getSon() + VQLife::getInstance()->getDoughter() == children;
         ++more) {
        if (VQAvatar::getInstance()->getLoveTicket() < 1) break;
        man->invite("はるか");
        ASSERT_TRUE(man->playStopWatch(10));
        man->idle(1);
        if (man->lobby()->getChildByTag(VQGameBridalLayer::kBornTag)) break;
        man->dismissPopups();
    }
    EXPECT_GT(VQLife::getInstance()->getSon() + VQLife::getInstance()->getDoughter(), children);
}

}  // namespace
}  // namespace mirufo::test
