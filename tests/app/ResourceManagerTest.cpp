/*
 * Runs the one shared resource manager against a temporary package folder, a temporary writable
 * folder and an in-memory server, then checks the delegate's steps, the requests sent and the
 * files left behind. A test lays out both sides with `package` and `serve`; `run` calls `verify`
 * and steps the director until `Steps` has noted an ending. The manager and the engine's services
 * outlive a test, so `SetUp` points them at this test's folders, delegate and answers first. File
 * contents name the side they came from, which tells a copied file from a downloaded one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "app/resources/VQResourceManager.h"
#include "engine/net/InMemoryHttp.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "tests/support/TemporaryFolder.h"

namespace mirufo::test {
namespace {

namespace fs = std::filesystem;
using engine::HttpAnswer;
using engine::HttpCall;

constexpr const char* kServer = "http://resources.test/";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

/// A list in the format of "res.json".
std::string list(int version, const std::vector<std::pair<std::string, int>>& files) {
    // Names go in without any JSON escaping, which lets a test hand in an escape sequence of its
    // own. One file a.png at 1 in version 2 gives {"version": 2, "list": [{"n": "a.png", "v":
    // 1}]}.
    std::string text = "{\"version\": " + std::to_string(version) + ", \"list\": [";
    for (std::size_t i = 0; i < files.size(); ++i) {
        text += (i ? ", " : "") + std::string("{\"n\": \"") + files[i].first +
                "\", \"v\": " + std::to_string(files[i].second) + "}";
    }
    return text + "]}";
}

/// Writes down each step of a run, with the counts it was told at that moment.
struct Steps : engine::Object, VQResourceManagerDelegate {
    // Both vectors grow together, so `counts[i]` belongs to `seen[i]`. The text is copies
    // done/copies wanted, then loads done/loads wanted: "0/3 0/0" is three files to copy and none
    // to download.
    void note(const std::string& step, VQResourceManager* manager) {
        seen.push_back(step);
        counts.push_back(std::to_string(manager->getCopyNumCurrent()) + "/" + std::to_string(manager->getCopyNum()) +
                         " " + std::to_string(manager->getLoadNumCurrent()) + "/" +
                         std::to_string(manager->getLoadNum()));
    }
    void resourceManagerWillStartCopy(VQResourceManager* m) override { note("willStartCopy", m); }
    void resourceManagerDidCopy(VQResourceManager* m) override { note("didCopy", m); }
    void resourceManagerDidEndCopy(VQResourceManager* m) override { note("didEndCopy", m); }
    void resourceManagerWillStartLoad(VQResourceManager* m) override { note("willStartLoad", m); }
    void resourceManagerDidLoad(VQResourceManager* m) override { note("didLoad", m); }
    void resourceManagerDidEndLoad(VQResourceManager* m) override { note("didEndLoad", m); }
    void resourceManagerDidEndVerify(VQResourceManager* m) override { note("didEndVerify", m); }
    void resourceManagerDidEndVerifyError(VQResourceManager* m) override { note("didEndVerifyError", m); }

    bool ended() const {
        return !seen.empty() && (seen.back() == "didEndVerify" || seen.back() == "didEndVerifyError");
    }
    std::vector<std::string> seen;
    std::vector<std::string> counts;
};

/// The app package under assets/hd, the writable folder, and a resource server that serves `served`.
class ResourceManagerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Files& files = *engine::Files::getInstance();
        files.setAssetRoot((folder / "assets").string());
        files.setSearchPaths({"hd"});
        files.setWritablePath((folder / "writable").string());
        fs::create_directories(folder / "writable");
        manager.setDefinitionFactor("hd");
        manager.setResourceURL(kServer);
        manager.setDelegate(steps);
        // The answer is looked up when the call arrives, so a test may change `served` up to the
        // run. An unknown name answers 404, and the call is noted either way.
        engine::InMemoryHttp::getInstance()->route(kServer, [this](const HttpCall& call) {
            calls.push_back(call);
            const std::string name = call.url.substr(std::string(kServer).size());
            const auto file = served.find(name);
            if (file == served.end()) return HttpAnswer{404, "not found"};
            return HttpAnswer{200, file->second};
        });
    }

    void package(int version, const std::map<std::string, int>& files) {
        std::vector<std::pair<std::string, int>> entries(files.begin(), files.end());
        writeFile(folder / "assets/hd/res.json", list(version, entries));
        for (const auto& [name, fileVersion] : files) {
            writeFile(folder / "assets/hd" / name, "package " + name + " " + std::to_string(fileVersion));
        }
    }
    // Replaces the list but only adds or overwrites files: a name served earlier and left out now
    // is still answered, though no longer listed.
    void serve(int version, const std::map<std::string, int>& files) {
        std::vector<std::pair<std::string, int>> entries(files.begin(), files.end());
        served["hd/res.json"] = list(version, entries);
        for (const auto& [name, fileVersion] : files) {
            served["hd/" + name] = "server " + name + " " + std::to_string(fileVersion);
        }
    }
    /// Runs `verify` to its end, a frame at a time.
    void run() {
        // Steps of an earlier run must go first, or `ended` would hold at once and no frame would
        // be stepped.
        steps->seen.clear();
        steps->counts.clear();
        manager.verify();
        // Six hundred frames, ten seconds of game time, bound the wait, so a run that never ends
        // can't hang the test.
        for (int frame = 0; frame < 600 && !steps->ended(); ++frame) {
            engine::Director::shared().step(1.f / 60);
            engine::Director::shared().endFrame();
        }
    }
    std::string writable(const std::string& name) const { return readFile(folder / "writable" / name); }
    bool inWritable(const std::string& name) const { return fs::exists(folder / "writable" / name); }

    TemporaryFolder folder;
    VQResourceManager& manager = *VQResourceManager::getInstance();
    engine::Ref<Steps> steps = engine::make<Steps>();
    std::map<std::string, std::string> served;
    std::vector<HttpCall> calls;
};

TEST_F(ResourceManagerTest, AFreshInstallCopiesEveryFileThenTheListThenAsksTheServer) {
    package(5, {{"a.png", 5}, {"b.png", 3}, {"sheets/c.plist", 4}});
    serve(5, {{"a.png", 5}, {"b.png", 3}, {"sheets/c.plist", 4}});
    run();
    EXPECT_EQ(steps->seen, (std::vector<std::string>{"willStartCopy", "didCopy", "didCopy", "didCopy", "didEndCopy",
                                                     "didEndVerify"}));
    EXPECT_EQ(steps->counts.front(), "0/3 0/0");
    // Index 3 is the third `didCopy`, after "willStartCopy" at 0, so the count already includes
    // the file just copied.
    EXPECT_EQ(steps->counts[3], "3/3 0/0");
    EXPECT_EQ(writable("a.png"), "package a.png 5");
    // A nested name gets its folder.
    EXPECT_EQ(writable("sheets/c.plist"), "package sheets/c.plist 4");
    EXPECT_EQ(writable("res.json"), readFile(folder / "assets/hd/res.json"));
    // The server's list is kept beside ours, and nothing is left under a temporary name.
    EXPECT_TRUE(inWritable("res.json.new"));
    EXPECT_FALSE(inWritable("a.png.tmp"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].url, std::string(kServer) + "hd/res.json");
    EXPECT_EQ(calls[0].method, engine::HttpMethod::Get);
    EXPECT_EQ(calls[0].headers, std::vector<std::string>{"UserAgent: vadoro-zeva-zevevev-1.1.0"});
    EXPECT_EQ(manager.getResVerApp(), 5);
    EXPECT_EQ(manager.getResVerDoc(), 5);
}

TEST_F(ResourceManagerTest, TheCopyGoesOneFileAFrame) {
    package(2, {{"a.png", 1}, {"b.png", 1}, {"c.png", 1}, {"d.png", 1}});
    serve(2, {});
    manager.verify();
    int frames = 0;
    for (; frames < 100 && !steps->ended(); ++frames) {
        engine::Director::shared().step(1.f / 60);
        engine::Director::shared().endFrame();
    }
    // Four files at one a frame need about four frames; the range leaves some room for the list
    // and the server's answer around them.
    EXPECT_GE(frames, 3);
    EXPECT_LE(frames, 6);
}

TEST_F(ResourceManagerTest, ASecondRunWithCurrentCopiesCopiesNothingAndDownloadsOnlyWhatIsNewer) {
    package(5, {{"a.png", 5}, {"b.png", 3}});
    serve(5, {{"a.png", 5}, {"b.png", 3}});
    run();
    const std::string firstList = writable("res.json");

    // Against our list, a.png is 5 and 5 and stays, b.png goes from 3 to 9, and new.png isn't
    // listed yet: two downloads, hence "0/2" below.
    serve(9, {{"a.png", 5}, {"b.png", 9}, {"new.png", 9}});
    calls.clear();
    // The title has put the writable folder first by now, and the package must still be found.
    engine::Files::getInstance()->setSearchPaths({(folder / "writable").string()});
    run();
    EXPECT_EQ(steps->seen,
              (std::vector<std::string>{"willStartLoad", "didLoad", "didLoad", "didEndLoad", "didEndVerify"}));
    EXPECT_EQ(steps->counts.front(), "0/0 0/2");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].url, std::string(kServer) + "hd/b.png");
    EXPECT_EQ(calls[2].url, std::string(kServer) + "hd/new.png");
    EXPECT_EQ(writable("b.png"), "server b.png 9");
    EXPECT_EQ(writable("a.png"), "package a.png 5");
    // A finished load leaves the server's list under res.json, the former one under res.json.old
    // and nothing under res.json.new, and the version read is now 9.
    EXPECT_EQ(writable("res.json"), served["hd/res.json"]);
    EXPECT_EQ(writable("res.json.old"), firstList);
    EXPECT_FALSE(inWritable("res.json.new"));
    EXPECT_EQ(manager.getResVerDoc(), 9);

    // The server list is now ours: the third run fetches the list and nothing else.
    calls.clear();
    run();
    EXPECT_EQ(steps->seen, std::vector<std::string>{"didEndVerify"});
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ResourceManagerTest, AFileThatOurListDoesNotNameIsCopiedAgain) {
    package(5, {{"a.png", 5}, {"b.png", 5}});
    writeFile(folder / "writable/a.png", "stale");
    writeFile(folder / "writable/b.png", "current");
    // Our list at version 4 names b.png at the package's own version and doesn't name a.png,
    // though both files are on disk. The list decides, not the presence of a file: one copy, and
    // the "current" bytes stay.
    writeFile(folder / "writable/res.json", list(4, {{"b.png", 5}}));
    serve(5, {});
    run();
    EXPECT_EQ(steps->counts.front(), "0/1 0/0");
    EXPECT_EQ(writable("a.png"), "package a.png 5");
    EXPECT_EQ(writable("b.png"), "current");
}

TEST_F(ResourceManagerTest, AServerThatCannotGiveItsListIsNoFailure) {
    package(1, {{"a.png", 1}});
    for (const int code : {-1, 404, 500}) {
        SCOPED_TRACE(code);
        fs::remove_all(folder / "writable");
        fs::create_directories(folder / "writable");
        // A fixed answer takes the place of the fixture's handler. Only a list that can't be had
        // is forgiven; one that arrives with 200 and doesn't parse ends in the error, as the next
        // test shows.
        engine::InMemoryHttp::getInstance()->route(kServer, HttpAnswer{code, ""});
        run();
        EXPECT_EQ(steps->seen.back(), "didEndVerify");
        EXPECT_EQ(writable("a.png"), "package a.png 1");
    }
}

TEST_F(ResourceManagerTest, FailuresEndTheRunWithTheErrorAndLeaveNoHalfFile) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"no package list", [this] { fs::remove(folder / "assets/hd/res.json"); }},
        {"a package file missing", [this] { fs::remove(folder / "assets/hd/b.png"); }},
        {"a package file empty", [this] { writeFile(folder / "assets/hd/b.png", ""); }},
        {"a server list that does not parse", [this] { served["hd/res.json"] = "{\"list\": ["; }},
        {"an empty server list", [this] { served["hd/res.json"] = ""; }},
        {"a listed download that fails", [this] { served.erase("hd/new.png"); }},
        {"a listed download that is empty", [this] { served["hd/new.png"] = ""; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        fs::remove_all(folder / "assets");
        fs::remove_all(folder / "writable");
        fs::create_directories(folder / "writable");
        package(2, {{"a.png", 2}, {"b.png", 2}});
        // Asks for two downloads, a.png from 2 to 3 and new.png. a.png comes first in the list, so
        // it may already have arrived when new.png fails; only new.png is checked at the end.
        serve(3, {{"a.png", 3}, {"new.png", 3}});
        // Has to follow `package` and `serve`, which would write over the damage.
        test.arrange();
        run();
        EXPECT_EQ(steps->seen.back(), "didEndVerifyError");
        for (const auto& entry : fs::recursive_directory_iterator(folder / "writable")) {
            EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry.path();
        }
        // Our list never names a file that was not whole.
        EXPECT_FALSE(inWritable("new.png"));
    }
}

TEST_F(ResourceManagerTest, ANameThatCouldLeaveTheFolderOrHitOurOwnFilesFailsTheWholeListBeforeAnythingIsWritten) {
    const std::vector<std::string> unsafe = {
        "",         "/tmp/evil.png", "../evil.png",  "sub/../../evil.png", "sub\\\\evil.png", "a\\u0001.png",
        "res.json", "res.json.new",  "res.json.old", "a.png.tmp",          "sub//a.png",      "sub/"};
    for (const std::string& name : unsafe) {
        SCOPED_TRACE(name);
        fs::remove_all(folder / "assets");
        fs::remove_all(folder / "writable");
        fs::create_directories(folder / "writable");
        // In the package's list: nothing is copied, not even the good name before it.
        package(1, {{"a.png", 1}});
        // Calls `list` directly instead of giving the name to `package`, which would create a file
        // under it and sort it: "../evil.png" would come before "a.png". With the good name first,
        // an uncopied a.png proves that the names are checked before the first copy.
        writeFile(folder / "assets/hd/res.json", list(1, {{"a.png", 1}, {name, 1}}));
        run();
        EXPECT_EQ(steps->seen, std::vector<std::string>{"didEndVerifyError"});
        EXPECT_FALSE(inWritable("a.png"));

        // In the server's list: nothing is downloaded.
        package(1, {{"a.png", 1}});
        served["hd/res.json"] = list(2, {{"a.png", 2}, {name, 2}});
        served["hd/a.png"] = "server a.png";
        calls.clear();
        run();
        EXPECT_EQ(steps->seen.back(), "didEndVerifyError");
        EXPECT_EQ(calls.size(), 1u);
        EXPECT_EQ(writable("a.png"), "package a.png 1");
    }
    // Where the climbing names would land: "writable/../evil.png" and
    // "writable/sub/../../evil.png" both come out beside the writable folder.
    EXPECT_FALSE(fs::exists(folder / "evil.png"));
    EXPECT_FALSE(fs::exists("/tmp/evil.png"));
}

TEST_F(ResourceManagerTest, AWritableListThatDoesNotParseIsSetAsideSoThatTheRetrySucceeds) {
    package(3, {{"a.png", 3}});
    serve(3, {{"a.png", 3}});
    writeFile(folder / "writable/res.json", "{\"version\": 3, \"list\": [");
    run();
    EXPECT_EQ(steps->seen, std::vector<std::string>{"didEndVerifyError"});
    EXPECT_FALSE(inWritable("res.json"));
    // Nothing is tidied between the runs. The first has taken the broken list from its name, so
    // this one finds no list of ours and copies as on a fresh install.
    run();
    EXPECT_EQ(steps->seen.back(), "didEndVerify");
    EXPECT_EQ(writable("a.png"), "package a.png 3");
    EXPECT_EQ(writable("res.json"), readFile(folder / "assets/hd/res.json"));
}

}  // namespace
}  // namespace mirufo::test
