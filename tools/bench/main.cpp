// mirufo-bench: the figures of the budget table, each beside its budget, measured on the optimised build with
// the software renderer, and the slowest screens by name. It plays the game itself, through the tour of every
// screen; nothing here asserts a time.
//
//     mirufo-bench [--seed N] [--assets DIR] [--keep DIR] [--only SCREEN]
//
// --only measures that one screen, for profiling it; --keep leaves the data folder there.
// The lives figure needs the driver's `play`, which scripts/bench asks mirufo-drive for.

#include <unistd.h>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "tools/bench/AmendedServer.h"
#include "tools/bench/Tour.h"

namespace {

namespace fs = std::filesystem;
using mirufo::drive::Player;
using Clock = std::chrono::steady_clock;
namespace tour = mirufo::tour;

constexpr double kFrameBudget = 1;
constexpr double kOpeningBudget = 10;
constexpr double kScreensBudget = 3;
constexpr double kLaunchBudget = 1;
constexpr double kSpeedBudget = 300;
constexpr double kMemoryBudget = 150;
/// The longest lists the screens are measured with: the five rankings of 100 rows.
constexpr std::size_t kLongest = 100;

double seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

double megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024 * 1024);
}

struct Figure {
    std::string what;
    std::string measured;
    std::string budget;
    bool over = false;
};

/// What one screen cost: its frames while open, and the worst frame from the tap that opened it.
struct ScreenCost {
    std::string name;
    bool opened = false;
    double p99 = 0;
    double opening = 0;
    /// The most of any frame while it is open: pixels drawn, in screens of 960×640, and texture changes.
    double screens = 0;
    std::size_t textureChanges = 0;
};

void noteDrawing(ScreenCost& cost, const mirufo::drive::Stats& stats) {
    cost.screens = stats.mostScreensDrawn;
    cost.textureChanges = stats.mostTextureChanges;
}

std::unique_ptr<Player> start(const mirufo::host::Options& options) {
    std::string error;
    auto player = Player::start(options, error);
    if (!player) std::cerr << "mirufo-bench: " << error << "\n";
    return player;
}

/// Opens every screen from the board with drawing on, and lives on each a few seconds, scrolling what scrolls.
std::vector<ScreenCost> measureScreens(Player& player, const std::string& only) {
    std::vector<ScreenCost> costs;
    for (const tour::Screen& screen : tour::screens()) {
        if (!only.empty() && screen.name != only) continue;
        ScreenCost cost{screen.name};
        tour::returnToBoard(player);
        player.setDrawing(true);
        player.clearFrameTimes();
        cost.opened = tour::open(player, screen);
        player.wait(0.5);
        cost.opening = player.stats().frameWorstMilliseconds;
        if (cost.opened) {
            player.clearFrameTimes();
            player.wait(1);
            player.drag({240, 100}, {240, 260}, 0.5);
            player.wait(0.5);
            player.drag({240, 260}, {240, 100}, 0.5);
            player.wait(1);
            cost.p99 = player.stats().frameP99Milliseconds;
            noteDrawing(cost, player.stats());
        }
        player.setDrawing(false);
        costs.push_back(cost);
    }
    tour::returnToBoard(player);
    return costs;
}

/// The quiet board as a screen of its own.
ScreenCost measureBoard(Player& player) {
    player.setDrawing(true);
    player.clearFrameTimes();
    player.wait(3);
    player.setDrawing(false);
    ScreenCost cost{"board", true, player.stats().frameP99Milliseconds, 0};
    noteDrawing(cost, player.stats());
    return cost;
}

std::string slowest(std::vector<ScreenCost> costs, double ScreenCost::*figure, std::size_t count) {
    std::sort(costs.begin(), costs.end(), [&](const auto& a, const auto& b) { return a.*figure > b.*figure; });
    std::string names;
    for (std::size_t i = 0; i < std::min(count, costs.size()); ++i) {
        if (!costs[i].opened) continue;
        names += fmt::format("{}{} {:.2f} ms", names.empty() ? "" : ", ", costs[i].name, costs[i].*figure);
    }
    return names;
}

/// Launches the game again in a process of its own, on the folder the first launch left, and times it from the
/// start of that process to the quiet board.
int launchOnly(const std::string& data, const std::string& assets) {
    mirufo::host::Options options;
    options.dataDir = data;
    options.assetDir = assets;
    options.seed = 1;
    auto player = start(options);
    if (!player) return 1;
    // The board is there once its menu's tab shows; the windows of its start come over it.
    double gameTime = 0;
    while (!tour::sees(*player, "main_menu_close.png")) {
        if (gameTime > 60) return 1;
        player->wait(0.1);
        gameTime += 0.1;
    }
    std::cout << gameTime << std::endl;
    return 0;
}

/// Real seconds and game seconds of the second launch, or nothing when it does not reach the board.
std::optional<std::pair<double, double>> secondLaunch(const std::string& data, const std::string& assets) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    const auto began = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        execl("/proc/self/exe", "mirufo-bench", "--launch", data.c_str(), assets.c_str(), nullptr);
        _exit(127);
    }
    close(out[1]);
    std::string said;
    char chunk[64];
    ssize_t got = 0;
    while ((got = read(out[0], chunk, sizeof chunk)) > 0) {
        said.append(chunk, static_cast<std::size_t>(got));
        if (said.find('\n') != std::string::npos) break;
    }
    const double real = seconds(Clock::now() - began);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (said.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return std::pair{real, std::strtod(said.c_str(), nullptr)};
}

void print(const std::vector<Figure>& figures) {
    std::size_t width = 0;
    for (const Figure& figure : figures) width = std::max(width, figure.what.size());
    std::cout << fmt::format("{:<{}}  {:>22}  {:>12}\n", "What", width, "Measured", "Budget");
    for (const Figure& figure : figures) {
        std::cout << fmt::format("{:<{}}  {:>22}  {:>12}{}\n", figure.what, width, figure.measured, figure.budget,
                                 figure.over ? "  OVER" : "");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "--launch") return launchOnly(args[1], args[2]);
    std::uint64_t seed = 1;
    std::string assets = MIRUFO_ASSET_DIR;
    std::string keep;
    std::string only;
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--seed") seed = std::strtoull(args[i + 1].c_str(), nullptr, 10);
        if (args[i] == "--assets") assets = args[i + 1];
        if (args[i] == "--keep") keep = args[i + 1];
        if (args[i] == "--only") only = args[i + 1];
    }
    const fs::path data =
        keep.empty() ? fs::temp_directory_path() / fmt::format("mirufo-bench-{}", getpid()) : fs::path(keep);
    fs::remove_all(data);
    std::vector<Figure> figures;
    std::vector<ScreenCost> plain;
    std::vector<ScreenCost> longest;
    {
        tour::AmendedServer server(data, assets, seed);
        auto player = start(server.options(seed));
        if (!player || !tour::reachBoard(*player, "はかる")) {
            std::cerr << "mirufo-bench: the game does not reach the board\n";
            return 1;
        }
        player->wait(3);
        // Every screen first with every list the server gives made as long as the longest, so that each opening
        // is its first, pictures and labels made then; then again as the server gives them.
        server.amendAnswer = [](const std::string& path, engine::HttpAnswer& answer) {
            if (path.starts_with("/hd/")) return;
            tour::amendBody(answer, [](picojson::value& body) { tour::lengthenLists(body, kLongest); });
        };
        longest = measureScreens(*player, only);
        const double resident = megabytes(player->stats().residentBytes);
        figures.push_back({"Resident memory after every screen", fmt::format("{:.0f} MB", resident),
                           fmt::format("{:.0f} MB", kMemoryBudget), resident > kMemoryBudget});
        server.amendAnswer = nullptr;
        plain = measureScreens(*player, only);
        plain.push_back(measureBoard(*player));
        // Game time on the quiet board, and under a random finger, without drawing.
        auto began = Clock::now();
        player->wait(600);
        const double quiet = 600 / seconds(Clock::now() - began);
        const std::size_t framesBefore = player->stats().frames;
        began = Clock::now();
        player->monkey(60 * 60 * 5);
        const double busy =
            static_cast<double>(player->stats().frames - framesBefore) / 60 / seconds(Clock::now() - began);
        tour::returnToBoard(*player);
        figures.push_back({"Game time without drawing, quiet board", fmt::format("{:.0f} x real time", quiet),
                           fmt::format("{:.0f} x", kSpeedBudget), quiet < kSpeedBudget});
        figures.push_back({"Game time without drawing, random taps", fmt::format("{:.0f} x real time", busy),
                           fmt::format("{:.0f} x", kSpeedBudget), busy < kSpeedBudget});
    }
    double worstFrame = 0;
    double worstOpening = 0;
    const ScreenCost* mostDrawn = nullptr;
    std::size_t reached = 0;
    for (const ScreenCost& cost : plain) {
        worstFrame = std::max(worstFrame, cost.p99);
        reached += cost.opened && cost.name != "board";
    }
    for (const ScreenCost& cost : longest) {
        worstFrame = std::max(worstFrame, cost.p99);
        worstOpening = std::max(worstOpening, cost.opening);
    }
    for (const auto* costs : {&plain, &longest}) {
        for (const ScreenCost& cost : *costs) {
            if (!mostDrawn || cost.screens > mostDrawn->screens) mostDrawn = &cost;
        }
    }
    const double screensDrawn = mostDrawn ? mostDrawn->screens : 0;
    figures.insert(figures.begin(),
                   {{"Update and draw submission, 99th percentile", fmt::format("{:.2f} ms", worstFrame),
                     fmt::format("{:.0f} ms", kFrameBudget), worstFrame > kFrameBudget},
                    {"Worst frame opening a screen, longest lists", fmt::format("{:.2f} ms", worstOpening),
                     fmt::format("{:.0f} ms", kOpeningBudget), worstOpening > kOpeningBudget},
                    {"Pixels drawn per frame, most of any screen", fmt::format("{:.2f} screens", screensDrawn),
                     fmt::format("{:.0f} screens", kScreensBudget), screensDrawn > kScreensBudget}});
    if (const auto launch = secondLaunch(data.string(), assets)) {
        const double waited = std::max(launch->first, launch->second);
        figures.insert(figures.begin() + 3, {"Second launch, to the board",
                                             fmt::format("{:.2f} s ({:.2f} s of game)", launch->first, launch->second),
                                             fmt::format("{:.0f} s", kLaunchBudget), waited > kLaunchBudget});
    } else {
        figures.insert(figures.begin() + 3, {"Second launch, to the board", "does not reach it", "1 s", true});
    }
    print(figures);

    std::cout << fmt::format("\nScreens reached: {} of {}\n", reached, tour::screens().size());
    std::cout << "Slowest screens, 99th percentile: " << slowest(plain, &ScreenCost::p99, 3) << "\n";
    std::cout << "  with the longest lists: " << slowest(longest, &ScreenCost::p99, 3) << "\n";
    std::cout << "Slowest openings, longest lists: " << slowest(longest, &ScreenCost::opening, 3) << "\n";
    if (mostDrawn) std::cout << "Most pixels drawn: " << mostDrawn->name << "\n";
    std::cout << "\nEvery screen (ms): 99th percentile, then with the longest lists; worst frame opening it again,\n"
                 "then its first opening, with the longest lists; the most of any frame of either: screens of pixels\n"
                 "drawn, and texture changes\n";
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const ScreenCost& mine = plain[i];
        const ScreenCost* longer = i < longest.size() ? &longest[i] : nullptr;
        if (!mine.opened) {
            std::cout << fmt::format("  {:<16} not reached\n", mine.name);
            continue;
        }
        const double screens = std::max(mine.screens, longer ? longer->screens : 0.0);
        const std::size_t changes = std::max(mine.textureChanges, longer ? longer->textureChanges : 0);
        std::cout << fmt::format("  {:<16} {:6.2f} {:6.2f}   {:6.2f} {:6.2f}   {:5.2f} {:4}\n", mine.name, mine.p99,
                                 longer ? longer->p99 : 0.0, mine.opening, longer ? longer->opening : 0.0, screens,
                                 changes);
    }
    if (keep.empty()) fs::remove_all(data);
    return 0;
}
