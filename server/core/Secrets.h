#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// What lets a player into an account: drawn from the operating system's random source, never from the seed of the
/// rules, so that a seed that replays every roll gives away no key.
namespace mirufo::server::secrets {

/// `length` characters drawn evenly from `alphabet` (at most 256 characters).
std::string word(std::size_t length, std::string_view alphabet);

/// A salted, deliberately slow hash of a short code, as the state file keeps it.
std::string hashCode(std::string_view code);
/// True when `code` is the one that `stored` was made from. Anything but such a hash, a digest kept by an older
/// server among them, matches nothing.
bool codeMatches(std::string_view stored, std::string_view code);

}  // namespace mirufo::server::secrets
