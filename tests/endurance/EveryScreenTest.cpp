// The journey through every screen from a new install, through real taps: the registration, every screen that
// opens from the board and a whole life. Each screen shows, nothing the screens ask for is missing (pictures,
// sounds, animation sections), and the journey never sticks. scripts/tour takes the same journey with pictures.

#include <gtest/gtest.h>

#include <set>

#include "tests/endurance/Endurance.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/bench/EveryScreen.h"

namespace mirufo::test {
namespace {

TEST(EveryScreen, ANewInstallSeesEveryScreenThroughRealTapsWithNothingMissing) {
    const std::uint64_t seed = runSeed(1);
    SCOPED_TRACE("replay with MIRUFO_SEED=" + std::to_string(seed));
    TemporaryFolder folder;
    auto player = startPlayer(folder / "data", seed);
    ASSERT_TRUE(player);

    const tour::Journey journey = tour::visitEveryScreen(*player, {});
    EXPECT_EQ(journey.failure, "") << keepShot(*player, "stuck");
    const std::set<std::string> seen(journey.seen.begin(), journey.seen.end());
    std::vector<std::string> unseen;
    for (const tour::Sight& sight : tour::everyScreen()) {
        if (!seen.contains(sight.name)) unseen.push_back(sight.name + " (" + sight.shows + ")");
    }
    EXPECT_EQ(unseen, std::vector<std::string>{});
    EXPECT_EQ(missingAssets(*player), std::vector<std::string>{});
}

}  // namespace
}  // namespace mirufo::test
