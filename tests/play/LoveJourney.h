#pragma once

// A player of LOVE time for the journeys: the real game, started and registered through its own screens, and the
// tour's steps of LOVE time (the lobby, inviting or accepting, the games, the proposal and the births), whose
// failures are the test's.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "board/VQGameLayer.h"
#include "love/VQGameBridalLayer.h"
#include "love/games/VQGameBridalGameFrame.h"
#include "love/propose/VQGameBridalProposeLayer.h"
#include "tests/support/Journey.h"
#include "tools/bench/LoveTime.h"
#include "tools/player/Player.h"

namespace mirufo::test {

namespace fs = std::filesystem;

/// The server's state before the first launch: every pair plays the game of that type (1 questions, 2 the
/// stopwatch, 3 the meeting place).
inline void fixGame(const fs::path& data, int type) {
    fs::create_directories(data / "server");
    std::ofstream(data / "server/server.json") << R"({"version":1,"sections":{"love":{"gametype":)" << type << "}}}";
}

/// The player of the game, made before the steps that play it.
struct HeldPlayer {
    std::unique_ptr<drive::Player> held;
};

class LovePlayer : private HeldPlayer, public tour::LoveTime {
public:
    using Who = Newcomer;

    /// Starts the game in the folder, against the given servers (the local one when they are empty).
    static std::unique_ptr<LovePlayer> start(const fs::path& data, std::uint64_t seed, const std::string& api = "",
                                             const std::string& resources = "", const std::string& realtime = "") {
        host::Options options;
        options.dataDir = data.string();
        options.assetDir = MIRUFO_ASSET_DIR;
        options.seed = seed;
        options.apiUrl = api;
        options.resourceUrl = resources;
        options.realtimeUrl = realtime;
        std::string error;
        auto player = drive::Player::start(options, error);
        EXPECT_TRUE(player) << error;
        if (!player) return nullptr;
        return std::unique_ptr<LovePlayer>(new LovePlayer(std::move(player), !api.empty()));
    }

    /// Registers through the start screens and reaches the board; the start of play goes on in `openLobby`. As
    /// `registerAndStart` does, but at the pace of the servers, which may be real ones.
    void registerLife(const Who& who) {
        ASSERT_TRUE(until([&] { return sees("start_text_name.png"); }, 60));
        idle(0.5);
        if (sees("tutorial_start.png")) tap({240, 160});
        tap({240, 186});
        ASSERT_TRUE(player().type(who.nickname));
        ASSERT_TRUE(press("common_game_btn_next.png"));
        ASSERT_TRUE(until([&] { return sees("start_text_sex.png"); }));
        idle(0.5);
        ASSERT_TRUE(press(who.sexPin));
        ASSERT_TRUE(until([&] { return sees("start_text_car.png"); }));
        idle(0.5);
        ASSERT_TRUE(press(who.carButton));
        ASSERT_TRUE(until([&] { return sees("start_btn_start.png"); }));
        idle(0.5);
        ASSERT_TRUE(press("start_btn_start.png"));
        ASSERT_TRUE(until([&] { return VQGameLayer::isInstance() && VQGameLayer::getInstance()->isRunning(); }, 60));
        idle(3);
    }

protected:
    /// The screen at that moment goes to the shot folder, when one is given.
    bool fail(const std::string& what) override {
        if (const char* dir = std::getenv("MIRUFO_SHOT_DIR"))
            player().shot(std::string(dir) + "/love_" + what + ".png");
        ADD_FAILURE() << what;
        return tour::LoveTime::fail(what);
    }

private:
    LovePlayer(std::unique_ptr<drive::Player> player, bool paced)
        : HeldPlayer{std::move(player)}, tour::LoveTime(*held, paced) {}
};

}  // namespace mirufo::test
