/*
 * Drives the server core in process and checks its state file, its start, its resources, its
 * registry and its realtime messages. Requests go in through post() or core().handle(), and
 * results are read from the answer, from the bytes on disk through stateBytes(), or from the queue
 * that takeMessages() empties. Several tests drop m_core and build another Core on the same data
 * folder, so whatever the new one knows has come from the file. Tests that need handlers of their
 * own hand start() a function that fills a Registry.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tests/server/ServerFixture.h"

namespace mirufo::server::test {
namespace {

// The folders come first because an ofstream creates a file but no folder. The stream is a
// temporary, so it is flushed and closed when the statement ends, and the bytes can be read as
// soon as this returns.
void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST_F(ServerTest, TheStateSurvivesARestartInOneOwnerOnlyFile) {
    const auto key = registerAndStart("m", "2");
    post("/registPushKey.api", {{"pushkey", "device"}}, key);
    const auto status = post("/getStatus.api", {}, key);

    start();
    // The old key still has to find its account, and the whole answer has to match the one taken
    // before the restart.
    EXPECT_EQ(post("/getStatus.api", {}, key), status);
    EXPECT_EQ(registerPlayer("つぎ").size(), 32u);
    // A player registered after the restart must not be given an icode that a loaded account
    // already has.
    EXPECT_NE(post("/getStatus.api", {}, registerPlayer("もうひとり"))["avatar"]["icode"], status["avatar"]["icode"]);

    const auto path = m_folder / "data" / "server.json";
    EXPECT_FALSE(std::filesystem::exists(m_folder / "data" / "server.json.tmp"));
    ASSERT_TRUE(json::parse(stateBytes(), {.maxBytes = 1 << 20, .maxDepth = 64}));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions: read and write
    // for the owner, nothing for group and others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Only digests of keys and codes are kept.
    post("/onAvatarTakeoverReady.api", {}, key);
    EXPECT_EQ(stateBytes().find(key), std::string::npos);
}

TEST_F(ServerTest, ASaveReplacesTheFileWhole) {
    const auto key = registerPlayer();
    const auto path = m_folder / "data" / "server.json";
    // Counted before the second link is made. After the save, server.json is a new file with this
    // same count, and the old file lives on under old.json; a write in place would leave the count
    // one higher.
    const auto before = std::filesystem::hard_link_count(path);
    std::filesystem::create_hard_link(path, m_folder / "old.json");
    const auto old = stateBytes();
    post("/registPushKey.api", {{"pushkey", "changed"}}, key);
    // A rename leaves the old file as it was; writing in place would have changed the other link too.
    std::ifstream linked(m_folder / "old.json", std::ios::binary);
    std::ostringstream bytes;
    bytes << linked.rdbuf();
    EXPECT_EQ(bytes.str(), old);
    EXPECT_NE(stateBytes(), old);
    EXPECT_EQ(std::filesystem::hard_link_count(path), before);
}

TEST_F(ServerTest, TheSaveFollowsNoLinkAndReusesNoFileAtItsTemporaryName) {
    const auto key = registerPlayer();
    const auto temporary = m_folder / "data" / "server.json.tmp";
    writeFile(m_folder / "target", "kept");
    // The first trap is a symbolic link at the temporary name: opening it for writing would
    // overwrite the target it points to.
    std::filesystem::create_symlink(m_folder / "target", temporary);
    post("/registPushKey.api", {{"pushkey", "first"}}, key);
    writeFile(m_folder / "left", "kept too");
    // The second trap shares its data with "left", so even truncating it would destroy that file.
    // Making the link also needs the name to be free again, since create_hard_link throws when the
    // path exists.
    std::filesystem::create_hard_link(m_folder / "left", temporary);
    post("/registPushKey.api", {{"pushkey", "second"}}, key);
    // A file, a link or a folder planted there is replaced, never written through; a folder cannot be, and the
    // change waits in memory for a save that can.
    for (const auto& [name, bytes] : {std::pair{"target", "kept"}, std::pair{"left", "kept too"}}) {
        std::ifstream in(m_folder / name, std::ios::binary);
        std::string kept;
        std::getline(in, kept);
        EXPECT_EQ(kept, bytes) << name;
    }
    // symlink_status looks at the link itself; a plain exists() would follow it and miss a link
    // whose target is gone.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
    EXPECT_NE(stateBytes().find("second"), std::string::npos);
    std::filesystem::create_directory(temporary);
    post("/registPushKey.api", {{"pushkey", "third"}}, key);
    // With a folder in the way the save cannot happen, and the file still holds the state before
    // "third".
    EXPECT_EQ(stateBytes().find("third"), std::string::npos);
    std::filesystem::remove(temporary);
    // Once the folder is gone, the next request writes the waiting change, though it only asks for
    // the status.
    post("/getStatus.api", {}, key);
    EXPECT_NE(stateBytes().find("third"), std::string::npos);
}

TEST_F(ServerTest, AChangeThatWouldOutgrowTheStateFileIsRefusedAndUndone) {
    constexpr std::size_t kLimit = 64 * 1024;
    // The old core is destroyed before the new one is built; assigning alone would have two of
    // them on the same data folder for a moment.
    m_core.reset();
    m_core = std::make_unique<Core>(
        Config{.dataDir = m_folder / "data", .content = MIRUFO_CONTENT_DIR, .stateLimit = kLimit}, m_clock, 7);
    std::vector<std::string> keys;
    std::string saved;
    Answer answer;
    // The bound ends the loop should the limit never bite. The file is copied before each attempt,
    // so when a registration is refused, saved holds the state after the last accepted one.
    while (keys.size() < 1000) {
        saved = stateBytes();
        answer = core().handle(Request::api("/regist.api", {{"nickname", "みるく"}, {"sex", "m"}}));
        if (answer.status != 200) break;
        keys.push_back(json::parse(answer.body).value()["key"].text());
    }
    EXPECT_EQ(answer.status, 507);
    EXPECT_GT(keys.size(), 10u);
    EXPECT_LE(saved.size(), kLimit);
    // Compared inside EXPECT_TRUE so that a failure does not print two files of up to 64 KiB.
    EXPECT_TRUE(stateBytes() == saved) << "the file changed";
    // What is in memory is what was saved: every player the file names plays on, and nobody else is there.
    core().inspect([&](World& world) { EXPECT_EQ(world.state().accounts.size(), keys.size()); });
    EXPECT_EQ(post("/getStatus.api", {}, keys.back())["status"].text(), "OK");
    // A full state still takes a change that does not make it grow: the new nickname has two
    // characters of three UTF-8 bytes, the old one three, so 6 bytes replace 9.
    EXPECT_EQ(post("/onOtherRename.api", {{"nickname", "ふぉ"}}, keys.back())["status"].text(), "OK");
    m_core.reset();
    m_core = std::make_unique<Core>(
        Config{.dataDir = m_folder / "data", .content = MIRUFO_CONTENT_DIR, .stateLimit = kLimit}, m_clock, 7);
    EXPECT_EQ(post("/getStatus.api", {}, keys.front())["status"].text(), "OK");
    EXPECT_EQ(post("/getStatus.api", {}, keys.back())["avatar"]["nickname"].text(), "ふぉ");
}

TEST_F(ServerTest, AStateFileThatCannotBeReadStopsTheStartAndStaysAsItIs) {
    const auto path = m_folder / "data" / "server.json";
    // In turn: JSON cut short, a list where an object belongs, another version number, and a
    // readable state pushed past the limit by trailing spaces, 30 + 65536 bytes against 65536.
    const std::string files[] = {
        "{\"version\": 1, \"accounts\": [",
        "[]",
        "{\"version\": 2, \"accounts\": []}",
        "{\"version\": 1, \"accounts\": []}" + std::string(64 * 1024, ' '),
    };
    for (const auto& bytes : files) {
        m_core.reset();
        writeFile(path, bytes);
        try {
            Core core(Config{.dataDir = m_folder / "data", .content = MIRUFO_CONTENT_DIR, .stateLimit = 64 * 1024},
                      m_clock, 7);
            ADD_FAILURE() << "started on " << bytes.substr(0, 40);
        } catch (const std::runtime_error& error) {
            const std::string said = error.what();
            // The error has to name the file at fault, and the next check keeps it to a single
            // line.
            EXPECT_NE(said.find(path.string()), std::string::npos) << said;
            EXPECT_EQ(said.find('\n'), std::string::npos) << said;
        }
        EXPECT_EQ(stateBytes(), bytes);
        // One entry means that the refused start left neither a temporary file nor a copy beside
        // server.json.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder / "data"), {}), 1);
    }
    // The file of the limit itself is read.
    writeFile(path, "{\"version\": 1}" + std::string(64 * 1024 - 14, ' '));
    // The text has 14 characters and is padded with 65536 - 14 spaces, so the file is exactly
    // 65536 bytes: the limit is inclusive. Missing accounts are accepted too.
    EXPECT_NO_THROW(
        Core(Config{.dataDir = m_folder / "data", .content = MIRUFO_CONTENT_DIR, .stateLimit = 64 * 1024}, m_clock, 7));
}

TEST_F(ServerTest, ABrokenCatalogueStopsTheStart) {
    m_core.reset();
    const auto content = m_folder / "content";
    writeFile(content / "items.json", R"({"items": [{"id": 1}, {"id": 1}]})");
    // Each call builds a Core that is gone when the lambda returns, so the catalogue is read
    // afresh after every rewrite of items.json.
    const auto make = [&] { Core core(Config{.dataDir = m_folder / "data", .content = content}, m_clock, 1); };
    EXPECT_THROW(make(), std::runtime_error);
    writeFile(content / "items.json", R"({"items": [{"name": "no id"}]})");
    EXPECT_THROW(make(), std::runtime_error);
    writeFile(content / "items.json", R"({"items": [{"id": 1}, {"id": 2}]})");
    // The same item list with distinct ids starts, which shows that the repeated and the missing
    // id caused the two refusals.
    EXPECT_NO_THROW(make());
}

TEST_F(ServerTest, ResourcesAreTheListAndWhatItNames) {
    writeFile(m_folder / "hd" / "res.json",
              R"({"version": 3, "list": [{"n": "a.png", "v": 1}, {"n": "maps/b.tmx", "v": 2}]})");
    writeFile(m_folder / "hd" / "a.png", "PNG");
    writeFile(m_folder / "hd" / "maps" / "b.tmx", "<map/>");
    // This file lies in the served folder but not in the list, so only the list can be the reason
    // for its 404.
    writeFile(m_folder / "hd" / "secret.txt", "not listed");
    writeFile(m_folder / "outside.png", "outside");

    const auto list = core().handle(Request::get("/hd/res.json"));
    EXPECT_EQ(list.status, 200);
    EXPECT_EQ(json::parse(list.body).value()["version"].integer(), 3);
    const auto picture = core().handle(Request::get("/hd/a.png"));
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.body, "PNG");
    EXPECT_EQ(picture.contentType, "image/png");
    EXPECT_EQ(list.contentType, "application/json");
    EXPECT_EQ(core().handle(Request::get("/hd/maps/b.tmx")).body, "<map/>");
    // Besides the unlisted file these try a step up, plain and percent-encoded, a doubled slash,
    // folders, paths outside /hd/ and an encoded NUL after a listed name. They get a plain 404
    // alike.
    for (const char* path : {"/hd/secret.txt", "/hd/../outside.png", "/hd/%2e%2e/outside.png", "/hd//a.png", "/hd/maps",
                             "/hd/", "/res.json", "/data/server.json", "/hd/a.png%00"}) {
        EXPECT_EQ(core().handle(Request::get(path)).status, 404) << path;
    }
}

TEST_F(ServerTest, FeaturesExtendOtherAnswersAndCannotTakeAPathTwice) {
    start([](Registry& registry) {
        registry.extend("/getStatus.api",
                        [](Call& call, json::Object& answer) { answer.set("extra", call.account().avatar.coin); });
        registry.onAccount([](World& world, Account& account) {
            account.avatar.exp += 1;
            world.changed();
        });
    });
    const auto key = registerPlayer();
    const auto status = post("/getStatus.api", {}, key);
    EXPECT_EQ(status["extra"].integer(), status["avatar"]["coin"].integer());
    EXPECT_EQ(status["avatar"]["exp"].integer(), 1);
    // An unknown key has no account for the extension to read, so its field must be absent from
    // the answer.
    EXPECT_FALSE(post("/getStatus.api", {}, "wrong").object().find("extra"));

    // A bare Registry is enough here: a second handler for a taken path or message type throws at
    // once instead of replacing the first.
    Registry registry;
    registry.api("/a.api", Access::open, [](Call&) { return Reply::ok(); });
    EXPECT_THROW(registry.api("/a.api", Access::open, [](Call&) { return Reply::ok(); }), std::logic_error);
    registry.socket("ping", [](SocketCall&) {});
    EXPECT_THROW(registry.socket("ping", [](SocketCall&) {}), std::logic_error);
}

TEST_F(ServerTest, TheRealtimeFrameRoutesMessagesByType) {
    start([](Registry& registry) {
        registry.socket("join", [](SocketCall& call) {
            // Setting lifeId binds the connection to a life. sendToAll reaches bound connections
            // only and leaves out the one given as its second argument.
            call.world.connection(call.connection)->lifeId = call.message["lid"].integer32();
            call.world.sendToAll(json::Object{{"type", "joined"}, {"lid", call.message["lid"]}}, call.connection);
        });
        registry.socket("bye", [](SocketCall& call) { call.world.close(call.connection); });
        registry.onClose([](World& world, ConnectionId id) {
            world.sendToAll(json::Object{{"type", "left"}, {"id", static_cast<std::int64_t>(id)}}, id);
        });
        registry.onTick([](World& world) {
            if (auto* connection = world.connectionOfLife(11))
                world.send(connection->id, json::Object{{"type", "tick"}});
        });
    });
    const auto first = core().connect("");
    const auto second = core().connect("");
    EXPECT_NE(first, second);
    auto messages = core().takeMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].to, first);
    // LOVE time's realtime server speaks first.
    EXPECT_EQ(messages[0].text, R"({"type":"checknum","status":1})");

    core().receive(first, R"({"type":"join","lid":11})");
    core().receive(second, R"({"type":"join","lid":12})");
    messages = core().takeMessages();
    ASSERT_EQ(messages.size(), 1u);  // the first had nobody bound to tell
    EXPECT_EQ(messages[0].to, first);
    EXPECT_EQ(messages[0].text, R"({"type":"joined","lid":12})");

    // Broken JSON, a list, an unknown type, a missing type and empty text are dropped without an
    // answer, and the connection stays usable.
    for (const char* ignored : {"not json", "[1]", R"({"type":"nosuch"})", R"({"lid":1})", ""}) {
        core().receive(first, ignored);
    }
    core().receive(999, R"({"type":"join","lid":5})");
    EXPECT_TRUE(core().takeMessages().empty());

    core().tick();
    messages = core().takeMessages();
    // Only the first connection is bound to life 11, so a tick yields one message although two are
    // connected.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, R"({"type":"tick"})");

    core().receive(second, R"({"type":"bye"})");
    messages = core().takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].close);
    // Closing from the server only queues a message with close set. The onClose hook is heard from
    // when the disconnect is reported, and the player who stayed then learns of it.
    core().disconnect(second);
    messages = core().takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].to, first);
    EXPECT_EQ(json::parse(messages[0].text).value()["type"].text(), "left");
    core().inspect([&](World& world) {
        // A message to a connection that has gone is dropped, not queued.
        world.send(second, json::Object{{"type", "late"}});
        EXPECT_EQ(world.connections().size(), 1u);
    });
    EXPECT_TRUE(core().takeMessages().empty());
}

}  // namespace
}  // namespace mirufo::server::test
