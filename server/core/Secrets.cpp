#include "server/core/Secrets.h"

#include <sodium.h>

#include <cstdint>
#include <stdexcept>

namespace mirufo::server::secrets {

namespace {

// A take-over code is 8 characters of 32, about 40 bits. At these limits one guess costs some 50 ms and 16 MiB of one
// core, so trying every code from a stolen state file takes well over a thousand core-years; the library's
// interactive limits (64 MiB, several times slower) would make every test that hands out a code, run many at a
// time under the sanitizers, wait and swell for no real gain.
constexpr unsigned long long kOperations = 2;
constexpr std::size_t kMemory = std::size_t{16} << 20;

void ready() {
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("the random source cannot be opened");
}

}  // namespace

std::string word(std::size_t length, std::string_view alphabet) {
    ready();
    std::string word;
    if (alphabet.empty()) return word;
    const auto letters = static_cast<std::uint32_t>(alphabet.size());
    for (std::size_t i = 0; i < length; ++i) word += alphabet[randombytes_uniform(letters)];
    return word;
}

std::string hashCode(std::string_view code) {
    ready();
    char hashed[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hashed, code.data(), code.size(), kOperations, kMemory) != 0) {
        throw std::runtime_error("a code cannot be hashed: out of memory");
    }
    return hashed;
}

bool codeMatches(std::string_view stored, std::string_view code) {
    ready();
    // The library reads the stored hash as a C string of bounded length.
    if (stored.empty() || stored.size() >= crypto_pwhash_STRBYTES || !stored.starts_with(crypto_pwhash_STRPREFIX)) {
        return false;
    }
    const std::string terminated(stored);
    return crypto_pwhash_str_verify(terminated.c_str(), code.data(), code.size()) == 0;
}

}  // namespace mirufo::server::secrets
