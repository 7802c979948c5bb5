#pragma once

#include <string>

namespace engine {

/// Keeps the player's files under `folder`: the settings in "settings.json", the updated resources in
/// "resources/", which becomes the writable path. Makes the folders that are missing, the data folder itself for
/// its owner alone. False, with the reason in `error`, when the folder cannot be made or written to.
bool openDataFolder(const std::string& folder, std::string& error);

}  // namespace engine
