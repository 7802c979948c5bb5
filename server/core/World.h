#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "server/core/Catalogue.h"
#include "server/core/Clock.h"
#include "server/core/Exchange.h"
#include "server/core/Json.h"
#include "server/core/Random.h"
#include "server/core/State.h"

namespace mirufo::server {

/// One open realtime connection, and the life it speaks for once a handler has bound it.
struct Connection {
    ConnectionId id = 0;
    /// The account whose login key opened the connection; 0 when none did. Only its life may be bound.
    int accountId = 0;
    int lifeId = 0;
    /// What the realtime handlers keep of this connection.
    json::Object data;
};

/// What every handler works on: the state, the catalogue, the clock, chance and the realtime connections.
/// Handlers run one at a time, so none of it needs a lock.
class World {
public:
    World(State state, Catalogue catalogue, const Clock& clock, std::uint64_t seed, int dayOffsetSeconds);

    State& state() { return m_state; }
    const Catalogue& catalogue() const { return m_catalogue; }
    Random& random() { return m_random; }
    /// Chance for the invite codes alone, from the same seed: the codes follow the seed and the order of the
    /// registrations, whatever rolls the rules made in between, and at whatever time.
    Random& codes() { return m_codes; }
    std::int64_t milliseconds() const { return m_clock.milliseconds(); }
    std::int64_t seconds() const { return m_clock.seconds(); }
    /// The number of the current day, with days starting at local midnight.
    std::int64_t day() const;
    /// Seconds east of UTC at which the day turns, for rules that keep to local hours.
    int dayOffsetSeconds() const { return m_dayOffset; }

    /// Marks the state as changed, so that it is saved when the current call ends.
    void changed() { m_changed = true; }
    bool takeChanged() { return std::exchange(m_changed, false); }

    /// Queues a realtime message; it is sent once the current call returns.
    void send(ConnectionId to, const json::Value& message);
    /// Sends the same message to every connection bound to a life, but for `except`.
    void sendToAll(const json::Value& message, ConnectionId except = 0);
    void close(ConnectionId connection);
    std::vector<SocketMessage> takeMessages() { return std::exchange(m_messages, {}); }
    /// How many messages wait; dropping back to such a count takes back what was queued since.
    std::size_t queuedMessages() const { return m_messages.size(); }
    void dropMessagesFrom(std::size_t count) {
        if (count < m_messages.size()) m_messages.resize(count);
    }

    std::map<ConnectionId, Connection>& connections() { return m_connections; }
    Connection* connection(ConnectionId id);
    Connection* connectionOfLife(int lifeId);

private:
    State m_state;
    Catalogue m_catalogue;
    const Clock& m_clock;
    Random m_random;
    Random m_codes;
    int m_dayOffset;
    bool m_changed = false;
    std::vector<SocketMessage> m_messages;
    std::map<ConnectionId, Connection> m_connections;
};

}  // namespace mirufo::server
