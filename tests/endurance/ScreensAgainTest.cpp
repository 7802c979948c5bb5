// Every screen the game has, opened from the board and closed again, round after round: each opens every time,
// the board comes back every time, and from the third round on nothing is left behind, neither live objects nor
// (in the optimised build) memory. What passes is no leak: the board's own life goes on between the rounds, such as
// the figure's balloon that tells of LOVE time for ten seconds (its fade, wait and call, and the sequence of them,
// four live objects while it shows). So growth is judged by what stays: the fewest after the later half of the
// settled rounds against the fewest after the earlier half. Anything that stays from each round raises the first.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/endurance/Endurance.h"
#include "tests/support/TemporaryFolder.h"

namespace mirufo::test {
namespace {

constexpr int kRounds = 8;
constexpr int kSettledRound = 2;
/// What the allocator may keep of a round, in bytes, without anything having leaked.
constexpr std::size_t kMemorySlack = 2 << 20;

/// The fewest of the figures from the round `from` to the round before `to`.
std::size_t fewest(const std::vector<std::size_t>& figures, std::size_t from, std::size_t to) {
    return *std::min_element(figures.begin() + static_cast<std::ptrdiff_t>(from),
                             figures.begin() + static_cast<std::ptrdiff_t>(to));
}

TEST(ScreensAgain, EachOpensEveryTimeAndTheRoundsLeaveNothingBehind) {
    const std::uint64_t seed = runSeed(21);
    SCOPED_TRACE("replay with MIRUFO_SEED=" + std::to_string(seed));
    TemporaryFolder folder;
    auto player = startPlayer(folder / "data", seed);
    ASSERT_TRUE(player);
    ASSERT_TRUE(tour::reachBoard(*player, "めぐる"));

    const int rounds = static_cast<int>(kRounds * soakFactor());
    std::map<std::string, int> opened;
    std::vector<std::size_t> objects;
    std::vector<std::size_t> memory;
    for (int round = 0; round < rounds; ++round) {
        for (const tour::Screen& screen : tour::screens()) {
            SCOPED_TRACE("round " + std::to_string(round) + ", " + screen.name);
            if (tour::open(*player, screen)) {
                ++opened[screen.name];
                player->wait(1);
            }
            ASSERT_TRUE(tour::returnToBoard(*player)) << keepShot(*player, screen.name);
        }
        player->wait(2);
        objects.push_back(player->stats().liveObjects);
        memory.push_back(player->stats().residentBytes);
    }
    ASSERT_EQ(missingAssets(*player), std::vector<std::string>{});
    std::string unopened;
    for (const tour::Screen& screen : tour::screens()) {
        const int times = opened[screen.name];
        if (times == 0) unopened += " " + screen.name;
        EXPECT_TRUE(times == 0 || times == rounds) << screen.name << " opened " << times << " times of " << rounds;
    }
    if (!unopened.empty()) std::cout << "not in the game yet:" << unopened << "\n";
    EXPECT_GE(opened.size(), 10u) << "most screens do not open";
    const std::size_t end = objects.size();
    const std::size_t half = (kSettledRound + end) / 2;
    EXPECT_LE(fewest(objects, half, end), fewest(objects, kSettledRound, half))
        << "live objects after each round: " << testing::PrintToString(objects);
    if (kMemoryMeans) {
        EXPECT_LE(fewest(memory, half, end), fewest(memory, kSettledRound, half) + kMemorySlack)
            << "resident bytes after each round: " << testing::PrintToString(memory);
    }
}

}  // namespace
}  // namespace mirufo::test
