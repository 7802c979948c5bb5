/*
 * Runs the rig program as a child process with its standard input and output on two pipes, and
 * talks to it a line at a time. The constructor waits for the greeting; after that post writes
 * commands and readLine collects answers through m_buffer. m_pid and m_to go back to -1 once given
 * up, so the destructor can follow kill or finish without repeating their work.
 */
#include "tests/endurance/Rig.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace mirufo::test {

Rig::Rig(const std::filesystem::path& data, std::uint64_t seed, const std::vector<std::string>& more) {
    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    std::vector<std::string> words = {MIRUFO_ENDURANCE_RIG, data.string(), MIRUFO_ASSET_DIR, std::to_string(seed)};
    words.insert(words.end(), more.begin(), more.end());
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    // execv finds the end of the list by this null. The pointers lead into words, which must not
    // change from here on.
    arguments.push_back(nullptr);
    m_pid = fork();
    if (m_pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        // If the child kept this end, its own input would never reach end of file and finish would
        // go on waiting.
        close(in[1]);
        close(out[0]);
        execv(MIRUFO_ENDURANCE_RIG, arguments.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    m_to = in[1];
    m_from = out[0];
    m_ready = readLine(std::chrono::seconds(60)) == "ok ready";
}

Rig::~Rig() {
    if (m_pid > 0) kill();
    if (m_to >= 0) close(m_to);
    if (m_from >= 0) close(m_from);
}

void Rig::post(const std::string& command) {
    const std::string line = command + "\n";
    if (write(m_to, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return;
}

std::string Rig::send(const std::string& command, std::chrono::seconds limit) {
    post(command);
    return readLine(limit);
}

void Rig::kill(std::chrono::microseconds after) {
    if (m_pid <= 0) return;
    std::this_thread::sleep_for(after);
    ::kill(m_pid, SIGKILL);
    int status = 0;
    // Reaping here means the process is gone when kill returns, so a test can read its files at
    // once.
    waitpid(m_pid, &status, 0);
    m_pid = -1;
}

int Rig::finish() {
    if (m_to >= 0) close(m_to);
    m_to = -1;
    int status = 0;
    if (m_pid > 0) waitpid(m_pid, &status, 0);
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Rig::readLine(std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        // One read can bring two lines; the second stays in m_buffer and is found here without
        // polling.
        const auto end = m_buffer.find('\n');
        if (end != std::string::npos) {
            std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return line;
        }
        // Counted anew on each pass, so output without a newline cannot stretch the limit.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{m_from, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return "";
        char chunk[512];
        const ssize_t got = read(m_from, chunk, sizeof chunk);
        if (got <= 0) return "";
        m_buffer.append(chunk, static_cast<std::size_t>(got));
    }
}

}  // namespace mirufo::test
