// mirufo-tour: the journey through every screen from a new install, a screenshot of each screen the first time it
// shows; scripts/tour lays them out as one contact sheet.
//
//     mirufo-tour DIR [--seed N] [--assets DIR]
//
// DIR gets NN-NAME.png for each screen, and screens.txt: one line "FILE<TAB>NAME" a screen, in the order they
// came. It says which screens never showed and which assets were missing, and ends with 1 when either happened or
// the journey stopped short.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "tools/bench/EveryScreen.h"

namespace {

namespace fs = std::filesystem;
namespace tour = mirufo::tour;

/// Long enough for a help page's fade, the slowest way in of a screen.
constexpr double kSettle = 1.1;

std::string fileName(int number, std::string name) {
    for (char& c : name) {
        if (c == ' ' || c == '/') c = '-';
    }
    return fmt::format("{:02}-{}.png", number, name);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: mirufo-tour DIR [--seed N] [--assets DIR]\n";
        return 2;
    }
    const fs::path out = argv[1];
    mirufo::host::Options options;
    options.seed = 1;
    options.assetDir = MIRUFO_ASSET_DIR;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--seed") options.seed = std::strtoull(argv[i + 1], nullptr, 10);
        if (option == "--assets") options.assetDir = argv[i + 1];
    }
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
    return whole ? 0 : 1;
}
