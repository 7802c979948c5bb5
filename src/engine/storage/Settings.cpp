/*
 * Keeps a small key-value store in memory and mirrors it to one JSON file. `open` replaces
 * whatever memory holds with the file's object; after that the getters and setters touch only the
 * map, and `flush` writes it back when something changed. Two flags steer the writing: one says
 * that memory may differ from the file, the other that a damaged file still sits at the path. A
 * path has to be opened before a flush can reach the disk.
 */
#include "engine/storage/Settings.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Json.h"

namespace engine {
namespace {

constexpr unsigned kOwnerOnly = 0600;

// Absence is kept apart from failure: a missing file is a normal empty start, while an unreadable
// one is set aside.
enum class ReadResult { kRead, kAbsent, kUnreadable };

ReadResult readWhole(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? ReadResult::kAbsent : ReadResult::kUnreadable;
    // The login key is in there: whatever made the file readable by others, it is the owner's alone from now on.
    struct stat info {};
    // Works on the open descriptor, so the mode changes on the very file being read. Mode 0644
    // leaves 044 under the mask and is narrowed; 0600 leaves 0 and is not touched.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 077) != 0) ::fchmod(fd, kOwnerOnly);
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            // A signal broke the read off before any byte came; nothing is lost by asking again.
            if (errno == EINTR) continue;
            ::close(fd);
            return ReadResult::kUnreadable;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return ReadResult::kRead;
}

// Keeps a damaged store for whoever wants to look at it, under a name no other one has.
bool setAside(const std::string& path) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // The stamp counts whole seconds, so two damaged files may ask for the same name. The first
    // try has no suffix, later ones end in -1 to -99.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string target = fmt::format("{}.broken-{}", path, stamp);
        if (attempt > 0) target += fmt::format("-{}", attempt);
        // The kernel checks for the target and renames in one step, so an earlier copy is never
        // replaced, even if it appears between two tries.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

}  // namespace

Settings* Settings::getInstance() {
    return immortal<Settings>();
}

void Settings::open(const std::string& path) {
    m_values.clear();
    m_path = path;
    m_changed = false;
    m_blocked = false;
    std::string bytes;
    const ReadResult read = readWhole(path, bytes);
    if (read == ReadResult::kAbsent) return;
    if (read == ReadResult::kRead) {
        std::optional<picojson::value> json = parseJson(bytes);
        if (json && json->is<picojson::object>()) {
            // Loading leaves `m_changed` false: memory and file agree, so a flush right after
            // writes nothing.
            m_values = std::move(json->get<picojson::object>());
            return;
        }
    }
    if (!setAside(path)) {
        std::fprintf(stderr,
                     "mirufo: the settings file %s is damaged and cannot be moved aside; settings will not be saved\n",
                     path.c_str());
        m_blocked = true;
    }
}

bool Settings::has(const std::string& key) const {
    return m_values.contains(key);
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    const auto found = m_values.find(key);
    if (found == m_values.end() || !found->second.is<bool>()) return fallback;
    return found->second.get<bool>();
}

int Settings::getInt(const std::string& key, int fallback) const {
    const auto found = m_values.find(key);
    if (found == m_values.end() || !found->second.is<double>()) return fallback;
    const double number = found->second.get<double>();
    // The clamp comes before the cast, because casting a double outside int's range is undefined.
    // 3e9 gives 2147483647 here.
    if (number >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (number <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(number);
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    const auto found = m_values.find(key);
    if (found == m_values.end() || !found->second.is<std::string>()) return fallback;
    return found->second.get<std::string>();
}

void Settings::setBool(const std::string& key, bool value) {
    set(key, picojson::value(value));
}

void Settings::setInt(const std::string& key, int value) {
    set(key, picojson::value(static_cast<double>(value)));
}

void Settings::setString(const std::string& key, const std::string& value) {
    set(key, picojson::value(value));
}

void Settings::set(const std::string& key, picojson::value value) {
    // The map gets a copy, so `value` is still whole for the comparison and the move below.
    auto [place, added] = m_values.try_emplace(key, value);
    if (!added) {
        // Setting what is already there does not mark the store as changed, which spares the next
        // flush a write.
        if (place->second == value) return;
        place->second = std::move(value);
    }
    m_changed = true;
}

bool Settings::flush() {
    // Nothing to write counts as success, except on a blocked store, which reports failure whether
    // or not values changed.
    if (m_path.empty() || !m_changed) return !m_blocked;
    if (m_blocked) return false;
    if (!writeFileAtomically(m_path, picojson::value(m_values).serialize(true), kOwnerOnly)) return false;
    // Cleared only after the write succeeded, so a failed flush is tried again by the next one.
    m_changed = false;
    return true;
}

}  // namespace engine
