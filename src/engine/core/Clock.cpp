/*
 * Gives the time from the system clock until simulate sets a value; from then on that value is
 * returned, and only advance or another simulate changes it.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <optional>

namespace engine::clock {
namespace {

std::optional<double> simulatedNow;

}  // namespace

std::time_t now() {
    // The cast drops the fraction: 12.9 becomes 12.
    return static_cast<std::time_t>(preciseNow());
}

double preciseNow() {
    if (simulatedNow) return *simulatedNow;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::tm localTime(std::time_t time) {
    std::tm fields{};
    localtime_r(&time, &fields);
    return fields;
}

void simulate(double start) {
    simulatedNow = start;
}

void advance(double seconds) {
    if (simulatedNow) *simulatedNow += seconds;
}

}  // namespace engine::clock
