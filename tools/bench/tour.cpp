// mirufo-tour: the journey through every screen from a new install, a screenshot of each screen the first time it
// shows, laid out as one contact sheet.
//
//     mirufo-tour [DIR] [--seed N] [--assets DIR]
//
// DIR (by default the build's tour/) gets NN-NAME.png for each screen; screens.txt, one line "FILE<TAB>NAME" a
// screen, in the order they came; and sheet.png. It says which screens never showed and which assets were
// missing, and ends with 1 when either happened or the journey stopped short.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "desktop/host/CommandLine.h"
#include "tools/bench/EveryScreen.h"

namespace {

namespace fs = std::filesystem;
namespace tour = mirufo::tour;

/// Long enough for a help page's fade, the slowest way in of a screen.
constexpr double kSettle = 1.1;
/// The system's own, which has the drawing library the sheet needs.
constexpr auto kPython = "/usr/bin/python3";

std::string fileName(int number, std::string name) {
    for (char& c : name) {
        if (c == ' ' || c == '/') c = '-';
    }
    return fmt::format("{:02}-{}.png", number, name);
}

/// Lays the screenshots of the folder out as its sheet.png; false when that fails.
bool layOut(const fs::path& folder) {
    const std::string sheet = (folder / "sheet.png").string();
    const pid_t child = fork();
    if (child == 0) {
        execl(kPython, kPython, MIRUFO_CONTACT_SHEET, folder.c_str(), sheet.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return false;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    std::cout << "the contact sheet is " << sheet << "\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out = MIRUFO_TOUR_DIR;
    std::uint64_t seed = 1;
    mirufo::host::Options options;
    options.assetDir = MIRUFO_ASSET_DIR;
    CLI::App app{"A screenshot of every screen on the journey from a new install, and a contact sheet of them",
                 "mirufo-tour"};
    app.add_option("DIR", out, "Folder for the screenshots, screens.txt and sheet.png")->capture_default_str();
    app.add_option("--seed", seed, "Seed of the game's chance")->capture_default_str();
    app.add_option("--assets", options.assetDir, "Folder of the art that comes with the game")->capture_default_str();
    if (const auto refused = mirufo::host::parseCommandLine(app, argc, argv)) return *refused;
    options.seed = seed;
    std::error_code failure;
    fs::remove_all(out / "data", failure);
    fs::create_directories(out, failure);
    options.dataDir = (out / "data").string();
    std::string error;
    auto player = mirufo::drive::Player::start(options, error);
    if (!player) {
        std::cerr << "mirufo-tour: " << error << "\n";
        return 1;
    }
    std::ofstream index(out / "screens.txt");
    int number = 0;
    const tour::Journey journey = tour::visitEveryScreen(*player, [&](const std::string& name) {
        const std::string file = fileName(++number, name);
        // A screen fades and pops in: it is taken once it stands.
        player->wait(kSettle);
        player->shot((out / file).string());
        index << file << "\t" << name << "\n" << std::flush;
    });
    bool whole = journey.failure.empty();
    if (!whole) std::cout << "stopped: " << journey.failure << "\n";
    const std::set<std::string> seen(journey.seen.begin(), journey.seen.end());
    for (const tour::Sight& sight : tour::everyScreen()) {
        if (seen.contains(sight.name)) continue;
        if (sight.drawn) {
            std::cout << "not drawn this time: " << sight.name << " (" << sight.shows << ")\n";
            continue;
        }
        std::cout << "never showed: " << sight.name << " (" << sight.shows << ")\n";
        whole = false;
    }
    for (const std::string& missing : player->look().missing) {
        std::cout << "missing: " << missing << "\n";
        whole = false;
    }
    std::cout << journey.seen.size() << " of " << tour::everyScreen().size() << " screens, in " << out.string() << "\n";
    index.close();
    if (!journey.seen.empty() && !layOut(out)) whole = false;
    return whole ? 0 : 1;
}
