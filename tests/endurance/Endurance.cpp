/*
 * Reads the settings of a long run from the environment and gathers what a failure message needs
 * from the player.
 */
#include "tests/endurance/Endurance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace mirufo::test {
namespace {

std::string baseName(const std::string& name) {
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

std::uint64_t runSeed(std::uint64_t fallback) {
    const char* given = std::getenv("MIRUFO_SEED");
    if (!given || !*given) return fallback;
    // Text that is no number gives seed 0, not the fallback.
    return std::strtoull(given, nullptr, 10);
}

double soakFactor() {
    const char* given = std::getenv("MIRUFO_SOAK");
    const double factor = given && *given ? std::strtod(given, nullptr) : 1;
    // Values below 1 and unreadable ones, which parse as 0, end up as 1.
    return factor > 1 ? factor : 1;
}

std::vector<std::string> missingAssets(Player& player) {
    return player.look().missing;
}

std::string keepShot(Player& player, const std::string& name) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string file = std::string(test ? test->name() : "endurance") + "-" + name + ".png";
    // Names of parameterised tests contain a slash, which would otherwise point into a folder that
    // need not exist.
    std::replace(file.begin(), file.end(), '/', '-');
    const std::filesystem::path path = std::filesystem::temp_directory_path() / file;
    player.shot(path.string());
    std::string said = path.string() + "\n  on show:";
    for (const auto& seen : player.look().pictures) said += " " + baseName(seen.name);
    return said;
}

}  // namespace mirufo::test
