#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "desktop/host/Options.h"
#include "server/core/Clock.h"

namespace mirufo::host {

/// The game's own time as the server's clock, for a server in memory, so that a seed replays the same game.
class GameClock final : public server::Clock {
public:
    std::int64_t milliseconds() const override;
};

/// The local game server, started with the game when no other server is named: over real loopback HTTP and
/// WebSocket for the window, in memory and on game time for the driver.
class LocalServer {
public:
    enum class Reach { loopback, inMemory };

    /// Null, with one line in `error`, when the server cannot start.
    static std::unique_ptr<LocalServer> start(const Options& options, Reach reach, std::string& error);
    /// The seed of the server's rolls and invite codes (login keys and take-over codes never follow it): the one
    /// asked for; else, in the window, a new one at each launch, and for the driver always the same, so that a game
    /// replays.
    static std::uint64_t seedFor(const Options& options, Reach reach);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    const std::string& apiUrl() const { return m_apiUrl; }
    const std::string& resourceUrl() const { return m_resourceUrl; }
    const std::string& realtimeUrl() const { return m_realtimeUrl; }

private:
    struct Running;
    LocalServer();

    std::unique_ptr<Running> m_running;
    std::string m_apiUrl;
    std::string m_resourceUrl;
    std::string m_realtimeUrl;
};

}  // namespace mirufo::host
