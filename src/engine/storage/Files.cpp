/*
 * Turns asset names into paths and reads the files. The setters store folders with a closing
 * slash, so `fullPath` can join by plain concatenation, and `readBytes` relies on `fullPath` for
 * the lookup. The disk is asked on each call, so a file added later is found without a reset.
 */
#include "engine/storage/Files.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "engine/core/Object.h"

namespace engine {
namespace {

std::string asFolder(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool isAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

// Follows symbolic links and refuses folders, so a folder bearing the wanted name does not end the
// search.
bool isFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

Files* Files::getInstance() {
    return immortal<Files>();
}

void Files::setAssetRoot(const std::string& folder) {
    m_assetRoot = asFolder(folder);
}

void Files::setSearchPaths(const std::vector<std::string>& paths) {
    m_searchPaths.clear();
    for (const std::string& path : paths) m_searchPaths.push_back(asFolder(path));
}

void Files::setWritablePath(const std::string& folder) {
    m_writablePath = asFolder(folder);
}

std::string Files::fullPath(const std::string& name) const {
    if (name.empty()) return "";
    if (isAbsolute(name)) return isFile(name) ? name : "";
    for (const std::string& folder : m_searchPaths) {
        // With asset root "/app/" and search path "hd/", "a.png" is tried as "/app/hd/a.png", then
        // below as "/app/a.png".
        std::string path = (isAbsolute(folder) ? folder : m_assetRoot + folder) + name;
        if (isFile(path)) return path;
    }
    std::string path = m_assetRoot + name;
    return isFile(path) ? path : "";
}

std::optional<std::string> Files::readBytes(const std::string& name) const {
    const std::string path = fullPath(name);
    if (path.empty()) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // Only the file's state counts: inserting an empty file sets the fail bit on `bytes`, yet the
    // result is rightly an empty string.
    if (file.bad()) return std::nullopt;
    return std::move(bytes).str();
}

}  // namespace engine
