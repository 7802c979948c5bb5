/*
 * Fills an Options with defaults, lets the command line overwrite them, and returns the result or
 * an exit code. The defaults are set before the parser runs, so an option that is not given keeps
 * its default.
 */
#include "desktop/host/Options.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>

#include "desktop/host/CommandLine.h"

namespace mirufo::host {
namespace {

std::string defaultDataDir() {
    // An empty variable counts as unset. With only HOME=/home/me the folder is
    // /home/me/.local/share/mirufo; with neither variable it is relative to the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/mirufo";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/mirufo";
    return ".mirufo";
}

/// The build puts the art beside the programs: bin/../assets.
std::string defaultAssetDir() {
    // With an error code read_symlink() reports failure instead of throwing, and the fallback
    // below is used.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "assets";
    // The first parent drops the program's name, the second its folder: /opt/game/bin/mirufo gives
    // /opt/game/assets.
    return (program.parent_path().parent_path() / "assets").string();
}

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, bool window, int& exitCode) {
    Options options;
    options.dataDir = defaultDataDir();
    options.assetDir = defaultAssetDir();
    CLI::App app{window ? "Mirufo, the board game of a whole life" : "Mirufo without a window, played by commands",
                 window ? "mirufo" : "mirufo-drive"};
    app.add_option("--data-dir", options.dataDir, "Folder for settings, downloaded resources and the local server");
    app.add_option("--seed", options.seed, "Seed of the game's chance, so that a game replays exactly");
    app.add_option("--api-url", options.apiUrl, "Game server, instead of the local one");
    app.add_option("--resource-url", options.resourceUrl, "Resource server, instead of the local one");
    app.add_option("--realtime-url", options.realtimeUrl, "Realtime server, instead of the local one");
    app.add_option("--assets", options.assetDir, "Folder of the art that comes with the game");
    // Known to the window program only; the driver refuses it as an unknown option.
    if (window) app.add_option("--quit-after", options.quitAfter, "Close the window after this many seconds");
    // exitCode is written only here, so it means something only when nothing is returned; after
    // --help it is 0.
    if (const auto refused = parseCommandLine(app, argc, argv)) {
        exitCode = *refused;
        return std::nullopt;
    }
    return options;
}

}  // namespace mirufo::host
