#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "server/core/Clock.h"
#include "server/core/Exchange.h"
#include "server/core/Registry.h"
#include "server/core/Resources.h"
#include "server/core/State.h"
#include "server/core/World.h"

namespace mirufo::server {

struct Config {
    /// Where `server.json` lives; made when missing.
    std::filesystem::path dataDir;
    /// The folder of generated art that "/hd/" serves; none when empty.
    std::filesystem::path resources;
    /// The catalogue folder.
    std::filesystem::path content;
    /// Seconds east of UTC at which the server's day turns.
    int dayOffsetSeconds = 0;
    /// The largest state file read or written; tests make it small.
    std::size_t stateLimit = StateFile::kLimit;
    /// Extra handlers, for tests that need a feature of their own.
    std::function<void(Registry&)> extraHandlers;
};

/// A game request that waits for a slow step (see `Reply::after`). Its step may run on any thread, without holding
/// other calls; the core then finishes it.
class Pending {
public:
    void run();

private:
    friend class Core;
    Pending(Request request, form::Fields fields, const Registry::Route& route, SlowStep step);

    Request m_request;
    form::Fields m_fields;
    const Registry::Route* m_route;
    SlowStep m_step;
    Finish m_finish;
    std::string m_failure;
};

/// The rules of the local game server: request in, answer out; realtime message in, messages out. The listeners,
/// the driver and the tests all come through here; one call is handled at a time, whichever thread it comes from,
/// and a request's slow step runs between calls.
class Core {
public:
    /// Reads the state and the catalogue; throws `std::runtime_error` or `std::system_error` with a clear message
    /// when either cannot be read or the data folder cannot be written. A state file that is there but cannot be
    /// read stops the start, so that no player's account is lost to an empty state.
    Core(Config config, const Clock& clock, std::uint64_t seed);
    ~Core();

    /// Handles a request whole; a slow step runs on the caller's thread while other calls go on.
    Answer handle(const Request& request);
    /// Handles a request as far as it goes among the other calls: its answer, or the slow step it waits for.
    std::variant<Answer, Pending> start(const Request& request);
    /// Ends a request whose slow step has run.
    Answer finish(Pending pending);

    /// A new realtime connection, opened with the login key of the "x-key" header or none; it may speak only for the
    /// life of that key's account.
    ConnectionId connect(std::string_view key);
    /// Whether `key` is an account's login key now; a realtime opening without one is refused.
    bool knowsKey(std::string_view key);
    /// Whether the realtime rules have bound the connection to a player's life ("regist").
    bool registered(ConnectionId connection);
    void receive(ConnectionId connection, std::string_view text);
    void disconnect(ConnectionId connection);
    /// Lets the realtime rules act on their own; the listeners call it ten times a second.
    void tick();
    /// The realtime messages that the calls so far have produced, in order.
    std::vector<SocketMessage> takeMessages();

    /// Runs `look` on the world between two calls, and saves what it changed (the driver and tests use it).
    void inspect(const std::function<void(World&)>& look);

    const StateFile& stateFile() const { return m_stateFile; }
    const Registry& registry() const { return m_registry; }

private:
    std::variant<Answer, Pending> startLocked(const Request& request);
    std::variant<Answer, Pending> api(const Request& request, std::string_view path);
    Answer finishLocked(Pending& pending);
    Answer answer(const Registry::Route& route, Call& call, Reply reply);
    /// Saves the state when a call has changed it. A change that would take the state file past what the server
    /// reads back is undone: the state is read again from the file, the call's realtime messages are dropped, and
    /// the answer is false.
    bool saveIfChanged(std::size_t messagesBefore);

    std::mutex m_mutex;
    Config m_config;
    StateFile m_stateFile;
    ResourceFolder m_resources;
    Registry m_registry;
    std::unique_ptr<World> m_world;
    ConnectionId m_lastConnection = 0;
};

}  // namespace mirufo::server
