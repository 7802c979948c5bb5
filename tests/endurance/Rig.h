#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace mirufo::test {

/// The game in a process of its own (tests/endurance/rig), played a line at a time and killed with SIGKILL
/// whenever a test says, as the shop's purchase tests do it.
class Rig {
public:
    /// Starts the rig on the data folder with its arguments after it; `ready` says whether it came up.
    Rig(const std::filesystem::path& data, std::uint64_t seed, const std::vector<std::string>& more = {});
    ~Rig();
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    bool ready() const { return m_ready; }
    /// The rig's answer to the command; "" when it said nothing within `limit`.
    std::string send(const std::string& command, std::chrono::seconds limit = std::chrono::seconds(120));
    /// Sends the command without waiting for its answer.
    void post(const std::string& command);
    /// SIGKILL, whatever the process is doing, after `after` of real time: nothing of it runs any more.
    void kill(std::chrono::microseconds after = {});
    /// Closes its input, so that it ends by itself, and waits for it; its exit status.
    int finish();

private:
    std::string readLine(std::chrono::seconds limit);

    pid_t m_pid = -1;
    int m_to = -1;
    int m_from = -1;
    std::string m_buffer;
    bool m_ready = false;
};

}  // namespace mirufo::test
