#include "server/core/Random.h"

namespace mirufo::server {

std::int64_t Random::between(std::int64_t low, std::int64_t high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<std::int64_t>(low, high)(m_engine);
}

std::string Random::word(std::size_t length, std::string_view alphabet) {
    std::string word;
    if (alphabet.empty()) return word;
    const auto last = static_cast<std::int64_t>(alphabet.size()) - 1;
    for (std::size_t i = 0; i < length; ++i) word += alphabet[static_cast<std::size_t>(between(0, last))];
    return word;
}

}  // namespace mirufo::server
