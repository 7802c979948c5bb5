#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/StartPlayer.h"
#include "tools/bench/Tour.h"

namespace mirufo::test {

using drive::Player;

/// Whether the resident memory of a run tells what it holds: under the address sanitizer, freed memory waits in
/// quarantine.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kMemoryMeans = false;
#else
inline constexpr bool kMemoryMeans = true;
#endif

/// The seed of a run: MIRUFO_SEED when it is set, so that a failure replays, else the test's own.
std::uint64_t runSeed(std::uint64_t fallback);
/// How far a run goes: MIRUFO_SOAK (a factor, 1 by default and at least) times the short run that CI makes.
double soakFactor();

/// Assets asked for and not found since the start.
std::vector<std::string> missingAssets(Player& player);

/// A screenshot for a failure, in the temporary folder, and its path with the pictures on show.
std::string keepShot(Player& player, const std::string& name);

}  // namespace mirufo::test
