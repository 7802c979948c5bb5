#pragma once

#include <ctime>

/// The time of day as the game sees it: the system's, or a simulated one that moves only with the game's steps.
namespace engine::clock {

/// Seconds since the epoch.
std::time_t now();
double preciseNow();
std::tm localTime(std::time_t time);

/// Leaves the system's time for good, and stands at `start`.
void simulate(double start);
/// Moves a simulated clock on; the system's needs no help.
void advance(double seconds);

}  // namespace engine::clock
