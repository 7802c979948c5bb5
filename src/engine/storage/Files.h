#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Finds the game's files: pictures, sheets, maps, animations, sounds and fonts.
///
/// A name is looked up in each search path in turn and at last in the asset folder itself, the one that came with
/// the program. A search path is a folder inside the asset folder ("hd") or an absolute folder (the writable one,
/// where updated resources are kept). Game thread only.
class Files {
public:
    static Files* getInstance();

    /// The folder of the program's own assets; the program sets it once at start.
    void setAssetRoot(const std::string& folder);
    const std::string& getAssetRoot() const { return m_assetRoot; }

    /// Replaces the whole list. The asset folder stays the last place looked in, without being listed.
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    /// The folder for resources the game writes itself, ending in "/"; "" until a data folder is opened.
    void setWritablePath(const std::string& folder);
    const std::string& getWritablePath() const { return m_writablePath; }

    /// The path of the first file of that name along the search paths, the asset folder last; an absolute name
    /// stands for itself. "" when there is none.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPath(name).empty(); }

    /// The whole file that `fullPath` finds. Nothing when there is none or it cannot be read.
    std::optional<std::string> readBytes(const std::string& name) const;

private:
    std::string m_assetRoot;
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
};

}  // namespace engine
