#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class WebSocket;
class WebSocketLink;

enum class WebSocketError {
    /// The connection could not be made, or the other end refused it.
    ConnectionFailure,
    /// An open connection ended without a closing handshake.
    ConnectionLost,
};

/// Hears what happens to a socket, always on the game thread. The socket and the listener may both be destroyed
/// inside any of these calls.
class WebSocketDelegate : public virtual Watchable {
public:
    virtual void onOpen(WebSocket* /*socket*/) {}
    virtual void onMessage(WebSocket* /*socket*/, const std::string& /*text*/) {}
    /// The connection is closed: by close(), by destroying the socket, or by the other end.
    virtual void onClose(WebSocket* /*socket*/) {}
    /// The connection failed or was lost; nothing follows it.
    virtual void onError(WebSocket* /*socket*/, WebSocketError /*error*/) {}
};

/// A WebSocket client connection that carries text messages. It connects by itself once made; the outcome arrives as
/// onOpen or onError. A connecting or open socket that is closed, or destroyed, tells its listener onClose before
/// close() returns; a closed one tells nothing more.
///
/// URLs have the form ws://host[:port][/path]. A URL with an in-process route (see InMemoryWebSocket.h) never reaches
/// the network. `headers` are lines "Name: value" that the opening request carries besides its own.
class WebSocket : public Object {
public:
    enum class State { Connecting, Open, Closed };

    static WebSocket* create(WebSocketDelegate* listener, const std::string& url,
                             const std::vector<std::string>& headers = {}) {
        return engine::create<WebSocket>(listener, url, headers);
    }
    bool init(WebSocketDelegate* listener, const std::string& url, const std::vector<std::string>& headers);
    ~WebSocket() override;

    State readyState() const { return m_state; }
    const std::string& url() const { return m_url; }

    /// Sends one text frame; false, and nothing sent, unless the socket is open.
    bool send(const std::string& text);
    void close();

private:
    friend class WebSocketLink;

    enum class Event { Opened, Message, Closed, Failed };
    void handle(Event event, const std::string& text);

    Weak<WebSocketDelegate> m_listener;
    std::string m_url;
    State m_state = State::Closed;
    std::shared_ptr<WebSocketLink> m_link;
};

}  // namespace engine
