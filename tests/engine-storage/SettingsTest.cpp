/*
 * Covers the settings store: typed reads with fallbacks, saving and loading, file permissions, and
 * recovery from damaged files. Values are set in memory and reach the disk with a flush, so the
 * tests flush and open the file again to see what was really saved. The store is one shared
 * instance, and opening a path replaces what it held. Each fixture test works in a temporary
 * folder of its own, and one test goes through the data folder setup that places the settings
 * file.
 */
#include "engine/storage/Settings.h"

#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using mirufo::test::TemporaryFolder;

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened gives an empty text and not an error.
std::string readText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

unsigned modeOf(const fs::path& path) {
    // Zeroed first, so a failed call gives mode 0. The check is not a fatal one because those
    // cannot be used in a function that returns a value.
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // Drops the file type and keeps the permission bits with the special ones, so an exact
    // comparison sees those too.
    return info.st_mode & 07777;
}

// Only the prefix is compared, as the rest of the name varies. The order of the result is that of
// the folder listing, which is unspecified.
std::vector<fs::path> brokenCopies(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("settings.json.broken-")) found.push_back(entry.path());
    }
    return found;
}

class SettingsTest : public testing::Test {
protected:
    Settings& settings = *Settings::getInstance();
    // Must be declared before the path below, which is built from it.
    TemporaryFolder folder;
    fs::path file = folder / "settings.json";
};

TEST_F(SettingsTest, AnAbsentKeyIsNotFalse) {
    settings.open(file);
    EXPECT_FALSE(settings.has("tutorial_gacha"));
    // The fallback answers only for an absent key. Once false is stored, the same call gives
    // false.
    EXPECT_TRUE(settings.getBool("tutorial_gacha", true));

    settings.setBool("tutorial_gacha", false);
    EXPECT_TRUE(settings.has("tutorial_gacha"));
    EXPECT_FALSE(settings.getBool("tutorial_gacha", true));

    ASSERT_TRUE(settings.flush());
    settings.open(file);
    EXPECT_TRUE(settings.has("tutorial_gacha"));
    EXPECT_FALSE(settings.getBool("tutorial_gacha", true));
    EXPECT_FALSE(settings.has("manual_job"));
}

TEST_F(SettingsTest, ValuesOfEachTypeSurviveAReload) {
    settings.open(file);
    // A quote, a backslash and a line break need escaping in JSON, and the characters after them
    // take several bytes each in UTF-8.
    settings.setString("loginkey", "k\"ey\\\n鍵😀");
    settings.setInt("roulette_count", 2);
    settings.setInt("negative", INT_MIN);
    settings.setInt("large", INT_MAX);
    settings.setBool("VQBgmOnOff", false);
    settings.setString("gplay_purchase_data", "");
    ASSERT_TRUE(settings.flush());

    settings.open(file);
    EXPECT_EQ(settings.getString("loginkey"), "k\"ey\\\n鍵😀");
    EXPECT_EQ(settings.getInt("roulette_count"), 2);
    EXPECT_EQ(settings.getInt("negative"), INT_MIN);
    EXPECT_EQ(settings.getInt("large"), INT_MAX);
    EXPECT_FALSE(settings.getBool("VQBgmOnOff", true));
    EXPECT_TRUE(settings.has("gplay_purchase_data"));
    // An empty string is a stored value, so the fallback is not used.
    EXPECT_EQ(settings.getString("gplay_purchase_data", "none"), "");
}

// Types are not converted into each other, but any number can be read as an int: -3.9 is cut to
// -3, and 3000000000, above the largest int of 2147483647, gives that largest int.
TEST_F(SettingsTest, AKeyOfAnotherTypeGivesTheFallback) {
    writeText(file, R"({"flag": true, "count": 7, "key": "abc", "nothing": null, "list": [1], "fraction": -3.9,
                        "huge": 1e999, "tiny": -1e999, "big": 3000000000})");
    settings.open(file);
    EXPECT_EQ(settings.getInt("flag", -1), -1);
    EXPECT_EQ(settings.getString("count", "x"), "x");
    EXPECT_TRUE(settings.getBool("key", true));
    EXPECT_EQ(settings.getInt("nothing", 5), 5);
    EXPECT_EQ(settings.getString("list", "y"), "y");
    EXPECT_EQ(settings.getInt("fraction"), -3);
    EXPECT_EQ(settings.getInt("huge"), INT_MAX);
    EXPECT_EQ(settings.getInt("tiny"), INT_MIN);
    EXPECT_EQ(settings.getInt("big"), INT_MAX);
    // A null counts as present, although every typed read of it gives the fallback.
    EXPECT_TRUE(settings.has("nothing"));
    EXPECT_TRUE(brokenCopies(folder.path()).empty());

    // What the game does not know of is kept as it was.
    settings.setInt("count", 8);
    ASSERT_TRUE(settings.flush());
    settings.open(file);
    EXPECT_EQ(settings.getInt("count"), 8);
    // The list is still no number after the rewrite, so the fallback of 9 comes back while the key
    // itself has survived.
    EXPECT_EQ(settings.getInt("list", 9), 9);
    EXPECT_TRUE(settings.has("list"));
}

TEST_F(SettingsTest, AFlushReplacesTheFileWholeForTheOwnerAlone) {
    writeText(file, R"({"loginkey": "old"})");
    fs::permissions(file, fs::perms(0644));
    // Without a mask, a file gets just the mode its creator asks for, so a mode that is too wide
    // cannot be hidden by the environment.
    const mode_t umask = ::umask(0);
    settings.open(file);
    // Opening already takes the key away from other eyes.
    EXPECT_EQ(modeOf(file), 0600u);
    // Widened again, so that the flush must set the narrow mode by itself and cannot owe it to the
    // opening.
    fs::permissions(file, fs::perms(0644));
    // Shares the old contents under a second name, which shows later whether they were overwritten
    // or replaced.
    fs::create_hard_link(file, folder / "before");

    settings.setString("loginkey", "new");
    ASSERT_TRUE(settings.flush());
    ::umask(umask);

    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(readText(folder / "before"), R"({"loginkey": "old"})") << "the old file was written in place";
    EXPECT_NE(readText(file).find("\"new\""), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "settings.json.tmp"));
}

TEST_F(SettingsTest, AFailedFlushKeepsTheValuesForTheNextOne) {
    const fs::path inner = folder / "data";
    fs::create_directory(inner);
    settings.open(inner / "settings.json");
    settings.setString("gplay_purchase_data", "receipt");
    // With its folder gone the file cannot be written, so the flush has to fail.
    fs::remove_all(inner);
    EXPECT_FALSE(settings.flush());

    fs::create_directory(inner);
    // Nothing is set in between, so the value must still be waiting in memory from before the
    // failure.
    ASSERT_TRUE(settings.flush());
    settings.open(inner / "settings.json");
    EXPECT_EQ(settings.getString("gplay_purchase_data"), "receipt");
}

TEST_F(SettingsTest, AFileThatIsNoObjectIsSetAsideAndAFreshStoreWorks) {
    // Valid JSON is not enough: a list or a string is set aside as well, since the top level must
    // be an object.
    const std::string damaged[] = {"", "{\"loginkey\": \"abc", "[1, 2]", "\"text\"", "{} x", "\x89PNG\r\n\x1a\n"};
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        // A new folder for each case, so that exactly one set-aside copy can be expected.
        TemporaryFolder own;
        const fs::path path = own / "settings.json";
        writeText(path, bytes);
        settings.open(path);
        EXPECT_FALSE(settings.has("loginkey"));

        const std::vector<fs::path> copies = brokenCopies(own.path());
        // Fatal, because the next line reads the first element.
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(readText(copies[0]), bytes);

        settings.setString("loginkey", "fresh");
        ASSERT_TRUE(settings.flush());
        settings.open(path);
        EXPECT_EQ(settings.getString("loginkey"), "fresh");
    }
}

TEST_F(SettingsTest, AnUnreadableFileIsSetAsideUnderANameOfItsOwn) {
    // A folder in the file's place cannot be read as one, whoever runs the game.
    fs::create_directory(file);
    writeText(file / "inside", "kept");
    settings.open(file);
    settings.setBool("manual_job", true);
    // Works only if opening moved the folder out of the way, since a file cannot be renamed over a
    // folder.
    ASSERT_TRUE(settings.flush());

    writeText(file, "not json");
    settings.open(file);
    EXPECT_FALSE(settings.has("manual_job"));

    const std::vector<fs::path> copies = brokenCopies(folder.path());
    // Two copies made in quick succession need different names, or the second would collide with
    // the first.
    ASSERT_EQ(copies.size(), 2u);
    // Picks out the folder by its type, because the listing may give the two in either order.
    const int folderCopy = fs::is_directory(copies[0]) ? 0 : 1;
    EXPECT_EQ(readText(copies[folderCopy] / "inside"), "kept");
    EXPECT_EQ(readText(copies[1 - folderCopy]), "not json");
}

TEST_F(SettingsTest, TheDataFolderHoldsTheSettingsBesideTheResources) {
    const fs::path data = folder / "a" / "b";
    std::string error;
    // Missing parents are created too, and the slash at the end must not show up doubled in the
    // paths checked below.
    ASSERT_TRUE(openDataFolder(data.string() + "/", error)) << error;
    EXPECT_EQ(modeOf(data), 0700u);
    EXPECT_EQ(Files::getInstance()->getWritablePath(), (data / "resources/").string());
    EXPECT_TRUE(fs::is_directory(data / "resources"));
    EXPECT_EQ(settings.getPath(), (data / "settings.json").string());

    settings.setString("loginkey", "abc");
    ASSERT_TRUE(settings.flush());
    EXPECT_TRUE(fs::exists(data / "settings.json"));

    writeText(folder / "plain", "");
    // A plain file stands where a parent folder is needed, and the message has to name it so that
    // the user can find the cause.
    EXPECT_FALSE(openDataFolder((folder / "plain" / "data").string(), error));
    EXPECT_NE(error.find((folder / "plain").string()), std::string::npos) << error;
    // The same file is refused as the data folder itself.
    EXPECT_FALSE(openDataFolder((folder / "plain").string(), error));
}

TEST(SettingsInMemory, WorksBeforeAnyFileIsOpened) {
    Settings& settings = *Settings::getInstance();
    settings.setInt("roulette_count", 1);
    EXPECT_EQ(settings.getInt("roulette_count"), 1);
    // With no file opened there is nowhere to write, and the flush still reports success, so
    // callers need not ask first.
    EXPECT_TRUE(settings.flush());
    EXPECT_EQ(settings.getPath(), "");
}

}  // namespace
}  // namespace engine
