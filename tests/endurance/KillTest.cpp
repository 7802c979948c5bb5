// The game killed with SIGKILL at random moments of a resource update and of a settings flush, and started again
// on the same data folder: the files end whole and current, the settings are always one whole store, and the
// account is never lost. The moments come from a seed that replays (MIRUFO_SEED); MIRUFO_SOAK kills more often.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>

#include <picojson.h>

#include "engine/storage/Json.h"
#include "tests/endurance/Endurance.h"
#include "tests/endurance/Rig.h"
#include "tests/support/TemporaryFolder.h"

namespace mirufo::test {
namespace {

namespace fs = std::filesystem;
using std::chrono::microseconds;
using std::chrono::milliseconds;

constexpr int kKills = 4;

std::string fileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

picojson::object fileObject(const fs::path& path) {
    const auto parsed = engine::parseJson(fileText(path));
    return parsed && parsed->is<picojson::object>() ? parsed->get<picojson::object>() : picojson::object{};
}

std::string text(const picojson::object& object, const std::string& key) {
    const auto found = object.find(key);
    return found != object.end() && found->second.is<std::string>() ? found->second.get<std::string>() : "";
}

/// The files of a resource list, by name, and its version.
struct ResourceList {
    double version = -1;
    std::vector<std::string> names;
};

ResourceList resourceList(const fs::path& path) {
    ResourceList list;
    const picojson::object object = fileObject(path);
    if (const auto version = object.find("version"); version != object.end() && version->second.is<double>()) {
        list.version = version->second.get<double>();
    }
    if (const auto files = object.find("list"); files != object.end() && files->second.is<picojson::array>()) {
        for (const auto& entry : files->second.get<picojson::array>()) {
            if (entry.is<picojson::object>()) list.names.push_back(text(entry.get<picojson::object>(), "n"));
        }
    }
    return list;
}

class Kill : public testing::Test {
protected:
    void SetUp() override {
        seed = runSeed(51);
        random.seed(seed);
    }

    /// A moment from `from` to `to` after now, from the test's own seeded source.
    microseconds moment(milliseconds from, milliseconds to) {
        std::uniform_int_distribution<long> pick(microseconds(from).count(), microseconds(to).count());
        return microseconds(pick(random));
    }
    int kills() const { return static_cast<int>(kKills * soakFactor()); }

    /// A first launch that registers and reaches the board; the login key it keeps.
    std::string registered() {
        Rig rig(data, seed);
        EXPECT_TRUE(rig.ready());
        EXPECT_EQ(rig.send("board きえる"), "ok");
        EXPECT_EQ(rig.finish(), 0);
        return text(fileObject(data / "settings.json"), "loginkey");
    }
    /// A launch after the kills: it plays to the board and ends by itself.
    void launchesToTheBoard(const std::vector<std::string>& more = {}) {
        Rig rig(data, seed, more);
        ASSERT_TRUE(rig.ready());
        ASSERT_EQ(rig.send("board きえる"), "ok");
        EXPECT_EQ(rig.finish(), 0);
    }

    std::uint64_t seed = 0;
    std::mt19937_64 random;
    TemporaryFolder folder;
    fs::path data = folder / "data";
    fs::path package = fs::path(MIRUFO_ASSET_DIR) / "hd";
};

TEST_F(Kill, TheFirstCopyOfTheResourcesKilledAtRandomMomentsEndsWithEveryFileWhole) {
    SCOPED_TRACE("replay with MIRUFO_SEED=" + std::to_string(seed));
    for (int kill = 0; kill < kills(); ++kill) {
        Rig rig(data, seed);
        ASSERT_TRUE(rig.ready());
        rig.post("wait 30");
        rig.kill(moment(milliseconds(0), milliseconds(900)));
    }
    launchesToTheBoard();

    const ResourceList list = resourceList(data / "resources/res.json");
    EXPECT_EQ(list.version, resourceList(package / "res.json").version);
    ASSERT_FALSE(list.names.empty());
    for (const std::string& name : list.names) {
        EXPECT_EQ(fileText(data / "resources" / name), fileText(package / name)) << name;
    }
}

TEST_F(Kill, AResourceUpdateKilledAtRandomMomentsEndsWithEveryFileNew) {
    SCOPED_TRACE("replay with MIRUFO_SEED=" + std::to_string(seed));
    const std::string key = registered();
    ASSERT_FALSE(key.empty());
    for (int kill = 0; kill < kills(); ++kill) {
        Rig rig(data, seed, {"update"});
        ASSERT_TRUE(rig.ready());
        rig.post("wait 60");
        rig.kill(moment(milliseconds(0), milliseconds(4000)));
    }
    launchesToTheBoard({"update"});

    // Every renewed picture is the server's, none is left at the package's version under the new list, and every
    // other file is the package's.
    const ResourceList list = resourceList(data / "resources/res.json");
    EXPECT_EQ(list.version, resourceList(package / "res.json").version + 1);
    ASSERT_FALSE(list.names.empty());
    for (std::size_t i = 0; i < list.names.size(); ++i) {
        const std::string& name = list.names[i];
        std::string served = fileText(package / name);
        if (i % 4 == 0 && name.ends_with(".png")) served += "#update";
        EXPECT_EQ(fileText(data / "resources" / name), served) << name;
    }
    EXPECT_EQ(text(fileObject(data / "settings.json"), "loginkey"), key);
}

/// What a kill in the middle of `flushes` must leave: one whole store, the account's key in it, and the two
/// values written together still agreeing.
void expectWholeStore(const fs::path& settings, const std::string& key) {
    const picojson::object store = fileObject(settings);
    ASSERT_FALSE(store.empty()) << fileText(settings);
    EXPECT_EQ(text(store, "loginkey"), key);
    const auto count = store.find("endurance_count");
    if (count == store.end()) return;
    ASSERT_TRUE(count->second.is<double>());
    const int flushed = static_cast<int>(count->second.get<double>());
    std::string expected;
    for (int copy = 0; copy < flushed % 200 + 1; ++copy) expected += std::to_string(flushed) + " ";
    EXPECT_EQ(text(store, "endurance_text"), expected);
}

TEST_F(Kill, SettingsKilledWhileTheyAreFlushedAreAlwaysOneWholeStore) {
    SCOPED_TRACE("replay with MIRUFO_SEED=" + std::to_string(seed));
    const std::string key = registered();
    ASSERT_FALSE(key.empty());
    for (int kill = 0; kill < 3 * kills(); ++kill) {
        Rig rig(data, seed);
        ASSERT_TRUE(rig.ready());
        rig.post("flushes 100000");
        rig.kill(moment(milliseconds(1), milliseconds(300)));
        expectWholeStore(data / "settings.json", key);
    }
    // The game never found a store it had to set aside.
    for (const auto& entry : fs::directory_iterator(data)) {
        EXPECT_EQ(entry.path().filename().string().find("settings.json.broken"), std::string::npos) << entry.path();
    }
    launchesToTheBoard();
    EXPECT_EQ(text(fileObject(data / "settings.json"), "loginkey"), key);
}

TEST_F(Kill, TheMusicSwitchKilledAtRandomMomentsKeepsTheAccountAndTheSwitch) {
    SCOPED_TRACE("replay with MIRUFO_SEED=" + std::to_string(seed));
    const std::string key = registered();
    ASSERT_FALSE(key.empty());
    for (int kill = 0; kill < kills(); ++kill) {
        Rig rig(data, seed);
        ASSERT_TRUE(rig.ready());
        rig.post("music 200");
        rig.kill(moment(milliseconds(300), milliseconds(1500)));
        const picojson::object store = fileObject(data / "settings.json");
        EXPECT_EQ(text(store, "loginkey"), key);
        const auto music = store.find("VQBgmOnOff");
        EXPECT_TRUE(music != store.end() && music->second.is<bool>()) << fileText(data / "settings.json");
    }
    launchesToTheBoard();
    EXPECT_EQ(text(fileObject(data / "settings.json"), "loginkey"), key);
}

}  // namespace
}  // namespace mirufo::test
