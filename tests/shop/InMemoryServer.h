#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/HttpClient.h"
#include "server/core/Clock.h"
#include "server/core/Core.h"

namespace mirufo::test {

/// The real server rules answering the game's requests inside the process, keeping their state in a folder, so
/// that a process started again on the folder finds the same server.
class InMemoryServer {
public:
    static constexpr const char* kUrl = "http://shop.test";

    explicit InMemoryServer(const std::filesystem::path& folder);
    ~InMemoryServer();

    server::Core& core() { return *m_core; }
    /// Answers a request in place of the server when it gives an answer.
    std::function<std::optional<engine::HttpAnswer>(const engine::HttpCall&)> answer;
    /// Every request, as it came.
    std::function<void(const engine::HttpCall&)> seen;

private:
    server::SetClock m_clock{1'800'000'000'000};
    std::unique_ptr<server::Core> m_core;
};

}  // namespace mirufo::test
