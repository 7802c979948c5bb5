// What lets a player into an account: where it comes from, how the state file keeps it, and the folder it lies in.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "server/core/Digest.h"
#include "server/core/Secrets.h"
#include "tests/server/ServerFixture.h"

namespace mirufo::server::test {
namespace {

std::string takeoverHash(Core& core, const std::string& icode) {
    std::string stored;
    core.inspect([&](World& world) { stored = world.state().accountByInviteCode(icode)->takeoverDigest; });
    return stored;
}

TEST_F(ServerTest, TakeOverCodesAreKeptAsSaltedSlowHashes) {
    const auto key = registerAndStart();
    const auto icode = post("/getStatus.api", {}, key)["avatar"]["icode"].text();
    const auto tcode = post("/onAvatarTakeoverReady.api", {}, key)["tcode"].text();
    ASSERT_EQ(tcode.size(), 8u);

    const auto stored = takeoverHash(core(), icode);
    EXPECT_TRUE(stored.starts_with("$argon2id$")) << stored;
    const auto bytes = stateBytes();
    EXPECT_EQ(bytes.find(tcode), std::string::npos);
    EXPECT_EQ(bytes.find(digest(tcode)), std::string::npos);
    EXPECT_EQ(bytes.find(key), std::string::npos);

    // Salted: the same code never hashes alike twice, and each hash knows only its own code.
    const auto again = secrets::hashCode(tcode);
    EXPECT_NE(again, stored);
    EXPECT_TRUE(secrets::codeMatches(again, tcode));
    EXPECT_FALSE(secrets::codeMatches(again, tcode + "2"));
    for (const std::string& broken :
         {std::string(), std::string("$argon2id$"), stored.substr(0, stored.size() - 4), std::string(200, '$')}) {
        EXPECT_FALSE(secrets::codeMatches(broken, tcode)) << broken;
    }

    // A state written before kept a plain digest: that code no longer matches, and a new one is asked for.
    core().inspect([&](World& world) {
        world.state().accountByInviteCode(icode)->takeoverDigest = digest(tcode);
        world.changed();
    });
    start();
    EXPECT_EQ(post("/chkAvatarTakeover.api", {{"icode", icode}, {"tcode", tcode}})["status"].text(), "NG");
    EXPECT_EQ(post("/onAvatarTakeover.api", {{"icode", icode}, {"tcode", tcode}})["status"].text(), "NG");
    const auto fresh = post("/onAvatarTakeoverReady.api", {}, key)["tcode"].text();
    EXPECT_EQ(post("/onAvatarTakeover.api", {{"icode", icode}, {"tcode", fresh}})["status"].text(), "OK");
}

TEST_F(ServerTest, TheSeedRepeatsEveryRollButNoSecret) {
    mirufo::test::TemporaryFolder other;
    SetClock clock{kStart};
    Core twin(Config{.dataDir = other / "data", .content = MIRUFO_CONTENT_DIR}, clock, 7);
    const auto ask = [](Core& core, const std::string& path, const form::Fields& fields, const std::string& key) {
        return json::parse(core.handle(Request::api(path, fields, key)).body).value_or(json::Value());
    };

    const form::Fields registration{{"nickname", "みるく"}, {"sex", "m"}};
    const auto key = ask(core(), "/regist.api", registration, "")["key"].text();
    const auto twinKey = ask(twin, "/regist.api", registration, "")["key"].text();
    ASSERT_EQ(key.size(), 32u);
    EXPECT_NE(key, twinKey);
    // The invite code is no secret: it is drawn from the seed, and comes out the same.
    EXPECT_EQ(ask(core(), "/getStatus.api", {}, key)["avatar"]["icode"],
              ask(twin, "/getStatus.api", {}, twinKey)["avatar"]["icode"]);
    EXPECT_NE(ask(core(), "/onAvatarTakeoverReady.api", {}, key)["tcode"],
              ask(twin, "/onAvatarTakeoverReady.api", {}, twinKey)["tcode"]);
}

TEST_F(ServerTest, TheDataFolderIsTheOwnersAloneWhateverTheUmask) {
    const auto before = ::umask(0);
    const auto folder = m_folder / "home" / "share" / "data";
    Core owned(Config{.dataDir = folder, .content = MIRUFO_CONTENT_DIR}, m_clock, 7);
    ::umask(before);
    for (const auto& made : {m_folder / "home", m_folder / "home" / "share", folder}) {
        struct stat info {};
        ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    struct stat file {};
    ASSERT_EQ(::stat((folder / "server.json").c_str(), &file), 0);
    EXPECT_EQ(file.st_mode & 0777, 0600u);

    // A folder that is there already keeps its mode; a file where the folder should be stops the start.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all | std::filesystem::perms::group_read);
    { Core reopened(Config{.dataDir = folder, .content = MIRUFO_CONTENT_DIR}, m_clock, 7); }
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::group_read,
              std::filesystem::perms::group_read);
    std::ofstream(m_folder / "plain") << "x";
    EXPECT_THROW(Core(Config{.dataDir = m_folder / "plain", .content = MIRUFO_CONTENT_DIR}, m_clock, 7),
                 std::system_error);
}

}  // namespace
}  // namespace mirufo::server::test
