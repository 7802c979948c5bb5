#pragma once

#include <set>
#include <string>

namespace engine {

/// Notes a picture, sound, map or animation section that was asked for and is not there.
/// The game plays on without it; the driver lists it and tests fail on it.
void reportMissingAsset(const std::string& name);

const std::set<std::string>& missingAssets();

}  // namespace engine
