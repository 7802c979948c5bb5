#pragma once

#include <string>
#include <string_view>

namespace mirufo::server {

/// The SHA-256 digest of `text` in lower-case hexadecimal. Login keys are kept only as digests, so the state file
/// alone lets nobody into an account: a key is long and random, so its digest cannot be turned back.
std::string digest(std::string_view text);

}  // namespace mirufo::server
