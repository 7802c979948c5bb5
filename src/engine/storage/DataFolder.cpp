/*
 * Prepares the data folder and its resources folder, proves by a trial file that each takes
 * writes, and only then points `Files` and `Settings` at them. A failure on the way therefore
 * leaves both singletons as they were, with the reason in `error`.
 */
#include "engine/storage/DataFolder.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace engine {
namespace {

bool makeFolder(const std::filesystem::path& folder, unsigned mode, std::string& error) {
    std::error_code failure;
    if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), failure);
    // A folder that already exists counts as success and keeps its own permissions; `mode` applies
    // only to one made here.
    if (!failure && ::mkdir(folder.c_str(), mode) != 0 && errno != EEXIST) {
        failure = std::error_code(errno, std::generic_category());
    }
    // `EEXIST` is also what `mkdir` reports when a plain file has the name, so the kind is checked
    // too.
    if (!failure && !std::filesystem::is_directory(folder, failure) && !failure) {
        failure = std::make_error_code(std::errc::not_a_directory);
    }
    if (failure) error = fmt::format("cannot make the folder {}: {}", folder.string(), failure.message());
    return !failure;
}

// Permission bits say little to root or on a read-only disk: only a real file tells.
bool canWriteIn(const std::filesystem::path& folder, std::string& error) {
    std::string probe = folder / ".write-test-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        error = fmt::format("cannot write in the folder {}: {}", folder.string(), std::strerror(errno));
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace

bool openDataFolder(const std::string& folder, std::string& error) {
    std::filesystem::path root = std::filesystem::absolute(folder.empty() ? "." : folder).lexically_normal();
    // A trailing slash leaves an empty last part: "/x/saves/" becomes "/x/saves", and "." in "/x"
    // becomes "/x/" and then "/x".
    if (!root.has_filename()) root = root.parent_path();
    const std::filesystem::path resources = root / "resources";
    if (!makeFolder(root, 0700, error) || !canWriteIn(root, error)) return false;
    if (!makeFolder(resources, 0755, error) || !canWriteIn(resources, error)) return false;
    Files::getInstance()->setWritablePath(resources);
    Settings::getInstance()->open(root / "settings.json");
    return true;
}

}  // namespace engine
