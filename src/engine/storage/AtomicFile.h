#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Replaces the file at `path` with `bytes` so that a crash or a full disk leaves either the old file or the new one,
/// never a part of either, and the new one is on the disk when this returns.
///
/// The bytes go to `path` + ".tmp" first, which is synced and renamed over `path`; then the folder is synced.
/// The file gets `mode` whatever the umask. False, with the old file untouched, when any step fails.
bool writeFileAtomically(const std::string& path, std::string_view bytes, unsigned mode = 0644);

}  // namespace engine
