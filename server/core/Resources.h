#pragma once

#include <filesystem>
#include <string_view>

#include "server/core/Exchange.h"

namespace mirufo::server {

/// The resource server: the folder of generated art, as the game fetches it under "/hd/". It hands out "res.json"
/// and the files that list names, nothing else, so no name can reach outside the folder.
class ResourceFolder {
public:
    ResourceFolder() = default;
    explicit ResourceFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    /// The answer to a GET of `path`; 404 for anything that is not served.
    Answer get(std::string_view path) const;

    /// True for a relative name without "..", empty parts, backslashes or control bytes.
    static bool safeName(std::string_view name);

private:
    bool listed(std::string_view name) const;

    std::filesystem::path m_folder;
};

}  // namespace mirufo::server
