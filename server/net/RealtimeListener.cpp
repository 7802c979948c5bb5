// The realtime listener: WebSocket connections on loopback, each a connection of the core.

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <map>

#include "server/core/Core.h"
#include "server/net/Parts.h"

namespace mirufo::server {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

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
    Session(tcp::socket socket, std::shared_ptr<Hub> hub) : m_socket(std::move(socket)), m_hub(std::move(hub)) {}

    void start() {
        m_socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        m_socket.read_message_max(16 * 1024);
        m_socket.async_accept([self = shared_from_this()](beast::error_code error) { self->onAccept(error); });
    }

    void send(std::string text) {
        if (m_closing) return;
        m_queue.push_back(std::move(text));
        if (m_queue.size() == 1) writeNext();
    }

    /// Closes once what is queued has gone out.
    void closeWhenSent() {
        m_closing = true;
        if (m_queue.empty()) close();
    }

    /// Leaves at once, for the listener's end.
    void end() {
        finish();
        beast::error_code ignored;
        beast::get_lowest_layer(m_socket).socket().close(ignored);
    }

private:
    void onAccept(beast::error_code error) {
        if (error) return;
        m_id = m_hub->core.connect();
        m_hub->sessions[m_id] = weak_from_this();
        m_hub->deliver(m_hub->core.takeMessages());
        read();
    }

    void read() {
        m_socket.async_read(m_buffer,
                            [self = shared_from_this()](beast::error_code error, std::size_t) { self->onRead(error); });
    }

    void onRead(beast::error_code error) {
        if (error) return finish();
        if (m_socket.got_text()) m_hub->core.receive(m_id, beast::buffers_to_string(m_buffer.data()));
        m_buffer.consume(m_buffer.size());
        m_hub->deliver(m_hub->core.takeMessages());
        read();
    }

    void writeNext() {
        m_socket.text(true);
        m_socket.async_write(asio::buffer(m_queue.front()),
                             [self = shared_from_this()](beast::error_code error, std::size_t) {
                                 if (error) return self->finish();
                                 self->m_queue.pop_front();
                                 if (!self->m_queue.empty()) return self->writeNext();
                                 if (self->m_closing) self->close();
                             });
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
    beast::flat_buffer m_buffer;
    std::shared_ptr<Hub> m_hub;
    std::deque<std::string> m_queue;
    ConnectionId m_id = 0;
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

class Listener final : public RealtimeListener, public std::enable_shared_from_this<Listener> {
public:
    Listener(asio::io_context& io, Core& core, int port)
        : m_acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port))),
          m_hub(std::make_shared<Hub>(core)),
          m_port(m_acceptor.local_endpoint().port()) {}

    void accept() {
        m_acceptor.async_accept([self = shared_from_this()](beast::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted || !self->m_acceptor.is_open()) return;
            if (!error) std::make_shared<Session>(std::move(socket), self->m_hub)->start();
            self->accept();
        });
    }

    int port() const override { return m_port; }

    void deliver(std::vector<SocketMessage> messages) override { m_hub->deliver(std::move(messages)); }

    void stop() override {
        beast::error_code ignored;
        m_acceptor.close(ignored);
        auto sessions = m_hub->sessions;
        for (auto& [id, weak] : sessions) {
            if (const auto session = weak.lock()) session->end();
        }
    }

private:
    tcp::acceptor m_acceptor;
    std::shared_ptr<Hub> m_hub;
    int m_port;
};

}  // namespace

std::shared_ptr<RealtimeListener> startRealtimeListener(asio::io_context& io, Core& core, int port) {
    auto listener = std::make_shared<Listener>(io, core, port);
    listener->accept();
    return listener;
}

}  // namespace mirufo::server
