#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class InMemoryLink;
class WebSocketLink;

std::shared_ptr<WebSocketLink> openInMemoryWebSocket(const std::string& url, const std::vector<std::string>& headers);

/// The far end of a socket that stays in the process: the driver's embedded realtime server, or a test. Game thread
/// only. What it sends reaches the socket's listener at the next delivery of the mailbox, never inside the call.
class WebSocketPeer {
public:
    /// Hears each text that the socket sends, as it is sent.
    std::function<void(const std::string&)> onMessage;
    /// Hears the socket close its end, or be destroyed.
    std::function<void()> onClose;

    const std::string& url() const { return m_url; }
    /// The value of a header line of the opening, its name in any case; "" when there is none.
    std::string header(std::string_view name) const;
    /// Until either end closes or drops the connection.
    bool isConnected() const;

    void send(std::string text);
    /// Closes with a handshake: the listener hears onClose.
    void close();
    /// Cuts the connection: the listener hears onError. Called while being accepted, it refuses the connection.
    void drop();

    /// Keeps what this end sends, a close or a drop too, until released.
    void hold();
    void release();

private:
    friend class InMemoryLink;
    friend std::shared_ptr<WebSocketLink> openInMemoryWebSocket(const std::string& url,
                                                                const std::vector<std::string>& headers);

    enum class Sent { Message, Close, Drop };
    struct Item {
        Sent kind;
        std::string text;
    };

    void pass(Sent kind, std::string text);
    void deliver(const Item& item) const;
    void opened();

    std::string m_url;
    std::vector<std::string> m_headers;
    std::weak_ptr<InMemoryLink> m_link;
    std::deque<Item> m_kept;
    bool m_accepting = true;
    bool m_holding = false;
    bool m_ended = false;
};

/// Where sockets go whose URL an in-process acceptor takes instead of the network. Game thread only.
class InMemoryWebSocket {
public:
    /// Called once for each socket opened to the route, with the peer that stands for its far end.
    using Acceptor = std::function<void(std::shared_ptr<WebSocketPeer>)>;

    static InMemoryWebSocket* getInstance();

    /// The longest matching prefix wins; a new acceptor for a prefix replaces the old one.
    void route(std::string urlPrefix, Acceptor accept);
    void unroute(const std::string& urlPrefix);

private:
    friend std::shared_ptr<WebSocketLink> openInMemoryWebSocket(const std::string& url,
                                                                const std::vector<std::string>& headers);
    friend InMemoryWebSocket* immortal<InMemoryWebSocket>();
    InMemoryWebSocket() = default;

    std::map<std::string, Acceptor, std::greater<>> m_routes;
};

}  // namespace engine
