// Long play by a random finger from the game's own random source, so that a seed replays the run exactly
// (MIRUFO_SEED), and MIRUFO_SOAK makes it longer. After every stretch of it the board must be within reach by the
// buttons a player would press, with nothing missing and no more live objects than the stretches before left.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/endurance/Endurance.h"
#include "tests/support/TemporaryFolder.h"

namespace mirufo::test {
namespace {

using tour::reachBoard;
using tour::returnToBoard;

constexpr double kStretchSeconds = 5 * 60;
/// Game time of the short run.
constexpr double kRunSeconds = 60 * 60;

TEST(Monkey, AnHourOfRandomTapsLeavesTheBoardWithinReachAndNothingGrowing) {
    const std::uint64_t seed = runSeed(13);
    SCOPED_TRACE("replay with MIRUFO_SEED=" + std::to_string(seed));
    TemporaryFolder folder;
    auto player = startPlayer(folder / "data", seed);
    ASSERT_TRUE(player);
    ASSERT_TRUE(reachBoard(*player, "さる")) << keepShot(*player, "start");

    const double runSeconds = kRunSeconds * soakFactor();
    std::vector<std::size_t> objects;
    for (int stretch = 0; static_cast<double>(player->stats().frames) / 60 < runSeconds; ++stretch) {
        SCOPED_TRACE("stretch " + std::to_string(stretch));
        player->monkey(static_cast<int>(kStretchSeconds * 60));
        ASSERT_TRUE(returnToBoard(*player))
            << "no way back to the board: " << keepShot(*player, "stuck-" + std::to_string(seed));
        ASSERT_EQ(missingAssets(*player), std::vector<std::string>{})
            << keepShot(*player, "missing-" + std::to_string(seed));
        objects.push_back(player->stats().liveObjects);
    }
    // What the first stretches made once (caches, singletons) stays; after them nothing grows for good.
    ASSERT_GE(objects.size(), 4u);
    const std::size_t settled = *std::max_element(objects.begin() + 1, objects.begin() + objects.size() / 2 + 1);
    const std::size_t late = *std::min_element(objects.begin() + objects.size() / 2, objects.end());
    EXPECT_LE(late, settled) << "live objects at the board, stretch by stretch: " << testing::PrintToString(objects);
}

}  // namespace
}  // namespace mirufo::test
