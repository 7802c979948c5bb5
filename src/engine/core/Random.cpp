/*
 * Draws numbers from one generator that starts from the system's random device until seed resets
 * it.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine::random {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 instance{std::random_device{}()};
    return instance;
}

}  // namespace

void seed(std::uint64_t value) {
    generator().seed(value);
}

int next() {
    return static_cast<int>(generator()() >> 33);
}

int below(int count) {
    return count > 0 ? next() % count : 0;
}

float between(float low, float high) {
    constexpr double kRange = 1U << 31;
    // As a float the largest ratios round to 1, so high itself can come out.
    return low + (high - low) * static_cast<float>(next() / kRange);
}

}  // namespace engine::random
