// LOVE time played alone: a man meets a computer player in the lobby, plays the stopwatch with her until they may
// propose, proposes, marries, and has a child; all by taps on the real game against the local server.

#include <gtest/gtest.h>

#include "api/records/VQAvatar.h"
#include "api/records/VQLife.h"
#include "tests/play/LoveJourney.h"
#include "tests/support/TemporaryFolder.h"

namespace mirufo::test {
namespace {

TEST(LoveJourney, AManAloneMeetsAComputerPlayerPlaysUntilTheyMayProposeMarriesHerAndHasAChild) {
    TemporaryFolder folder;
    const fs::path data = folder / "data";
    fixGame(data, 2);
    auto man = LovePlayer::start(data, 7);
    ASSERT_TRUE(man);
    man->registerLife({"みるお", "start_pin_men.png", "start_car_blue.png"});
    ASSERT_TRUE(man->openLobby());
    ASSERT_TRUE(man->waitForParticipant("はるか", 10));

    // A computer player says no now and then; the pair plays on and asks again.
    int games = 0;
    int proposals = 0;
    while (VQLife::getInstance()->getMarriage() == 0 && games < 10) {
        SCOPED_TRACE(games);
        ASSERT_TRUE(man->invite("はるか"));
        ASSERT_TRUE(man->playGame(10)) << "game " << games;
        ++games;
        man->idle(1);
        if (man->proposal()) {
            ++proposals;
            ASSERT_TRUE(man->propose());
        }
        man->dismissPopups();
        man->idle(1);
    }
    ASSERT_GT(proposals, 0) << "no proposal after " << games << " games";
    EXPECT_EQ(VQLife::getInstance()->getMarriage(), 1);
    EXPECT_EQ(VQLife::getInstance()->getMarriageName(), "はるか");
    man->dismissPopups();

    // Spouses have children as their hearts grow; when his LOVE tickets run out he buys more with his coins.
    const int children = VQLife::getInstance()->getSon() + VQLife::getInstance()->getDoughter();
    for (int more = 0; more < 6 && VQLife::getInstance()->getSon() + VQLife::getInstance()->getDoughter() == children;
         ++more) {
        if (VQAvatar::getInstance()->getLoveTicket() < 1) {
            if (VQAvatar::getInstance()->getCoin() < 30) break;
            ASSERT_TRUE(man->buyTicket("はるか"));
        }
        ASSERT_TRUE(man->invite("はるか"));
        ASSERT_TRUE(man->playGame(10));
        man->idle(1);
        if (man->lobby()->getChildByTag(VQGameBridalLayer::kBornTag)) break;
        man->dismissPopups();
    }
    EXPECT_GT(VQLife::getInstance()->getSon() + VQLife::getInstance()->getDoughter(), children);
}

}  // namespace
}  // namespace mirufo::test
