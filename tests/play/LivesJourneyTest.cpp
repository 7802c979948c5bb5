// Whole lives played through the screens, as the driver's play command plays them.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <picojson.h>

#include "tests/support/TemporaryFolder.h"
#include "tools/player/Autoplay.h"
#include "tools/player/Player.h"

namespace {

namespace fs = std::filesystem;
using mirufo::drive::Player;

std::unique_ptr<Player> startPlayer(const fs::path& data) {
    mirufo::host::Options options;
    options.dataDir = data.string();
    options.assetDir = MIRUFO_ASSET_DIR;
    options.seed = 11;
    std::string error;
    auto player = Player::start(options, error);
    EXPECT_TRUE(player) << error;
    return player;
}

/// The life of the one player of the server's state.
picojson::value life(const fs::path& data) {
    std::ifstream in(data / "server/server.json");
    std::stringstream text;
    text << in.rdbuf();
    picojson::value state;
    picojson::parse(state, text.str());
    for (const auto& account : state.get("accounts").get<picojson::array>()) {
        if (account.get("computer").get<double>() == 0) return account.get("life");
    }
    return {};
}

TEST(LivesJourney, ANewInstallPlaysTwoWholeLivesAndIsBornIntoTheThird) {
    mirufo::test::TemporaryFolder folder;
    const fs::path data = folder / "data";
    auto player = startPlayer(data);
    ASSERT_TRUE(player);
    const auto result = mirufo::drive::playLives(*player, 2);
    EXPECT_TRUE(result.ok) << result.stuck;
    EXPECT_EQ(result.lives, 2);
    // A life takes some dozens of spins: ten squares at most each, stopping at every crossroads.
    EXPECT_GT(result.spins, 2 * 30);
    EXPECT_EQ(player->look().missing, std::vector<std::string>{});
    // The next life is being chosen: two lives lie behind it.
    EXPECT_EQ(life(data).get("tensei").get<double>(), 1);
    EXPECT_EQ(life(data).get("phase").get<double>(), 2);
}

TEST(LivesJourney, ASecondLaunchGoesOnFromTheBoard) {
    mirufo::test::TemporaryFolder folder;
    const fs::path data = folder / "data";
    {
        auto player = startPlayer(data);
        ASSERT_TRUE(player);
        ASSERT_TRUE(mirufo::drive::playLives(*player, 1).ok);
    }
    auto player = startPlayer(data);
    ASSERT_TRUE(player);
    const auto result = mirufo::drive::playLives(*player, 1);
    EXPECT_TRUE(result.ok) << result.stuck;
    EXPECT_EQ(result.lives, 1);
    EXPECT_EQ(life(data).get("tensei").get<double>(), 1);
    EXPECT_EQ(life(data).get("phase").get<double>(), 2);
}

}  // namespace
