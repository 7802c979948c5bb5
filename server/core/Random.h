#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace mirufo::server {

/// The server's only source of chance: keys, codes and every roll of the rules come from one seed.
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
