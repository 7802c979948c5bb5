// Life after life played through the screens, on a seed that replays (MIRUFO_SEED): each life reaches the next one's
// start, and from the fifth life on what the game holds there does not grow: neither live objects nor (in the
// optimised build) memory. The first lives may grow, as computer players befriend the player and their cars join
// the board. It takes a while, so it plays only in the long run (scripts/soak, MIRUFO_SOAK): four lives for each
// unit of the factor; the short run leaves whole lives to the journeys of tests/play.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/endurance/Endurance.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/player/Autoplay.h"

namespace mirufo::test {
namespace {

constexpr int kLivesPerFactor = 4;
/// The lives whose ends are compared: the most of the settled ones against the least of the last three.
constexpr int kSettledFrom = 5;
constexpr int kSettledTo = 7;
constexpr int kLate = 3;
/// What the allocator may keep, in bytes, without anything having leaked.
constexpr std::size_t kMemorySlack = 5 << 20;

/// The most of the settled lives and the least of the last ones: a leak of even one object a life shows, while a
/// life that happens to end with a popup on show does not.
template <class T>
std::pair<T, T> settledAndLate(const std::vector<T>& values) {
    return {*std::max_element(values.begin() + kSettledFrom - 1, values.begin() + kSettledTo),
            *std::min_element(values.end() - kLate, values.end())};
}

TEST(Lives, FromTheFifthLifeOnNothingGrows) {
    const int lives = static_cast<int>(kLivesPerFactor * soakFactor());
    if (lives < kSettledTo + 2 * kLate) GTEST_SKIP() << "plays in the long run only: MIRUFO_SOAK=4 or more";
    const std::uint64_t seed = runSeed(71);
    SCOPED_TRACE("replay with MIRUFO_SEED=" + std::to_string(seed));
    TemporaryFolder folder;
    auto player = startPlayer(folder / "data", seed);
    ASSERT_TRUE(player);

    std::vector<std::size_t> objects;
    std::vector<std::size_t> memory;
    for (int life = 1; life <= lives; ++life) {
        SCOPED_TRACE("life " + std::to_string(life));
        const drive::PlayResult played = drive::playLives(*player, 1);
        ASSERT_TRUE(played.ok) << played.stuck << ": " << keepShot(*player, "stuck-" + std::to_string(seed));
        // A moment at the next life's start, so that what the last screen let go is gone.
        player->wait(2);
        objects.push_back(player->stats().liveObjects);
        memory.push_back(player->stats().residentBytes);
    }
    EXPECT_EQ(missingAssets(*player), std::vector<std::string>{});
    const auto [settledObjects, lateObjects] = settledAndLate(objects);
    EXPECT_LE(lateObjects, settledObjects) << "live objects at each life's end: " << testing::PrintToString(objects);
    if (kMemoryMeans) {
        const auto [settledMemory, lateMemory] = settledAndLate(memory);
        EXPECT_LE(lateMemory, settledMemory + kMemorySlack)
            << "resident bytes at each life's end: " << testing::PrintToString(memory);
    }
}

}  // namespace
}  // namespace mirufo::test
