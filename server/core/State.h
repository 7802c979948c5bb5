#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/Account.h"
#include "server/core/Json.h"

namespace mirufo::server {

/// A notice that keeps players out while it is on: maintenance, or the entrance limit.
struct Notice {
    int on = 0;
    std::string date;
    std::string description;
    std::string url;
};

/// Everything the server remembers, as one value that goes to one file.
struct State {
    int nextAccountId = 1;
    int nextLifeId = 1;
    Notice maintenance;
    Notice entranceLimit;
    std::vector<Account> accounts;
    /// Each feature's own records that belong to no single player, under the feature's name.
    json::Object sections;

    Account* accountByKey(std::string_view key);
    Account* accountByInviteCode(std::string_view icode);
    Account* account(int id);
    const Account* account(int id) const;
    Account* accountByLife(int lifeId);

    json::Value toJson() const;
    static State fromJson(const json::Value& value);
};

/// A save that would make the state file larger than its loader reads; nothing was written.
class StateTooLarge : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file `DIR/server.json`. Every save writes a temporary file beside it, makes it durable and renames it over
/// the old one, so the file is always either the old state or the new one, never half of each.
class StateFile {
public:
    /// The largest state file the server reads, and so the largest it writes.
    static constexpr std::size_t kLimit = 256 * 1024 * 1024;

    explicit StateFile(std::filesystem::path folder, std::size_t limit = kLimit);

    /// Makes the folder, and any missing folder above it, readable by the owner alone whatever the umask; a folder
    /// that is there already is left as it is. Throws `std::system_error` when one cannot be made.
    void makeFolder() const;

    /// The state in the file; a fresh state when there is none. Throws `std::runtime_error`, with one line that
    /// names the file, when there is one that cannot be read as a state: it is left as it is.
    State load() const;
    /// Throws `StateTooLarge` when the state would be over the limit, and `std::system_error` when the file cannot
    /// be written; either way the file stays as it was.
    void save(const State& state) const;

    const std::filesystem::path& path() const { return m_path; }
    std::size_t limit() const { return m_limit; }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_path;
    std::size_t m_limit;
};

}  // namespace mirufo::server
