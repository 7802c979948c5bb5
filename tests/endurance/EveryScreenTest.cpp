// The journey through every screen from a new install, through real taps: the registration, every screen that
// opens from the board, LOVE time with the computer players and whole lives. Each screen shows, nothing the screens
// ask for is missing (pictures, sounds, animation sections), and the journey never sticks. scripts/tour takes the same
// journey with pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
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
        if (!seen.contains(sight.name) && !sight.drawn) unseen.push_back(sight.name + " (" + sight.shows + ")");
    }
    EXPECT_EQ(unseen, std::vector<std::string>{});
    EXPECT_EQ(missingAssets(*player), std::vector<std::string>{});
}

constexpr auto kLeftOutPicture = "itemuse_image_result202.png";
constexpr auto kLeftOutSound = "Sound.android/vq77_s_ef_roulette.wav";

/// The build's assets as links, but for a picture and a sound left out (the picture from the package's list too) and
/// a section taken out of an animation, all of which the journey meets.
void spoiledAssets(const std::filesystem::path& into) {
    namespace fs = std::filesystem;
    const fs::path from = fs::path(MIRUFO_ASSET_DIR) / "hd";
    // Files written anew, without the lines that start so.
    const std::map<std::string, std::string> rewritten = {
        {"res.json", std::string(R"( {"n": ")") + kLeftOutPicture + "\""},
        {"lovetime.sam", "section lovetime_alert "},
    };
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        if (entry.is_directory()) continue;
        const fs::path relative = fs::relative(entry.path(), from);
        const std::string name = relative.generic_string();
        fs::create_directories(into / "hd" / relative.parent_path());
        if (name == kLeftOutPicture || name == kLeftOutSound) continue;
        const auto rewrite = rewritten.find(name);
        if (rewrite == rewritten.end()) {
            fs::create_symlink(entry.path(), into / "hd" / relative);
            continue;
        }
        std::ifstream in(entry.path());
        std::ofstream out(into / "hd" / relative);
        for (std::string line; std::getline(in, line);) {
            if (!line.starts_with(rewrite->second)) out << line << "\n";
        }
    }
}

TEST(EveryScreen, TheJourneyTellsOfAMissingPictureSoundAndAnimationSection) {
    TemporaryFolder folder;
    spoiledAssets(folder / "assets");
    host::Options options;
    options.dataDir = (folder / "data").string();
    options.assetDir = (folder / "assets").string();
    options.seed = runSeed(1);
    auto player = startPlayer(options);
    ASSERT_TRUE(player);

    const tour::Journey journey = tour::visitEveryScreen(*player, {});
    EXPECT_EQ(journey.failure, "") << keepShot(*player, "stuck");
    const std::vector<std::string> missing = missingAssets(*player);
    for (const std::string wanted : {kLeftOutPicture, kLeftOutSound, "lovetime.sam#lovetime_alert"}) {
        EXPECT_TRUE(std::any_of(missing.begin(), missing.end(),
                                [&](const std::string& name) { return name.ends_with(wanted); }))
            << wanted << " is not among " << ::testing::PrintToString(missing);
    }
}

}  // namespace
}  // namespace mirufo::test
