// mirufo-server: the local game server alone, so that two windows can meet in one game.

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <optional>
#include <random>
#include <string>

#include "server/core/Core.h"
#include "server/net/Listeners.h"

namespace {

using namespace mirufo::server;

// Picks the first that is set and not empty: XDG_DATA_HOME, then HOME, then a folder relative to
// the working directory. HOME=/h gives /h/.local/share/mirufo-server.
std::filesystem::path defaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "mirufo-server";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "mirufo-server";
    }
    return "mirufo-server-data";
}

/// Seconds east of UTC here, so that the game's day turns at local midnight.
int localOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Nine hours east of UTC gives 32400. main reads this once at start, so a daylight saving
    // change takes effect only after a restart.
    return static_cast<int>(local.tm_gmtoff);
}

/// The notice's date line: from now on.
std::string fromNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    // Gives text such as "03/07 18:05〜". The last character takes three bytes in UTF-8, and the
    // whole still fits the buffer easily.
    std::strftime(text, sizeof text, "%m/%d %H:%M〜", &local);
    return text;
}

/// An empty description switches the notice off; a missing option leaves it as the state has it.
void switchNotice(Notice& notice, const std::optional<std::string>& description) {
    if (!description) return;
    // The notice is replaced as a whole, so switching it off also clears its old date and text.
    notice = description->empty() ? Notice{} : Notice{.on = 1, .date = fromNow(), .description = *description};
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"The local Mirufo game server: game requests, resources and realtime play on loopback.",
                 "mirufo-server"};
    std::filesystem::path dataDir = defaultDataDir();
    std::filesystem::path resources = MIRUFO_RESOURCE_DIR;
    std::filesystem::path content = MIRUFO_CONTENT_DIR;
    int port = 8000;
    int realtimePort = 8001;
    // Optional values keep "not given" apart from "given but empty", which the two notices treat
    // differently.
    std::optional<std::uint64_t> seed;
    std::optional<std::string> maintenance;
    std::optional<std::string> entranceLimit;
    // capture_default_str notes the variable's present value for the help text, so the defaults
    // must be set before the options are added.
    app.add_option("--data-dir", dataDir, "Folder of the state file server.json")->capture_default_str();
    app.add_option("--resources", resources, "Folder of generated art served under /hd/")->capture_default_str();
    app.add_option("--content", content, "Folder of the catalogue")->capture_default_str();
    app.add_option("--port", port, "HTTP port for game requests and resources; 0 takes a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    app.add_option("--realtime-port", realtimePort, "WebSocket port for realtime play; 0 takes a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    app.add_option("--seed", seed, "Seed of every roll; random when not given (login keys and codes never follow it)");
    app.add_option("--maintenance", maintenance, "Keep players out for maintenance with this text; \"\" lets them in");
    app.add_option("--entrance-limit", entranceLimit, "Keep new arrivals out with this text; \"\" lets them in");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help as a ParseError too, with the success code; app.exit then prints
        // the help and returns 0.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(error);
        // One line, as the game's other programs say it.
        std::fprintf(stderr, "mirufo-server: %s; see mirufo-server --help\n", error.what());
        return 2;
    }

    // Signals are waited for on this thread alone; the listeners' thread inherits the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Blocking comes before any thread is started. A signal that arrives during startup stays
    // pending until sigwait, so the server still ends in the orderly way.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        // The order of clock, core and listeners matters: each is handed to the next, and they are
        // destroyed in reverse, so the listeners go while the core still exists.
        SystemClock clock;
        Core core({.dataDir = dataDir, .resources = resources, .content = content, .dayOffsetSeconds = localOffset()},
                  clock, seed.value_or(std::random_device{}()));
        // The notices are switched before the listeners exist, so that even the first request
        // meets them.
        if (maintenance || entranceLimit) {
            core.inspect([&](World& world) {
                switchNotice(world.state().maintenance, maintenance);
                switchNotice(world.state().entranceLimit, entranceLimit);
                world.changed();
            });
        }
        Listeners listeners(core, {.http = port, .realtime = realtimePort});
        // Printed only now because with port 0 the real addresses are not known until the
        // listeners are up.
        std::printf("mirufo-server: --api-url %s --resource-url %s --realtime-url %s\n", listeners.apiUrl().c_str(),
                    listeners.resourceUrl().c_str(), listeners.realtimeUrl().c_str());
        // Output to a pipe is buffered, and the thread blocks next; without the flush a program
        // waiting for this line would not see it.
        std::fflush(stdout);
        int received = 0;
        // Blocks until SIGINT or SIGTERM. Leaving the block then destroys the listeners and the
        // core before main returns 0; an exception gives 1 and bad options give 2.
        sigwait(&signals, &received);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mirufo-server: %s\n", error.what());
        return 1;
    }
    return 0;
}
