#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebSocket.h"

namespace engine {

/// What joins a socket on the game thread to the transport that carries it: the network, or a peer in the process.
/// The transport calls the reporting functions from any thread; each report reaches the socket through the mailbox,
/// and none reaches a socket that has been destroyed. Engine use only.
class WebSocketLink : public std::enable_shared_from_this<WebSocketLink> {
public:
    virtual ~WebSocketLink() = default;

    /// Game thread. Neither calls the socket back.
    virtual void send(std::string text) = 0;
    virtual void close() = 0;

    /// Game thread: from now on nothing reaches the socket.
    void detach() { m_socket = nullptr; }

protected:
    void reportOpened() { report(WebSocket::Event::Opened, {}); }
    void reportMessage(std::string text) { report(WebSocket::Event::Message, std::move(text)); }
    void reportClosed() { report(WebSocket::Event::Closed, {}); }
    /// Before the opening, a failure to connect; after it, a lost connection.
    void reportFailed() { report(WebSocket::Event::Failed, {}); }

private:
    friend class WebSocket;

    void report(WebSocket::Event event, std::string text);

    WebSocket* m_socket = nullptr;
};

/// The network transport; it reports a URL that it cannot use as a failure. `headers` are "Name: value" lines.
std::shared_ptr<WebSocketLink> openNetworkWebSocket(const std::string& url, const std::vector<std::string>& headers);
/// The in-process transport; null when no route takes the URL.
std::shared_ptr<WebSocketLink> openInMemoryWebSocket(const std::string& url, const std::vector<std::string>& headers);

}  // namespace engine
