/*
 * Collects reported names in one set for the whole process, so repeated reports of a name leave
 * one entry.
 */
#include "engine/core/MissingAssets.h"

#include "engine/core/Object.h"

namespace engine {
namespace {

struct Missing {
    std::set<std::string> names;
};

}  // namespace

void reportMissingAsset(const std::string& name) {
    immortal<Missing>()->names.insert(name);
}

const std::set<std::string>& missingAssets() {
    return immortal<Missing>()->names;
}

}  // namespace engine
