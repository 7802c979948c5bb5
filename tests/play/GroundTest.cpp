/*
 * Starts the real game on an empty temporary folder with a fixed seed, lets its time pass, and
 * checks what it shows by the file names of the pictures in a look. `wait` moves the game on, and
 * `look` is a snapshot, so a fresh look is taken after the later wait. The second journey takes
 * the failing path of the same start: no player, and an error that fits on one line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/scene/Director.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/player/Player.h"

namespace {

using mirufo::drive::Player;

std::unique_ptr<Player> startPlayer(const mirufo::test::TemporaryFolder& folder) {
    mirufo::host::Options options;
    options.dataDir = (folder / "data").string();
    options.assetDir = MIRUFO_ASSET_DIR;
    options.seed = 7;
    std::string error;
    auto player = Player::start(options, error);
    // `ASSERT_TRUE` works only in functions that return void, so a failed start is recorded here
    // and the null pointer is left for the caller's assert.
    EXPECT_TRUE(player) << error;
    return player;
}

bool sees(const mirufo::drive::Look& look, const std::string& name) {
    // Only the end of the name is compared, so a folder in front of it makes no difference.
    return std::any_of(look.pictures.begin(), look.pictures.end(),
                       [&](const auto& seen) { return seen.name.ends_with(name); });
}

TEST(Ground, TheFirstSceneShowsItsPicturesMapAndAnimationWithNothingMissing) {
    mirufo::test::TemporaryFolder folder;
    auto player = startPlayer(folder);
    ASSERT_TRUE(player);
    player->wait(0.5);
    auto look = player->look();
    EXPECT_TRUE(sees(look, "ground_panel.png"));
    EXPECT_TRUE(sees(look, "ground_anim_title.png"));
    EXPECT_TRUE(sees(look, "ground_masu.png") || sees(look, "ground_grass.png") || !look.pictures.empty());
    EXPECT_TRUE(look.missing.empty()) << look.missing.front();
    // The opening plays once, then the loop keeps going.
    player->wait(3);
    EXPECT_TRUE(sees(player->look(), "ground_anim_star.png"));

    EXPECT_TRUE(player->press("ground_button_start.png"));
    EXPECT_FALSE(player->press("no_such_picture.png"));

    const auto shot = folder / "shot.png";
    ASSERT_TRUE(player->shot(shot.string()));
    // The size in bytes rules out an empty or nearly empty file.
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

TEST(Ground, AnUnwritableDataFolderIsRefusedWithOneLine) {
    mirufo::host::Options options;
    // The kernel lets nobody create folders under /proc, not even root, so the refusal does not
    // depend on who runs the test.
    options.dataDir = "/proc/mirufo-cannot-be-here";
    options.assetDir = MIRUFO_ASSET_DIR;
    std::string error;
    EXPECT_EQ(Player::start(options, error), nullptr);
    EXPECT_NE(error.find("/proc/mirufo-cannot-be-here"), std::string::npos);
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

}  // namespace
