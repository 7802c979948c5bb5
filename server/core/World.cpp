/*
 * Queues what handlers want sent and finds connections by id or by life. send, sendToAll and close
 * append to one list in call order, so a close queued after a message stays behind it until
 * takeMessages hands the list over.
 */
#include "server/core/World.h"

namespace mirufo::server {

namespace {

// Sets the invite codes' stream apart from the rules' one of the same seed.
constexpr std::uint64_t kCodeStream = 0x6d69727566'6f6963ULL;

}  // namespace

// The clock is held by reference and must outlive the world.
World::World(State state, Catalogue catalogue, const Clock& clock, std::uint64_t seed, int dayOffsetSeconds)
    : m_state(std::move(state)),
      m_catalogue(std::move(catalogue)),
      m_clock(clock),
      m_random(seed),
      m_codes(seed ^ kCodeStream),
      m_dayOffset(dayOffsetSeconds) {}

std::int64_t World::day() const {
    const auto local = seconds() + m_dayOffset;
    // Integer division rounds toward zero, so negative times are shifted to round down: -1 gives
    // -86400 / 86400 = -1, not day 0.
    return local >= 0 ? local / 86400 : (local - 86399) / 86400;
}

void World::send(ConnectionId to, const json::Value& message) {
    if (!m_connections.contains(to)) return;
    m_messages.push_back({.to = to, .text = json::write(message)});
}

void World::sendToAll(const json::Value& message, ConnectionId except) {
    const auto text = json::write(message);
    for (const auto& [id, connection] : m_connections) {
        if (id != except && connection.lifeId != 0) m_messages.push_back({.to = id, .text = text});
    }
}

void World::close(ConnectionId connection) {
    if (!m_connections.contains(connection)) return;
    m_messages.push_back({.to = connection, .close = true});
}

Connection* World::connection(ConnectionId id) {
    const auto found = m_connections.find(id);
    return found == m_connections.end() ? nullptr : &found->second;
}

Connection* World::connectionOfLife(int lifeId) {
    for (auto& [id, connection] : m_connections) {
        // Life 0 means unbound; without this test, asking for it would return an unbound
        // connection.
        if (lifeId != 0 && connection.lifeId == lifeId) return &connection;
    }
    return nullptr;
}

}  // namespace mirufo::server
