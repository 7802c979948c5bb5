/*
 * Checks how names are resolved to files, how files are replaced as a whole, and how JSON from
 * outside is parsed. The fixture fills an asset folder and a writable folder with files of the
 * same and of different names, then sets the shared file object to search hd below the assets.
 * Tests may change the search paths freely, because they are set again before each fixture test.
 * The atomic write and JSON tests need no fixture.
 */
#include "engine/storage/Files.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Json.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using mirufo::test::TemporaryFolder;

// Creates the parent folders first, since opening a stream does not. The stream is a temporary
// that closes at the end of the statement, so the file is complete on return.
void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        files.setAssetRoot(assets.path());
        files.setSearchPaths({"hd"});
        // Each file holds its own relative name, so reading it tells which of several candidates
        // was found.
        for (const char* name : {"hd/both.png", "both.png", "hd/hd-only.png", "root-only.ttf", "hd/fonts/f.ttf"}) {
            writeText(assets / name, name);
        }
        writeText(writable / "both.png", "writable");
        writeText(writable / "new.plist", "writable");
        // A folder with the name of an image, which must never be taken for a file.
        fs::create_directories(assets / "hd" / "folder.png");
    }

    Files& files = *Files::getInstance();
    TemporaryFolder assets;
    TemporaryFolder writable;
};

TEST_F(FilesTest, TheSearchPathsComeFirstAndTheAssetFolderLast) {
    struct Case {
        std::vector<std::string> paths;
        const char* name;
        // Empty where the name must not be found.
        fs::path expected;
    };
    // A relative entry such as hd is taken below the asset folder, an absolute one as it stands.
    // The first hit wins: both.png comes from hd in {hd, writable}. With the writable folder
    // alone, hd-only.png is not found, but root-only.ttf still is, because the asset folder itself
    // is searched last without being listed.
    const Case cases[] = {
        {{"hd"}, "both.png", assets / "hd/both.png"},
        {{"hd"}, "root-only.ttf", assets / "root-only.ttf"},
        {{"hd"}, "fonts/f.ttf", assets / "hd/fonts/f.ttf"},
        {{"hd"}, "new.plist", ""},
        {{"hd"}, "missing.png", ""},
        {{"hd"}, "folder.png", ""},
        {{"hd"}, "", ""},
        {{}, "both.png", assets / "both.png"},
        // After the resource update the writable folder is the only entry.
        {{writable.path()}, "both.png", writable / "both.png"},
        {{writable.path()}, "new.plist", writable / "new.plist"},
        {{writable.path()}, "hd-only.png", ""},
        {{writable.path()}, "root-only.ttf", assets / "root-only.ttf"},
        {{writable.path(), "hd"}, "hd-only.png", assets / "hd/hd-only.png"},
        {{"hd", writable.path()}, "both.png", assets / "hd/both.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " in " << testing::PrintToString(c.paths));
        files.setSearchPaths(c.paths);
        EXPECT_EQ(files.fullPath(c.name), c.expected.string());
        EXPECT_EQ(files.exists(c.name), !c.expected.empty());
    }
}

TEST_F(FilesTest, AnAbsoluteNameStandsForItself) {
    EXPECT_EQ(files.fullPath((writable / "new.plist").string()), (writable / "new.plist").string());
    EXPECT_EQ(files.fullPath((writable / "res.json").string()), "");
    EXPECT_TRUE(files.exists((assets / "root-only.ttf").string()));
}

TEST_F(FilesTest, ReadsWholeFilesAndTellsAbsentFromEmpty) {
    // The length is given because the text starts with a zero byte. The line break bytes would
    // show any translation on reading.
    std::string binary("\0\xff\r\n", 4);
    writeText(assets / "hd/blob.bin", binary);
    writeText(assets / "hd/empty.json", "");
    EXPECT_EQ(files.readBytes("blob.bin"), binary);
    EXPECT_EQ(files.readBytes("empty.json"), "");
    EXPECT_EQ(files.readBytes("both.png"), "hd/both.png");
    EXPECT_EQ(files.readBytes("missing.json"), std::nullopt);
    EXPECT_EQ(files.readBytes("folder.png"), std::nullopt);
}

TEST(AtomicFile, ReplacesWholeOrLeavesTheOldFile) {
    TemporaryFolder folder;
    const fs::path path = folder / "res.json";
    writeText(path, "old");
    // A hard link keeps pointing at the old contents when the path is replaced by a rename.
    // Writing in place would change what the link shows as well.
    fs::create_hard_link(path, folder / "link");
    ASSERT_TRUE(writeFileAtomically(path, "new"));
    EXPECT_EQ(Files::getInstance()->readBytes(path), "new");
    EXPECT_EQ(Files::getInstance()->readBytes(folder / "link"), "old");
    EXPECT_FALSE(fs::exists(folder / "res.json.tmp"));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0644));

    // A link left in the temporary file's place does not lead the write elsewhere.
    writeText(folder / "victim", "safe");
    fs::create_symlink(folder / "victim", folder / "res.json.tmp");
    ASSERT_TRUE(writeFileAtomically(path, "newer"));
    EXPECT_EQ(Files::getInstance()->readBytes(folder / "victim"), "safe");
    EXPECT_EQ(Files::getInstance()->readBytes(path), "newer");

    // The parent folder is not created, and the failure is returned.
    EXPECT_FALSE(writeFileAtomically((folder / "no-such-folder" / "res.json").string(), "x"));
}

TEST(Json, ReadsOutsideTextWithoutThrowing) {
    struct Case {
        std::string text;
        bool parses;
    };
    // Space around a value is allowed, but anything else after it is refused, even a lone comma.
    // Nesting is limited: 30 levels pass and 1000 do not, so hostile depth cannot exhaust the
    // stack.
    const Case cases[] = {
        {R"({"status": "OK", "list": [{"n": "a.png", "v": 2}]})", true},
        {" \n[1, 2.5, -3e2, true, null]\r\n", true},
        {"1e999", true},
        {"", false},
        {"{", false},
        {"{\"a\": 1} {\"b\": 2}", false},
        {"{\"a\": 1}, ", false},
        {"0x10", false},
        {"NaN", false},
        {std::string(1000, '[') + std::string(1000, ']'), false},
        {std::string(1000, '{'), false},
        {std::string(30, '[') + std::string(30, ']'), true},
    };
    for (const Case& c : cases) {
        // Cut short, as some of the texts are 2000 characters long.
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(parseJson(c.text).has_value(), c.parses);
    }
}

// 1e999 becomes the largest finite double instead of infinity, which JSON has no way to write, and
// 1e-999 becomes zero.
TEST(Json, NumbersBeyondADoubleSaturate) {
    const auto value = parseJson(R"({"up": 1e999, "down": -1e999, "small": 1e-999})");
    ASSERT_TRUE(value && value->is<picojson::object>());
    const picojson::object& object = value->get<picojson::object>();
    EXPECT_EQ(object.at("up").get<double>(), std::numeric_limits<double>::max());
    EXPECT_EQ(object.at("down").get<double>(), -std::numeric_limits<double>::max());
    EXPECT_EQ(object.at("small").get<double>(), 0.0);
    // The text comes back out in a form that reads again.
    EXPECT_TRUE(parseJson(value->serialize()).has_value());
}

}  // namespace
}  // namespace engine
