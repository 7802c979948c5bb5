/*
 * Loads a folder of JSON files into a map keyed by file name without extension, and answers
 * lookups by file, list and id. A file is stored once `check` has passed it, so a faulty one stops
 * the load with an exception and no half-filled catalogue comes out. Lookups fall back to an empty
 * value at each step, which lets `list` and `find` build on `file` without testing for a missing
 * one.
 */
#include "server/core/Catalogue.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace mirufo::server {

namespace {

// `file` returns a reference, so the answer for an unknown name has to be an object that outlives
// the call.
const json::Value kNothing = json::Object{};

void check(const std::filesystem::path& path, const json::Value& value) {
    const auto fault = [&](const std::string& what) { throw std::runtime_error(path.string() + ": " + what); };
    if (!value.isObject()) fault("the catalogue file is no JSON object");
    for (const auto& [key, list] : value.object().members()) {
        if (!list.isArray()) continue;
        std::set<std::int64_t> ids;
        for (const auto& entry : list.array()) {
            if (!entry.isObject()) continue;
            if (!entry["id"].isInteger()) fault("an entry of \"" + key + "\" has no integer \"id\"");
            if (!ids.insert(entry["id"].integer()).second) {
                fault("\"" + key + "\" holds the id " + std::to_string(entry["id"].integer()) + " twice");
            }
        }
    }
}

}  // namespace

Catalogue Catalogue::load(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) throw std::runtime_error(folder.string() + ": no such folder");
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") paths.push_back(entry.path());
    }
    // A directory is listed in no set order; sorting makes the same faulty file the one reported
    // on each run.
    std::sort(paths.begin(), paths.end());
    Catalogue catalogue;
    for (const auto& path : paths) {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error(path.string() + ": cannot be read");
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // A file over 16 MiB or nested too deep also comes back without a value, and gets the same
        // message as broken syntax.
        auto value = json::parse(bytes.str(), {.maxBytes = 16 * 1024 * 1024, .maxDepth = 32});
        if (!value) throw std::runtime_error(path.string() + ": not well-formed JSON");
        check(path, *value);
        catalogue.m_files.emplace(path.stem().string(), std::move(*value));
    }
    return catalogue;
}

const json::Value& Catalogue::file(std::string_view name) const {
    const auto found = m_files.find(name);
    return found == m_files.end() ? kNothing : found->second;
}

const json::Array& Catalogue::list(std::string_view name, std::string_view key) const {
    return file(name)[key].array();
}

const json::Value* Catalogue::find(std::string_view name, std::string_view key, std::int64_t id) const {
    for (const auto& entry : list(name, key)) {
        // `check` lets entries that are no objects through. Indexing one gives null, so the
        // integer test skips it.
        if (entry["id"].isInteger() && entry["id"].integer() == id) return &entry;
    }
    return nullptr;
}

}  // namespace mirufo::server
