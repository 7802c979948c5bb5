/*
 * Runs the state of a client socket from Connecting through Open to Closed and tells its listener
 * of the changes. init() chooses the transport, in-process first and network otherwise. The
 * transport's reports come back through the mailbox into handle(), while send() and close() go
 * directly to the link. Detaching the link cuts off reports that are still on their way.
 */
#include "engine/net/WebSocket.h"

#include "engine/core/Mailbox.h"
#include "engine/net/WebSocketLink.h"

namespace engine {

void WebSocketLink::report(WebSocket::Event event, std::string text) {
    // The task owns the link, so the link outlives the wait. The socket is looked up only when the
    // task runs, so a report posted before detach() is discarded after it.
    mailbox::post([link = shared_from_this(), event, text = std::move(text)] {
        if (link->m_socket) link->m_socket->handle(event, text);
    });
}

bool WebSocket::init(WebSocketDelegate* listener, const std::string& url, const std::vector<std::string>& headers) {
    m_listener = listener;
    m_url = url;
    m_state = State::Connecting;
    m_link = openInMemoryWebSocket(url, headers);
    if (!m_link) m_link = openNetworkWebSocket(url, headers);
    // No report can come before this: they all wait for the mailbox.
    m_link->m_socket = this;
    return true;
}

WebSocket::~WebSocket() {
    // Tells the listener onClose if the socket was still connecting or open; a closed one returns
    // early.
    close();
    if (m_link) m_link->detach();
}

bool WebSocket::send(const std::string& text) {
    if (m_state != State::Open) return false;
    m_link->send(text);
    return true;
}

void WebSocket::close() {
    if (m_state == State::Closed) return;
    // Set first, so a second close() from within these calls returns at once.
    m_state = State::Closed;
    m_link->close();
    m_link->detach();
    // Last: the listener may destroy this socket.
    if (WebSocketDelegate* listener = m_listener) listener->onClose(this);
}

void WebSocket::handle(Event event, const std::string& text) {
    WebSocketDelegate* listener = m_listener;
    // Each report ends with the listener's call, since the listener may destroy this socket.
    switch (event) {
        case Event::Opened:
            if (m_state != State::Connecting) return;
            m_state = State::Open;
            if (listener) listener->onOpen(this);
            return;
        case Event::Message:
            // Text that arrives in any state but Open is ignored.
            if (m_state == State::Open && listener) listener->onMessage(this, text);
            return;
        case Event::Closed:
            m_state = State::Closed;
            m_link->detach();
            if (listener) listener->onClose(this);
            return;
        case Event::Failed: {
            // Has to be worked out before the state changes, as it depends on whether the socket
            // had been open.
            const WebSocketError error =
                m_state == State::Open ? WebSocketError::ConnectionLost : WebSocketError::ConnectionFailure;
            m_state = State::Closed;
            m_link->detach();
            if (listener) listener->onError(this, error);
            return;
        }
    }
}

}  // namespace engine
