#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace mirufo::server {

/// The server's source of chance: every roll of the rules, and the codes that are no secret, come from one seed, so
/// that a seed replays a game. Login keys and take-over codes come from secrets::word instead.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_engine(seed) {}

    /// From `low` to `high`, both included; `low` when the range is empty.
    std::int64_t between(std::int64_t low, std::int64_t high);
    /// `length` characters drawn from `alphabet`.
    std::string word(std::size_t length, std::string_view alphabet);

private:
    std::mt19937_64 m_engine;
};

}  // namespace mirufo::server
