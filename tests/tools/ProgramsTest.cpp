// Every program of the game answers --help with its usage and refuses a command line it does not know in one
// line, writing nothing either way.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <picojson.h>

#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using mirufo::test::TemporaryFolder;

struct Ran {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that is missing or cannot be opened gives empty text, not an error.
std::string contents(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Runs the program in `folder`, which is also its home, with the lines of `input`, none by default.
Ran run(const std::string& program, const std::vector<std::string>& arguments, const fs::path& folder,
        const fs::path& outputs, const std::string& input = "") {
    // The temporary stream closes at the end of this statement, so the lines are in the file
    // before the child opens it.
    std::ofstream(outputs / "in") << input;
    const std::string path = std::string(MIRUFO_PROGRAM_DIR) + "/" + program;
    const pid_t child = fork();
    if (child == 0) {
        // Opened before chdir, so that relative paths still resolve. These files lie apart from
        // the program's own folder, which a test can then check for stray files.
        const int in = open((outputs / "in").c_str(), O_RDONLY);
        const int out = open((outputs / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open((outputs / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // _exit, not exit: the child is a copy of the test process and must not flush its buffers
        // or run its exit handlers. 126 tells of a failed set-up, 127 below of a failed execv.
        if (in < 0 || out < 0 || err < 0 || chdir(folder.c_str()) != 0) _exit(126);
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        // Home and data paths point into `folder`, so that files saved under them are seen by the
        // test and stay out of the user's own.
        setenv("HOME", folder.c_str(), 1);
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        // execv wants a null after the last pointer. The strings are only borrowed, and live until
        // the new program replaces this one.
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    // The output files are read only once the child has ended, so they are whole.
    waitpid(child, &status, 0);
    // A program ended by a signal has no exit code and gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, contents(outputs / "out"), contents(outputs / "err")};
}

const std::vector<std::string> kPrograms{"mirufo", "mirufo-drive", "mirufo-server", "mirufo-tour", "mirufo-bench"};

TEST(Programs, EachAnswersHelpAndRefusesWhatItDoesNotKnowWritingNothing) {
    const std::vector<std::vector<std::string>> refused{
        {"--no-such-option"},
        {"stray", "words"},
        {"--seed", "many"},
        {"--seed"},
    };
    for (const std::string& program : kPrograms) {
        SCOPED_TRACE(program);
        TemporaryFolder folder, outputs;
        const Ran help = run(program, {"--help"}, folder.path(), outputs.path());
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_NE(help.out.find("Usage: " + program + " "), std::string::npos) << help.out;
        EXPECT_NE(help.out.find("--seed"), std::string::npos) << help.out;
        EXPECT_EQ(help.err, "");
        for (const auto& arguments : refused) {
            SCOPED_TRACE(arguments.front());
            const Ran ran = run(program, arguments, folder.path(), outputs.path());
            EXPECT_NE(ran.exitCode, 0);
            EXPECT_EQ(ran.out, "");
            // One line, that names the program and where its usage is.
            EXPECT_TRUE(ran.err.starts_with(program + ": ")) << ran.err;
            EXPECT_EQ(std::count(ran.err.begin(), ran.err.end(), '\n'), 1) << ran.err;
            EXPECT_NE(ran.err.find(program + " --help"), std::string::npos) << ran.err;
        }
        // Looked at after the help and every refusal. The message reads the folder's first entry,
        // but it is evaluated only on failure, when there is one.
        EXPECT_TRUE(fs::is_empty(folder.path())) << fs::directory_iterator(folder.path())->path();
    }
}

TEST(Programs, TheDriversLookTellsWhatThePhonesSideHolds) {
    TemporaryFolder folder, outputs;
    const Ran ran =
        run("mirufo-drive", {"--data-dir", (folder / "data").string(), "--seed", "1", "--assets", MIRUFO_ASSET_DIR},
            folder.path(), outputs.path(), "wait 8\nlook\n");
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    std::istringstream lines(ran.out);
    std::string wait, look;
    // Each command is answered with one line; the first is read only to get to look's.
    std::getline(lines, wait);
    std::getline(lines, look);
    picojson::value answer;
    // picojson::parse returns its error text, which is empty on success.
    ASSERT_EQ(picojson::parse(answer, look), "") << look;
    EXPECT_TRUE(answer.get("ok").get<bool>());
    // A new install still preparing its data: nothing scheduled, no music yet, the sound switch on.
    ASSERT_TRUE(answer.get("notifications").is<picojson::array>()) << look;
    EXPECT_EQ(answer.get("notifications").get<picojson::array>().size(), 0u);
    EXPECT_TRUE(answer.get("music").is<picojson::null>()) << look;
    EXPECT_TRUE(answer.get("sound").is<bool>() && answer.get("sound").get<bool>()) << look;
}

}  // namespace
