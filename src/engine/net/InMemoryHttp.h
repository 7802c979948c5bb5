#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "engine/net/HttpClient.h"

namespace engine {

/// Answers HTTP requests inside the process: the embedded local server of the driver, and tests, which can also
/// hold, drop and spoil answers on their way back. Game thread only.
///
/// A request whose URL starts with a route's prefix goes to that route's handler when it is sent, and its answer
/// reaches the callback at the next delivery of the mailbox, never inside `send`. Other requests go to the network.
class InMemoryHttp {
public:
    using Handler = std::function<HttpAnswer(const HttpCall&)>;
    static constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

    static InMemoryHttp* getInstance();

    /// The longest matching prefix wins. A new handler for a prefix replaces the old one.
    void route(std::string urlPrefix, Handler handler);
    /// A route that gives every request the same answer.
    void route(std::string urlPrefix, HttpAnswer answer);
    void unroute(const std::string& urlPrefix);

    /// Keeps every answer from now on, until it is released.
    void hold();
    /// Sends on the `count` oldest answers kept. With all of them gone, answers flow freely again.
    void release(std::size_t count = kAll);
    std::size_t heldCount() const { return m_held.size(); }

    /// The next `count` requests get no answer (code -1), as if the connection had been lost; no handler sees them.
    void drop(std::size_t count = 1);
    /// The next `count` answers lose the second half of their body, as if cut off on the way.
    void spoil(std::size_t count = 1);

private:
    friend class HttpClient;
    friend InMemoryHttp* immortal<InMemoryHttp>();
    InMemoryHttp() = default;

    struct Answered {
        std::function<void(HttpAnswer)> deliver;
        HttpAnswer answer;
    };

    /// Takes a request when a route matches; `deliver` is then posted with the answer.
    bool take(const HttpCall& call, std::function<void(HttpAnswer)> deliver);

    std::map<std::string, Handler, std::greater<>> m_routes;
    std::deque<Answered> m_held;
    bool m_holding = false;
    std::size_t m_drops = 0;
    std::size_t m_spoils = 0;
};

}  // namespace engine
