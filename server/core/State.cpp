#include "server/core/State.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "server/core/Digest.h"

namespace mirufo::server {

namespace {

constexpr int kVersion = 1;
// The state's nesting is the code's own, far below this; outside input gets far smaller limits.
constexpr int kFileDepth = 64;
constexpr std::size_t kMiB = 1024 * 1024;

std::string size(std::size_t bytes) {
    return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MiB" : std::to_string(bytes) + " bytes";
}

json::Value noticeJson(const Notice& notice) {
    return json::Object{
        {"on", notice.on}, {"date", notice.date}, {"description", notice.description}, {"url", notice.url}};
}

Notice noticeFromJson(const json::Value& value) {
    return {.on = value["on"].integer32(),
            .date = value["date"].text(),
            .description = value["description"].text(),
            .url = value["url"].text()};
}

[[noreturn]] void fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

void writeAll(int file, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        const auto written = ::write(file, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            fail(path);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// A new file of the owner's alone, made here and now: a link or a file left at the name is taken away first, never
/// followed or written into.
int createAfresh(const std::string& path) {
    for (int attempt = 0;; ++attempt) {
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (file >= 0 || errno != EEXIST || attempt > 0) return file;
        // Unlinking a name removes that name, a link itself, whatever it points to.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
    }
}

}  // namespace

Account* State::accountByKey(std::string_view key) {
    if (key.empty()) return nullptr;
    const auto wanted = digest(key);
    for (auto& account : accounts) {
        if (!account.keyDigest.empty() && account.keyDigest == wanted) return &account;
    }
    return nullptr;
}

Account* State::accountByInviteCode(std::string_view icode) {
    if (icode.empty()) return nullptr;
    for (auto& account : accounts) {
        if (account.avatar.icode == icode) return &account;
    }
    return nullptr;
}

Account* State::account(int id) {
    for (auto& account : accounts) {
        if (account.id == id) return &account;
    }
    return nullptr;
}

const Account* State::account(int id) const {
    return const_cast<State*>(this)->account(id);
}

Account* State::accountByLife(int lifeId) {
    for (auto& account : accounts) {
        if (account.life.id == lifeId) return &account;
    }
    return nullptr;
}

json::Value State::toJson() const {
    json::Array list;
    for (const auto& account : accounts) list.push_back(accountToState(account));
    return json::Object{
        {"version", kVersion},
        {"nextaccountid", nextAccountId},
        {"nextlifeid", nextLifeId},
        {"maintenance", noticeJson(maintenance)},
        {"entrancelimit", noticeJson(entranceLimit)},
        {"accounts", std::move(list)},
        {"sections", sections},
    };
}

State State::fromJson(const json::Value& value) {
    State state;
    state.nextAccountId = value["nextaccountid"].integer32(1);
    state.nextLifeId = value["nextlifeid"].integer32(1);
    state.maintenance = noticeFromJson(value["maintenance"]);
    state.entranceLimit = noticeFromJson(value["entrancelimit"]);
    for (const auto& account : value["accounts"].array()) state.accounts.push_back(accountFromState(account));
    state.sections = value["sections"].object();
    return state;
}

StateFile::StateFile(std::filesystem::path folder, std::size_t limit)
    : m_folder(std::move(folder)), m_path(m_folder / "server.json"), m_limit(limit) {}

void StateFile::makeFolder() const {
    std::filesystem::path made;
    for (const auto& part : m_folder) {
        made /= part;
        // The mode is only ever narrowed by the umask, so 0700 stays 0700 even under a umask of 000.
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) fail(made.string());
    }
    if (!std::filesystem::is_directory(m_folder)) {
        throw std::system_error(std::make_error_code(std::errc::not_a_directory), m_folder.string());
    }
}

State StateFile::load() const {
    const auto unreadable = [&](const std::string& why) {
        return std::runtime_error("the state file " + m_path.string() +
                                  " cannot be read, and is left as it is: " + why);
    };
    const int file = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        if (errno == ENOENT) return {};
        throw unreadable(std::strerror(errno));
    }
    std::string bytes;
    char block[64 * 1024];
    while (bytes.size() <= m_limit) {
        const auto got = ::read(file, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            ::close(file);
            throw unreadable(std::strerror(error));
        }
        if (got == 0) break;
        bytes.append(block, static_cast<std::size_t>(got));
    }
    ::close(file);
    if (bytes.size() > m_limit) throw unreadable("it is over " + size(m_limit));
    const auto value = json::parse(bytes, {.maxBytes = m_limit, .maxDepth = kFileDepth});
    if (!value || !value->isObject()) throw unreadable("it is no JSON object");
    if ((*value)["version"].integer() != kVersion) {
        throw unreadable("its version is " + json::write((*value)["version"]) + ", not " + std::to_string(kVersion));
    }
    return State::fromJson(*value);
}

void StateFile::save(const State& state) const {
    const auto text = json::write(state.toJson(), true);
    if (text.size() > m_limit) {
        throw StateTooLarge("the state would take " + size(text.size()) + ", over the " + size(m_limit) +
                            " the server reads back");
    }
    auto temporary = m_path;
    temporary += ".tmp";
    const auto temporaryName = temporary.string();
    // Owner only: the file names every player, and what it keeps of their keys is still theirs.
    const int file = createAfresh(temporaryName);
    if (file < 0) fail(temporaryName);
    try {
        writeAll(file, text, temporaryName);
        if (::fsync(file) != 0) fail(temporaryName);
    } catch (...) {
        ::close(file);
        ::unlink(temporaryName.c_str());
        throw;
    }
    if (::close(file) != 0) fail(temporaryName);
    if (std::rename(temporaryName.c_str(), m_path.c_str()) != 0) fail(m_path.string());
    // The rename itself is durable only once the folder is.
    const int folder = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

}  // namespace mirufo::server
