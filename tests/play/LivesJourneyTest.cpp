// Whole lives played through the screens, as the driver's play command plays them.

#include <gtest/gtest.h>

#include <fstream>

#include <picojson.h>

#include "tests/support/Journey.h"
#include "tests/support/StartPlayer.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/player/Autoplay.h"
#include "tools/player/Player.h"

namespace {

namespace fs = std::filesystem;
using mirufo::drive::Player;

std::unique_ptr<Player> startPlayer(const fs::path& data) {
    return mirufo::test::startPlayer(data, 11);
}

/// The life of the one player of the server's state.
picojson::value life(const fs::path& data) {
    return mirufo::test::account(data).get("life");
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
        // The game is closed a few turns into the first life.
        auto player = startPlayer(data);
        ASSERT_TRUE(player);
        const auto first = mirufo::drive::playTurns(*player, 3);
        ASSERT_TRUE(first.ok) << first.stuck;
        EXPECT_EQ(first.turns, 3);
        EXPECT_EQ(first.lives, 0);
    }
    const double square = life(data).get("masu").get<double>();
    EXPECT_GT(square, 0);
    EXPECT_EQ(life(data).get("tensei").get<double>(), 0);
    auto player = startPlayer(data);
    ASSERT_TRUE(player);
    const auto result = mirufo::drive::playLives(*player, 1);
    EXPECT_TRUE(result.ok) << result.stuck;
    EXPECT_EQ(result.lives, 1);
    // The life that had begun was played to its end, and the next is being chosen.
    EXPECT_EQ(life(data).get("tensei").get<double>(), 0);
    EXPECT_EQ(life(data).get("phase").get<double>(), 2);
}

}  // namespace

namespace {

TEST(TitleToyWheel, EveryStopOfTheToyWheelSendsThatManyCarsAcrossTheNotice) {
    mirufo::test::TemporaryFolder folder;
    const fs::path data = folder / "data";
    fs::create_directories(data / "server");
    std::ofstream(data / "server/server.json")
        << R"({"version":1,"maintenance":{"on":1,"date":"4/1 10:00〜12:00","description":"メンテナンス中です。"}})";
    auto player = startPlayer(data);
    ASSERT_TRUE(player);
    const auto cars = [&] {
        int count = 0;
        for (const auto& seen : player->look().pictures) {
            count += seen.name.find("main_car_") != std::string::npos && seen.name.ends_with("_4.png");
        }
        return count;
    };
    bool notice = false;
    for (int i = 0; i < 300 && !notice; ++i) {
        player->wait(0.1);
        for (const auto& seen : player->look().pictures) notice |= seen.name.ends_with("mainte_back.png");
    }
    ASSERT_TRUE(notice);
    player->wait(0.5);
    EXPECT_EQ(cars(), 0);
    for (int spin = 0; spin < 2; ++spin) {
        player->drag({77, 52}, {77, 22}, 1.0 / 30);
        int most = 0;
        for (int i = 0; i < 100 && most == 0; ++i) {
            player->wait(0.1);
            most = cars();
        }
        EXPECT_GE(most, 1);
        EXPECT_LE(most, 6);
        // They drive off the screen in three seconds, and the wheel turns again at once.
        player->wait(3.5);
        EXPECT_EQ(cars(), 0);
    }
    EXPECT_EQ(player->look().missing, std::vector<std::string>{});
}

}  // namespace
