#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "tools/player/Player.h"

namespace mirufo::test {

/// The game started on those options; null, with the reason in the test's failure, when it cannot start.
inline std::unique_ptr<drive::Player> startPlayer(const host::Options& options) {
    std::string error;
    auto player = drive::Player::start(options, error);
    EXPECT_TRUE(player) << error;
    return player;
}

#ifdef MIRUFO_ASSET_DIR
/// The game on the local server, from a data folder, with the built art and that seed.
inline std::unique_ptr<drive::Player> startPlayer(const std::filesystem::path& data, std::uint64_t seed) {
    host::Options options;
    options.dataDir = data.string();
    options.assetDir = MIRUFO_ASSET_DIR;
    options.seed = seed;
    return startPlayer(options);
}
#endif

}  // namespace mirufo::test
