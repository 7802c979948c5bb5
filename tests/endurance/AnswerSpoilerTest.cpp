// The server's answers spoiled on their way, one way of going wrong at a time (tests/endurance/Spoils.cpp), while
// the real screens are opened through real taps, and while the game launches. Nothing crashes, the board stays
// within reach, the account is kept, and with the answers whole again every screen opens as it did before.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"
#include "server/core/State.h"
#include "tests/endurance/Endurance.h"
#include "tests/endurance/Rig.h"
#include "tests/endurance/Spoils.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/bench/AmendedServer.h"

namespace mirufo::test {
namespace {

using tour::AmendedServer;

namespace fs = std::filesystem;

picojson::object fileObject(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const auto parsed = engine::parseJson(bytes.str());
    return parsed && parsed->is<picojson::object>() ? parsed->get<picojson::object>() : picojson::object{};
}

std::string text(const picojson::object& object, const std::string& key) {
    const auto found = object.find(key);
    return found != object.end() && found->second.is<std::string>() ? found->second.get<std::string>() : "";
}

/// The accounts of that nickname that the server keeps.
int accountsNamed(const fs::path& data, const std::string& nickname) {
    const server::State state = server::StateFile(data / "server").load();
    return static_cast<int>(std::count_if(state.accounts.begin(), state.accounts.end(),
                                          [&](const auto& account) { return account.avatar.nickname == nickname; }));
}

class AnswerSpoiler : public testing::TestWithParam<Spoil> {
protected:
    void SetUp() override { seed = runSeed(31); }

    void start() {
        server = std::make_unique<AmendedServer>(folder / "data", MIRUFO_ASSET_DIR, seed);
        server->amendAnswer = [this](const std::string&, engine::HttpAnswer& answer) {
            if (spoiling) GetParam().change(answer);
        };
        player = startPlayer(server->options(seed));
    }
    /// The screens that open now, each opened and closed in turn.
    std::vector<std::string> openScreens() {
        std::vector<std::string> opened;
        for (const tour::Screen& screen : tour::screens()) {
            if (tour::open(*player, screen)) opened.push_back(screen.name);
            EXPECT_TRUE(tour::returnToBoard(*player)) << screen.name << ": " << keepShot(*player, screen.name);
        }
        return opened;
    }
    static std::string loginKey() { return engine::Settings::getInstance()->getString("loginkey"); }

    std::uint64_t seed = 0;
    TemporaryFolder folder;
    std::unique_ptr<AmendedServer> server;
    std::unique_ptr<Player> player;
    bool spoiling = false;
};

TEST_P(AnswerSpoiler, EveryScreenStaysWholeAndOpensAgainOnceTheAnswersAre) {
    SCOPED_TRACE("replay with MIRUFO_SEED=" + std::to_string(seed));
    start();
    ASSERT_TRUE(player);
    ASSERT_TRUE(tour::reachBoard(*player, "こわれ"));
    const std::string key = loginKey();
    const std::vector<std::string> before = openScreens();
    ASSERT_FALSE(before.empty());

    for (const tour::Screen& screen : tour::screens()) {
        SCOPED_TRACE(screen.name);
        spoiling = true;
        tour::open(*player, screen, 2);
        player->wait(2);
        spoiling = false;
        ASSERT_TRUE(tour::returnToBoard(*player)) << "no way back to the board: " << keepShot(*player, screen.name);
    }
    EXPECT_EQ(openScreens(), before);
    EXPECT_EQ(loginKey(), key);
}

// A launch is a process of its own: what one run leaves in memory must not help or hinder the next.
TEST_P(AnswerSpoiler, ALaunchKeepsTheAccountAndTheNextOneGetsIn) {
    SCOPED_TRACE("replay with MIRUFO_SEED=" + std::to_string(seed));
    const fs::path data = folder / "data";
    {
        Rig first(data, seed);
        ASSERT_TRUE(first.ready());
        ASSERT_EQ(first.send("board こわれ"), "ok");
    }
    const std::string key = text(fileObject(data / "settings.json"), "loginkey");
    ASSERT_FALSE(key.empty());
    {
        // The title road shows its alert and stays, or gets through as far as it can.
        Rig spoiled(data, seed, {std::string("spoil=") + GetParam().name});
        ASSERT_TRUE(spoiled.ready());
        EXPECT_EQ(spoiled.send("wait 20"), "ok");
        EXPECT_EQ(spoiled.send("tap 240 160"), "ok");
        EXPECT_EQ(spoiled.send("wait 5"), "ok");
        EXPECT_EQ(spoiled.finish(), 0);
    }
    Rig again(data, seed);
    ASSERT_TRUE(again.ready());
    ASSERT_EQ(again.send("board こわれ"), "ok");
    EXPECT_EQ(again.finish(), 0);
    EXPECT_EQ(text(fileObject(data / "settings.json"), "loginkey"), key);
    EXPECT_EQ(accountsNamed(data, "こわれ"), 1);
}

TEST_P(AnswerSpoiler, ANewInstallRegistersOnceTheAnswersAreWhole) {
    SCOPED_TRACE("replay with MIRUFO_SEED=" + std::to_string(seed));
    const fs::path data = folder / "data";
    {
        Rig spoiled(data, seed, {std::string("spoil=") + GetParam().name});
        ASSERT_TRUE(spoiled.ready());
        spoiled.send("board はじめ");
        EXPECT_EQ(spoiled.finish(), 0);
    }
    Rig again(data, seed);
    ASSERT_TRUE(again.ready());
    ASSERT_EQ(again.send("board はじめ"), "ok");
    EXPECT_EQ(again.finish(), 0);
    EXPECT_FALSE(text(fileObject(data / "settings.json"), "loginkey").empty());
}

INSTANTIATE_TEST_SUITE_P(EveryWay, AnswerSpoiler, testing::ValuesIn(answerSpoils()),
                         [](const testing::TestParamInfo<Spoil>& shown) { return std::string(shown.param.name); });

}  // namespace
}  // namespace mirufo::test
