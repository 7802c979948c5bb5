/*
 * Joins a client socket to a peer object in the same process, without any network.
 * openInMemoryWebSocket() finds the acceptor for a URL, makes the peer and its link, and lets the
 * acceptor set the peer up before the opening is reported. Text from the socket goes straight to
 * the peer's handlers, while what the peer sends goes through pass() and deliver() to the link,
 * whose reports wait in the mailbox. While the peer is accepting or holding, its items queue in
 * m_kept.
 */
#include "engine/net/InMemoryWebSocket.h"

#include <algorithm>
#include <cctype>

#include "engine/net/WebSocketLink.h"

namespace engine {

/// Joins a socket to its peer.
class InMemoryLink final : public WebSocketLink {
public:
    explicit InMemoryLink(std::shared_ptr<WebSocketPeer> peer) : m_peer(std::move(peer)) {}

    void send(std::string text) override {
        if (m_peer->m_ended) return;
        // A copy, since the handler may replace itself.
        if (const auto handler = m_peer->onMessage) handler(text);
    }

    void close() override {
        if (m_peer->m_ended) return;
        // Set before the handler runs, so that whatever the handler sends or closes on this peer
        // is ignored.
        m_peer->m_ended = true;
        // Items still held are discarded, and a later release() finds nothing to deliver.
        m_peer->m_kept.clear();
        if (const auto handler = m_peer->onClose) handler();
    }

    void opened() { reportOpened(); }
    void message(std::string text) { reportMessage(std::move(text)); }
    void closed() { reportClosed(); }
    void failed() { reportFailed(); }

private:
    // The link owns the peer, and the peer knows the link only weakly. Two owning pointers would
    // keep both alive for good.
    std::shared_ptr<WebSocketPeer> m_peer;
};

std::string WebSocketPeer::header(std::string_view name) const {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const std::string& line : m_headers) {
        const std::string_view text(line);
        const auto colon = text.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view key = text.substr(0, colon);
        // With both ends given, std::equal also compares the lengths, so "Host" does not match
        // "Hostname".
        const bool same = std::equal(key.begin(), key.end(), name.begin(), name.end(),
                                     [&](char a, char b) { return lower(a) == lower(b); });
        if (!same) continue;
        const auto start = text.find_first_not_of(' ', colon + 1);
        return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
    }
    return {};
}

bool WebSocketPeer::isConnected() const {
    return !m_ended && !m_link.expired();
}

void WebSocketPeer::send(std::string text) {
    pass(Sent::Message, std::move(text));
}

void WebSocketPeer::close() {
    pass(Sent::Close, {});
}

void WebSocketPeer::drop() {
    pass(Sent::Drop, {});
}

void WebSocketPeer::hold() {
    m_holding = true;
}

void WebSocketPeer::release() {
    m_holding = false;
    // During the accepting phase only the flag is cleared; opened() sends the queue on afterwards.
    if (m_accepting) return;
    while (!m_kept.empty()) {
        const Item item = std::move(m_kept.front());
        m_kept.pop_front();
        deliver(item);
    }
}

void WebSocketPeer::pass(Sent kind, std::string text) {
    if (m_ended) return;
    // Marked at once, even if the close or drop itself has to queue. Later sends are then ignored,
    // while deliver() does not look at the flag and can still pass on what was queued.
    if (kind != Sent::Message) m_ended = true;
    if (m_accepting || m_holding) {
        m_kept.push_back({kind, std::move(text)});
    } else {
        deliver({kind, std::move(text)});
    }
}

void WebSocketPeer::deliver(const Item& item) const {
    // Once the socket side has let go of its link, items are silently discarded.
    const std::shared_ptr<InMemoryLink> link = m_link.lock();
    if (!link) return;
    switch (item.kind) {
        case Sent::Message: link->message(item.text); return;
        case Sent::Close: link->closed(); return;
        case Sent::Drop: link->failed(); return;
    }
}

void WebSocketPeer::opened() {
    m_accepting = false;
    // One drop anywhere in the queue refuses the connection, even while holding, and messages
    // queued around it are never delivered.
    const bool refused =
        std::any_of(m_kept.begin(), m_kept.end(), [](const Item& item) { return item.kind == Sent::Drop; });
    if (refused) {
        m_kept.clear();
        if (const auto link = m_link.lock()) link->failed();
        return;
    }
    // The opening is reported ahead of the queued messages, since a socket that is still
    // connecting ignores text.
    if (const auto link = m_link.lock()) link->opened();
    if (!m_holding) release();
}

InMemoryWebSocket* InMemoryWebSocket::getInstance() {
    return immortal<InMemoryWebSocket>();
}

void InMemoryWebSocket::route(std::string urlPrefix, Acceptor accept) {
    m_routes.insert_or_assign(std::move(urlPrefix), std::move(accept));
}

void InMemoryWebSocket::unroute(const std::string& urlPrefix) {
    m_routes.erase(urlPrefix);
}

std::shared_ptr<WebSocketLink> openInMemoryWebSocket(const std::string& url, const std::vector<std::string>& headers) {
    const auto& routes = InMemoryWebSocket::getInstance()->m_routes;
    // The map runs from the greatest key down, so the first prefix found is the longest.
    const auto found =
        std::find_if(routes.begin(), routes.end(), [&](const auto& entry) { return url.starts_with(entry.first); });
    if (found == routes.end()) return nullptr;

    // A copy, so the acceptor may change the routes while it runs.
    const InMemoryWebSocket::Acceptor accept = found->second;
    auto peer = std::make_shared<WebSocketPeer>();
    peer->m_url = url;
    peer->m_headers = headers;
    auto link = std::make_shared<InMemoryLink>(peer);
    // Needed before the acceptor is called: without it isConnected() would be false in there.
    peer->m_link = link;
    // What the acceptor sends waits for the opening, and a drop in it refuses the connection.
    accept(peer);
    peer->opened();
    return link;
}

}  // namespace engine
