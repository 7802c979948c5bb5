#include "server/core/State.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include "server/core/Digest.h"

namespace mirufo::server {

namespace {

constexpr int kVersion = 1;
// The state file holds every account and may grow large; outside input gets far smaller limits.
constexpr json::Limits kFileLimits{.maxBytes = 256 * 1024 * 1024, .maxDepth = 64};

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

StateFile::StateFile(std::filesystem::path folder) : m_folder(std::move(folder)), m_path(m_folder / "server.json") {}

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

State StateFile::load(std::string& note) const {
    note.clear();
    std::ifstream in(m_path, std::ios::binary);
    if (!in) return {};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    in.close();
    const auto value = json::parse(bytes.str(), kFileLimits);
    if (value && value->isObject() && (*value)["version"].integer() == kVersion) return State::fromJson(*value);

    auto aside = m_path;
    aside += ".unreadable";
    for (int n = 1; std::filesystem::exists(aside); ++n) {
        aside = m_path;
        aside += ".unreadable-" + std::to_string(n);
    }
    std::error_code error;
    std::filesystem::rename(m_path, aside, error);
    if (error) throw std::system_error(error, m_path.string());
    note = "could not read " + m_path.string() + "; it is kept as " + aside.string() + " and a new state begins";
    return {};
}

void StateFile::save(const State& state) const {
    const auto text = json::write(state.toJson(), true);
    auto temporary = m_path;
    temporary += ".tmp";
    const auto temporaryName = temporary.string();
    // Owner only: the file names every player, and what it keeps of their keys is still theirs.
    const int file = ::open(temporaryName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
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
