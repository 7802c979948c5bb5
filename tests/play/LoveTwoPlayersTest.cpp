// LOVE time between two people: two game processes against one server over real WebSockets. They meet in the
// lobby, invite and accept, play until they may propose, marry and have a child; in the second journey one of them
// drops out in the middle of a game, and the computer plays on in her place.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <picojson.h>

#include "api/records/VQLife.h"
#include "love/socket/VQSocketManager.h"
#include "tests/play/LoveJourney.h"
#include "tests/support/TemporaryFolder.h"

extern char** environ;

namespace mirufo::test {
namespace {

constexpr auto kMan = "みるお";
constexpr auto kWoman = "みるな";
constexpr int kDropped = 3;

/// A program of the test's own, its output kept in a file.
class Process {
public:
    Process(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const fs::path& output) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<std::string> variables = environment;
        for (char** each = environ; *each; ++each) variables.emplace_back(*each);
        std::vector<char*> envp;
        envp.reserve(variables.size() + 1);
        for (auto& variable : variables) envp.push_back(variable.data());
        envp.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Process() { stop(); }

    bool started() const { return m_pid > 0; }
    /// The exit status, waiting at most `seconds`; -1 when it did not end by then, and it is stopped.
    int wait(double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (m_pid > 0 && std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        stop();
        return -1;
    }
    void stop() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }

private:
    pid_t m_pid = 0;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path ownProgram() {
    return fs::read_symlink("/proc/self/exe");
}

/// The catalogue, with LOVE time open all day, and the stopwatch for every pair.
void prepareServer(const fs::path& content, const fs::path& data) {
    fs::create_directories(content);
    for (const auto& file : fs::directory_iterator(MIRUFO_CONTENT_DIR))
        fs::copy(file.path(), content / file.path().filename());
    picojson::value love;
    picojson::parse(love, readFile(content / "love.json"));
    picojson::array slots;
    slots.emplace_back(picojson::object{{"id", picojson::value(1.0)},
                                        {"starthour", picojson::value(0.0)},
                                        {"startminute", picojson::value(0.0)},
                                        {"endhour", picojson::value(23.0)},
                                        {"endminute", picojson::value(59.0)}});
    love.get<picojson::object>()["slots"] = picojson::value(slots);
    std::ofstream(content / "love.json") << love.serialize();
    fs::create_directories(data);
    std::ofstream(data / "server.json") << R"({"version":1,"sections":{"love":{"gametype":2}}})";
}

struct Servers {
    std::string api, resources, realtime;
};

/// Starts mirufo-server on free ports and reads where it listens.
std::unique_ptr<Process> startServer(const fs::path& folder, Servers& servers) {
    const fs::path log = folder / "server.log";
    auto server = std::make_unique<Process>(
        std::vector<std::string>{(ownProgram().parent_path() / "mirufo-server").string(), "--data-dir",
                                 (folder / "server").string(), "--content", (folder / "content").string(), "--port",
                                 "0", "--realtime-port", "0", "--seed", "11"},
        std::vector<std::string>{}, log);
    if (!server->started()) return nullptr;
    for (int i = 0; i < 200; ++i) {
        std::istringstream words(readFile(log));
        std::string word;
        while (words >> word) {
            if (word == "--api-url") words >> servers.api;
            if (word == "--resource-url") words >> servers.resources;
            if (word == "--realtime-url") words >> servers.realtime;
        }
        if (!servers.realtime.empty()) return server;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return nullptr;
}

/// One of the two players, played by this test program again in a process of its own.
std::unique_ptr<Process> startPlayer(const fs::path& folder, const Servers& servers, const std::string& role,
                                     const std::string& journey) {
    return std::make_unique<Process>(
        std::vector<std::string>{ownProgram().string(), "--gtest_also_run_disabled_tests",
                                 "--gtest_filter=LoveTwoPlayersChild.DISABLED_Plays"},
        std::vector<std::string>{"MIRUFO_LOVE_ROLE=" + role, "MIRUFO_LOVE_JOURNEY=" + journey,
                                 "MIRUFO_LOVE_DATA=" + (folder / role).string(), "MIRUFO_LOVE_API=" + servers.api,
                                 "MIRUFO_LOVE_RESOURCES=" + servers.resources,
                                 "MIRUFO_LOVE_REALTIME=" + servers.realtime},
        folder / (role + ".log"));
}

/// The account of the nickname; the players take names that no computer player has.
picojson::object accountOf(const picojson::value& state, const std::string& nickname) {
    for (const auto& entry : state.get("accounts").get<picojson::array>()) {
        if (entry.get("avatar").get("nickname").to_str() == nickname) return entry.get<picojson::object>();
    }
    return {};
}

class LoveTwoPlayers : public testing::Test {
protected:
    void SetUp() override {
        prepareServer(folder / "content", folder / "server");
        server = startServer(folder.path(), servers);
        ASSERT_TRUE(server) << readFile(folder / "server.log");
    }
    /// Both players to their end; each one's account of what happened when it failed.
    void play(const std::string& journey, int womanExit) {
        auto man = startPlayer(folder.path(), servers, "man", journey);
        auto woman = startPlayer(folder.path(), servers, "woman", journey);
        ASSERT_TRUE(man->started() && woman->started());
        const int manExit = man->wait(600);
        const int womanEnded = woman->wait(60);
        EXPECT_EQ(manExit, 0) << readFile(folder / "man.log");
        EXPECT_EQ(womanEnded, womanExit) << readFile(folder / "woman.log");
        server->stop();
        picojson::parse(state, readFile(folder / "server/server.json"));
    }

    TemporaryFolder folder;
    Servers servers;
    std::unique_ptr<Process> server;
    picojson::value state;
};

TEST_F(LoveTwoPlayers, MeetInTheLobbyPlayUntilTheyMayProposeMarryAndHaveAChild) {
    play("marry", 0);
    const auto man = accountOf(state, kMan);
    const auto woman = accountOf(state, kWoman);
    ASSERT_FALSE(man.empty());
    ASSERT_FALSE(woman.empty());
    EXPECT_EQ(man.at("life").get("marriage").get<double>(), 1);
    EXPECT_EQ(woman.at("life").get("marriage").get<double>(), 1);
    // The child of the last game, on both sides.
    for (const auto* account : {&man, &woman}) {
        const auto& life = account->at("life");
        EXPECT_GT(life.get("son").get<double>() + life.get("daughter").get<double>(), 0);
    }
    const auto& history = state.get("sections").get("love").get("history");
    ASSERT_TRUE(history.is<picojson::array>());
    ASSERT_EQ(history.get<picojson::array>().size(), 1u);
    EXPECT_EQ(history.get<picojson::array>()[0].get("result").to_str(), "OK");
}

TEST_F(LoveTwoPlayers, APartnerWhoDropsOutMidGameIsPlayedOnByTheComputer) {
    play("drop", kDropped);
}

// ---- The players ----------------------------------------------------------------------------------------------

/// Run by the journeys above, in a process of its own: the environment says which player it is.
TEST(LoveTwoPlayersChild, DISABLED_Plays) {
    const char* role = std::getenv("MIRUFO_LOVE_ROLE");
    ASSERT_TRUE(role);
    const bool man = std::string(role) == "man";
    const std::string journey = std::getenv("MIRUFO_LOVE_JOURNEY");
    auto player = LovePlayer::start(std::getenv("MIRUFO_LOVE_DATA"), man ? 3 : 4, std::getenv("MIRUFO_LOVE_API"),
                                    std::getenv("MIRUFO_LOVE_RESOURCES"), std::getenv("MIRUFO_LOVE_REALTIME"));
    ASSERT_TRUE(player);
    if (man) {
        player->registerLife({kMan, "start_pin_men.png", "start_car_blue.png"});
    } else {
        player->registerLife({kWoman, "start_pin_women.png", "start_car_red.png"});
    }
    ASSERT_TRUE(player->openLobby());
    const auto nextGame = [&] { return man ? player->invite(kWoman) : player->accept(kMan); };

    if (journey == "drop") {
        ASSERT_TRUE(nextGame());
        if (!man) {
            // Gone in the middle of the game, without a word.
            player->idle(1);
            std::_Exit(kDropped);
        }
        VQGameBridalGameFrame* game = player->game();
        ASSERT_TRUE(game);
        // The computer plays on in her place, and the game comes to its result.
        ASSERT_TRUE(player->playGame(10));
        EXPECT_EQ(VQSocketManager::getInstance()->getPartnerCPU(), 1);
        return;
    }

    int games = 0;
    while (!player->proposal() && games < 6) {
        ASSERT_TRUE(nextGame());
        ASSERT_TRUE(player->playGame(10)) << "game " << games;
        ++games;
        player->idle(2);
        if (!player->proposal()) player->dismissPopups();
    }
    ASSERT_TRUE(player->proposal()) << "no proposal after " << games << " games";
    ASSERT_TRUE(player->propose());
    EXPECT_EQ(VQLife::getInstance()->getMarriage(), 1);
    EXPECT_EQ(VQLife::getInstance()->getMarriageName(), man ? kWoman : kMan);
    player->dismissPopups();
    // A married pair's hearts bring a child.
    for (int more = 0; more < 3 && VQLife::getInstance()->getSon() + VQLife::getInstance()->getDoughter() == 0;
         ++more) {
        ASSERT_TRUE(nextGame());
        ASSERT_TRUE(player->playGame(10));
        player->idle(2);
        player->dismissPopups();
    }
    EXPECT_GT(VQLife::getInstance()->getSon() + VQLife::getInstance()->getDoughter(), 0);
    // The partner has its last steps to take before the server forgets this connection.
    player->idle(3);
}

}  // namespace
}  // namespace mirufo::test
