// The realtime listener: WebSocket connections on loopback, each a connection of the core.

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <deque>
#include <map>
#include <optional>

#include "server/core/Core.h"
#include "server/net/Acceptor.h"
#include "server/net/Parts.h"

namespace mirufo::server {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// The opening request must come whole within this time, as a game request must.
constexpr auto kOpeningTimeout = std::chrono::seconds(5);
// The game registers as soon as the server has spoken first; a connection that has not done so by then holds a
// place that players need.
constexpr auto kRegisterTimeout = std::chrono::seconds(5);
// What may wait to be sent to one connection. The game's messages are a few hundred bytes; a peer that lets this
// much pile up reads nothing, and is let go rather than fed the server's memory.
constexpr std::size_t kMostQueued = 256 * 1024;

class Session;

/// The open sessions by connection, which messages are handed to.
struct Hub {
    explicit Hub(Core& core) : core(core) {}
    void deliver(std::vector<SocketMessage> messages);

    Core& core;
    std::map<ConnectionId, std::weak_ptr<Session>> sessions;
};

class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, std::unique_ptr<Ticket> ticket, std::shared_ptr<Hub> hub)
        : m_socket(std::move(socket)),
          m_registering(m_socket.get_executor()),
          m_ticket(std::move(ticket)),
          m_hub(std::move(hub)) {}

    /// Reads the opening request first: its "x-key" says whose connection this is.
    void start() {
        m_ticket->closeWith([weak = weak_from_this()] {
            if (const auto self = weak.lock()) self->end();
        });
        m_opening.emplace();
        m_opening->header_limit(RequestLimits::kHeaders);
        m_opening->body_limit(0);
        beast::get_lowest_layer(m_socket).expires_after(kOpeningTimeout);
        http::async_read(m_socket.next_layer(), m_buffer, *m_opening,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->onOpening(error); });
    }

    void send(std::string text) {
        if (m_closing || m_finished) return;
        m_queued += text.size();
        if (m_queued > kMostQueued) return overflow();
        m_queue.push_back(std::move(text));
        if (!m_writing) writeNext();
    }

    /// Closes once what is queued has gone out.
    void closeWhenSent() {
        if (m_closing || m_finished) return;
        m_closing = true;
        if (!m_writing) close();
    }

    /// Leaves at once: for the listener's end, or to make room for a newcomer.
    void end() {
        finish();
        m_registering.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(m_socket).socket().close(ignored);
    }

private:
    void onOpening(beast::error_code error) {
        if (error) return end();
        beast::get_lowest_layer(m_socket).expires_never();
        const auto& request = m_opening->get();
        // Two login keys leave open which one speaks; neither is taken.
        if (request.count("x-key") > 1) return refuse(http::status::bad_request, "more than one x-key\n");
        m_key = std::string(request["x-key"]);
        // The game opens its realtime connection only once it has a key; without one, a connection could do nothing
        // but hold a place.
        if (!m_hub->core.knowsKey(m_key)) return refuse(http::status::forbidden, "unknown login key\n");
        m_socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        m_socket.read_message_max(16 * 1024);
        m_socket.async_accept(request,
                              [self = shared_from_this()](beast::error_code accepted) { self->onAccept(accepted); });
    }

    void refuse(http::status status, const char* why) {
        auto answer = std::make_shared<http::response<http::string_body>>(status, 11);
        answer->set(http::field::server, "mirufo-server");
        answer->set(http::field::content_type, "text/plain");
        answer->body() = why;
        answer->keep_alive(false);
        answer->prepare_payload();
        beast::get_lowest_layer(m_socket).expires_after(kOpeningTimeout);
        http::async_write(m_socket.next_layer(), *answer,
                          [self = shared_from_this(), answer](beast::error_code, std::size_t) { self->end(); });
    }

    void onAccept(beast::error_code error) {
        if (error) return;
        m_buffer.consume(m_buffer.size());
        m_id = m_hub->core.connect(m_key);
        m_key.clear();
        m_hub->sessions[m_id] = weak_from_this();
        m_registering.expires_after(kRegisterTimeout);
        m_registering.async_wait([weak = weak_from_this()](beast::error_code waited) {
            const auto self = weak.lock();
            if (!waited && self && !self->m_registered) self->end();
        });
        m_hub->deliver(m_hub->core.takeMessages());
        read();
    }

    void read() {
        m_ticket->waiting();
        m_socket.async_read(m_buffer,
                            [self = shared_from_this()](beast::error_code error, std::size_t) { self->onRead(error); });
    }

    void onRead(beast::error_code error) {
        if (error) return finish();
        if (m_socket.got_text()) m_hub->core.receive(m_id, beast::buffers_to_string(m_buffer.data()));
        m_buffer.consume(m_buffer.size());
        if (!m_registered && m_hub->core.registered(m_id)) {
            m_registered = true;
            m_registering.cancel();
            m_ticket->settle();
        }
        m_hub->deliver(m_hub->core.takeMessages());
        read();
    }

    void writeNext() {
        m_writing = true;
        m_sending = std::move(m_queue.front());
        m_queue.pop_front();
        m_socket.text(true);
        m_socket.async_write(asio::buffer(m_sending),
                             [self = shared_from_this()](beast::error_code error, std::size_t) {
                                 self->m_writing = false;
                                 if (error || self->m_finished) return self->finish();
                                 self->m_queued -= self->m_sending.size();
                                 if (!self->m_queue.empty()) return self->writeNext();
                                 if (self->m_closing) self->close();
                             });
    }

    /// A peer that reads nothing: what waits for it is given back at once, and so is its place.
    void overflow() {
        std::deque<std::string>().swap(m_queue);
        m_queued = 0;
        end();
    }

    void close() {
        m_socket.async_close(websocket::close_code::normal,
                             [self = shared_from_this()](beast::error_code) { self->finish(); });
    }

    /// Tells the core once that the connection is gone.
    void finish() {
        if (m_id == 0 || m_finished) return;
        m_finished = true;
        m_hub->sessions.erase(m_id);
        m_hub->core.disconnect(m_id);
        m_hub->deliver(m_hub->core.takeMessages());
    }

    websocket::stream<beast::tcp_stream> m_socket;
    asio::steady_timer m_registering;
    std::unique_ptr<Ticket> m_ticket;
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::empty_body>> m_opening;
    std::string m_key;
    std::shared_ptr<Hub> m_hub;
    /// What waits to be sent, and the message on its way, whose bytes stay put until it has gone.
    std::deque<std::string> m_queue;
    std::string m_sending;
    std::size_t m_queued = 0;
    bool m_writing = false;
    ConnectionId m_id = 0;
    bool m_registered = false;
    bool m_closing = false;
    bool m_finished = false;
};

void Hub::deliver(std::vector<SocketMessage> messages) {
    for (auto& message : messages) {
        const auto found = sessions.find(message.to);
        if (found == sessions.end()) continue;
        const auto session = found->second.lock();
        if (!session) continue;
        if (!message.text.empty()) session->send(std::move(message.text));
        if (message.close) session->closeWhenSent();
    }
}

class Listener final : public RealtimeListener {
public:
    Listener(asio::io_context& io, Core& core, int port)
        : m_hub(std::make_shared<Hub>(core)),
          m_acceptor(std::make_shared<Acceptor>(
              io, port, connectionCap(), [hub = m_hub](tcp::socket socket, std::unique_ptr<Ticket> ticket) {
                  std::make_shared<Session>(std::move(socket), std::move(ticket), hub)->start();
              })) {
        m_acceptor->start();
    }

    int port() const override { return m_acceptor->port(); }

    void deliver(std::vector<SocketMessage> messages) override { m_hub->deliver(std::move(messages)); }

    void stop() override {
        m_acceptor->stop();
        auto sessions = m_hub->sessions;
        for (auto& [id, weak] : sessions) {
            if (const auto session = weak.lock()) session->end();
        }
    }

private:
    std::shared_ptr<Hub> m_hub;
    std::shared_ptr<Acceptor> m_acceptor;
};

}  // namespace

std::shared_ptr<RealtimeListener> startRealtimeListener(asio::io_context& io, Core& core, int port) {
    return std::make_shared<Listener>(io, core, port);
}

}  // namespace mirufo::server
