#pragma once

#include <cstdint>

/// The game's only source of chance, so that a seed replays a game exactly.
namespace engine::random {

void seed(std::uint64_t value);

/// From 0 to 2³¹ − 1.
int next();
/// From 0 to `count` − 1; 0 when `count` is not positive.
int below(int count);
float between(float low, float high);

}  // namespace engine::random
