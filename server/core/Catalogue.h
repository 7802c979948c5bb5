#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "server/core/Json.h"

namespace mirufo::server {

/// The game's catalogue: the JSON files of the content folder (items, jobs, events, properties, shops, life …),
/// each one object whose lists hold entries with an "id" of their own. The art reads the same files.
class Catalogue {
public:
    Catalogue() = default;
    /// Reads every "*.json" of the folder; throws `std::runtime_error` naming the file and the fault when one is
    /// not an object, or a list holds an entry without an integer "id" or the same id twice.
    static Catalogue load(const std::filesystem::path& folder);

    /// The file of that name without ".json"; an empty object when there is none.
    const json::Value& file(std::string_view name) const;
    /// The list under `key` of a file; empty when there is none.
    const json::Array& list(std::string_view name, std::string_view key) const;
    /// The entry of that id in a list, or null.
    const json::Value* find(std::string_view name, std::string_view key, std::int64_t id) const;

private:
    std::map<std::string, json::Value, std::less<>> m_files;
};

}  // namespace mirufo::server
