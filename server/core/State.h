#pragma once

#include <cstdint>
#include <filesystem>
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

/// The file `DIR/server.json`. Every save writes a temporary file beside it, makes it durable and renames it over
/// the old one, so the file is always either the old state or the new one, never half of each.
class StateFile {
public:
    explicit StateFile(std::filesystem::path folder);

    /// Makes the folder, and any missing folder above it, readable by the owner alone whatever the umask; a folder
    /// that is there already is left as it is. Throws `std::system_error` when one cannot be made.
    void makeFolder() const;

    /// The state in the file; a fresh state when there is none. A file that cannot be read as a state is set aside
    /// under a name of its own, so nothing is lost, and the note says where.
    State load(std::string& note) const;
    /// Throws `std::system_error` when the file cannot be written.
    void save(const State& state) const;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_path;
};

}  // namespace mirufo::server
