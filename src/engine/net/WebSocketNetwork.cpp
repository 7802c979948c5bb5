// The network transport of WebSocket: every socket runs on one shared thread.

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Object.h"
#include "engine/net/WebSocketLink.h"

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::use_awaitable;
using tcp = asio::ip::tcp;

constexpr auto kConnectTimeout = std::chrono::seconds(30);
constexpr auto kIdleTimeout = std::chrono::seconds(60);

struct Address {
    std::string host;
    std::string port;
    std::string path;
};

std::optional<Address> parseUrl(const std::string& url) {
    constexpr std::string_view kScheme = "ws://";
    if (!url.starts_with(kScheme)) return std::nullopt;
    const std::string rest = url.substr(kScheme.size());
    const std::size_t slash = rest.find('/');
    const std::string authority = rest.substr(0, slash);
    Address address{authority, "80", slash == std::string::npos ? "/" : rest.substr(slash)};
    // A colon after any closing bracket of an IPv6 address starts the port.
    const std::size_t colon = authority.rfind(':');
    const std::size_t bracket = authority.rfind(']');
    if (colon != std::string::npos && (bracket == std::string::npos || bracket < colon)) {
        address.host = authority.substr(0, colon);
        address.port = authority.substr(colon + 1);
    }
    if (address.host.starts_with('[') && address.host.ends_with(']')) {
        address.host = address.host.substr(1, address.host.size() - 2);
    }
    const bool portIsNumber = !address.port.empty() && address.port.size() <= 5 &&
                              address.port.find_first_not_of("0123456789") == std::string::npos &&
                              std::stoi(address.port) <= 65535;
    if (address.host.empty() || !portIsNumber) return std::nullopt;
    return address;
}

/// The thread that all network sockets share. It stops when the process exits, without waiting for any peer.
class Network {
public:
    asio::io_context io;

    void start() {
        if (m_thread.joinable()) return;
        m_thread = std::thread([this] { io.run(); });
        std::atexit([] { immortal<Network>()->stop(); });
    }

    void stop() {
        io.stop();
        if (m_thread.joinable()) m_thread.join();
    }

private:
    asio::executor_work_guard<asio::io_context::executor_type> m_work = asio::make_work_guard(io);
    std::thread m_thread;
};

/// One connection. All but its construction and the posting in send() and close() runs on the network thread.
class NetworkLink final : public WebSocketLink {
public:
    NetworkLink(asio::io_context& io, Address address, std::vector<std::string> headers)
        : m_io(io), m_address(std::move(address)), m_headers(std::move(headers)), m_resolver(io), m_stream(io) {}

    void start() { asio::co_spawn(m_io, run(self()), asio::detached); }

    void send(std::string text) override {
        asio::post(m_io, [link = self(), text = std::move(text)]() mutable {
            link->m_outbox.push_back(std::move(text));
            link->flush();
        });
    }

    void close() override {
        asio::post(m_io, [link = self()] { link->shut(); });
    }

private:
    std::shared_ptr<NetworkLink> self() { return std::static_pointer_cast<NetworkLink>(shared_from_this()); }

    asio::awaitable<void> run([[maybe_unused]] std::shared_ptr<NetworkLink> keep) {
        try {
            const auto endpoints = co_await m_resolver.async_resolve(m_address.host, m_address.port, use_awaitable);
            beast::tcp_stream& connection = beast::get_lowest_layer(m_stream);
            connection.expires_after(kConnectTimeout);
            co_await connection.async_connect(endpoints, use_awaitable);
            // From here the WebSocket stream keeps its own time-outs.
            connection.expires_never();
            auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
            // A peer that vanished without a word is noticed within the idle time: a ping goes out halfway through it.
            timeouts.idle_timeout = kIdleTimeout;
            timeouts.keep_alive_pings = true;
            m_stream.set_option(timeouts);
            m_stream.set_option(websocket::stream_base::decorator([this](websocket::request_type& request) {
                for (const std::string& line : m_headers) {
                    const std::size_t colon = line.find(':');
                    if (colon == std::string::npos) continue;
                    const std::size_t start = std::min(line.find_first_not_of(' ', colon + 1), line.size());
                    request.set(line.substr(0, colon), line.substr(start));
                }
            }));
            co_await m_stream.async_handshake(m_address.host + ":" + m_address.port, m_address.path, use_awaitable);
            m_stream.text(true);
            m_open = true;
            if (m_closing) {
                shut();
            } else {
                reportOpened();
                flush();
            }
            beast::flat_buffer buffer;
            for (;;) {
                co_await m_stream.async_read(buffer, use_awaitable);
                reportMessage(beast::buffers_to_string(buffer.data()));
                buffer.consume(buffer.size());
            }
        } catch (const boost::system::system_error& failure) {
            // A socket that closed itself has told its listener already.
            if (m_closing) co_return;
            if (failure.code() == websocket::error::closed) {
                reportClosed();
            } else {
                reportFailed();
            }
        }
    }

    void flush() {
        if (m_writing || !m_open || m_outbox.empty()) return;
        m_writing = true;
        asio::co_spawn(m_io, writeAll(self()), asio::detached);
    }

    asio::awaitable<void> writeAll([[maybe_unused]] std::shared_ptr<NetworkLink> keep) {
        try {
            while (!m_outbox.empty()) {
                co_await m_stream.async_write(asio::buffer(m_outbox.front()), use_awaitable);
                m_outbox.pop_front();
            }
        } catch (const boost::system::system_error&) {
            // The reading loop hears of the failure too, and reports it.
            m_outbox.clear();
        }
        m_writing = false;
        if (m_closing) shut();
    }

    /// Ends the connection from this side: a closing handshake once what was sent has gone, or at once when the
    /// connection is not yet open.
    void shut() {
        m_closing = true;
        if (!m_open) {
            m_resolver.cancel();
            beast::get_lowest_layer(m_stream).close();
            return;
        }
        if (m_writing || m_closeStarted) return;
        m_closeStarted = true;
        asio::co_spawn(m_io, closeHandshake(self()), asio::detached);
    }

    asio::awaitable<void> closeHandshake([[maybe_unused]] std::shared_ptr<NetworkLink> keep) {
        try {
            co_await m_stream.async_close(websocket::close_code::normal, use_awaitable);
        } catch (const boost::system::system_error&) {
            beast::get_lowest_layer(m_stream).close();
        }
    }

    asio::io_context& m_io;
    Address m_address;
    std::vector<std::string> m_headers;
    tcp::resolver m_resolver;
    websocket::stream<beast::tcp_stream> m_stream;
    std::deque<std::string> m_outbox;
    bool m_open = false;
    bool m_writing = false;
    bool m_closing = false;
    bool m_closeStarted = false;
};

/// Stands for a URL that no connection can be made to, and says so at once.
class FailedLink final : public WebSocketLink {
public:
    void start() { reportFailed(); }
    void send(std::string) override {}
    void close() override {}
};

}  // namespace

std::shared_ptr<WebSocketLink> openNetworkWebSocket(const std::string& url, const std::vector<std::string>& headers) {
    const std::optional<Address> address = parseUrl(url);
    if (!address) {
        auto link = std::make_shared<FailedLink>();
        link->start();
        return link;
    }
    Network& network = *immortal<Network>();
    network.start();
    auto link = std::make_shared<NetworkLink>(network.io, *address, headers);
    link->start();
    return link;
}

}  // namespace engine
