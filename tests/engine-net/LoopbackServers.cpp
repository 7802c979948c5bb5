/*
 * Runs small HTTP and WebSocket servers on loopback ports, each with one thread that runs an event
 * loop of coroutines. A server's constructor spawns the accepting coroutine and then starts the
 * thread; every accepted connection gets a coroutine of its own, and as they share the one thread
 * they need no locks among themselves. What the test reads from its own thread is kept under a
 * mutex, and what it asks of WebSocket clients is posted to the server's thread. The destructors
 * stop the loop and join the thread before the state goes.
 */
#include "tests/engine-net/LoopbackServers.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <cctype>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace mirufo::test {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::use_awaitable;
using tcp = asio::ip::tcp;

// Port 0 lets the system pick a free port; Serving::port() reads the real one back.
const tcp::endpoint kLoopback{asio::ip::make_address("127.0.0.1"), 0};

/// The server's thread, with its acceptor bound before the constructor returns.
struct Serving {
    asio::io_context io;
    tcp::acceptor acceptor{io, kLoopback};
    std::thread thread;

    int port() const { return acceptor.local_endpoint().port(); }
    // Some work must already be spawned on `io`, since run() returns as soon as there is none.
    void start() {
        thread = std::thread([this] { io.run(); });
    }
    // Drops whatever is still waiting, such as a long reply delay, rather than finishing it. The
    // join has to come before the members are destroyed, as destroying a thread object that is
    // still joinable ends the program.
    void stop() {
        io.stop();
        if (thread.joinable()) thread.join();
    }
};

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

struct LoopbackHttpServer::State {
    Handler handler;
    Serving serving;
    // Guards the three members below, which the server's thread writes and the test reads.
    // `handler` is set before the thread starts and needs no lock.
    mutable std::mutex mutex;
    std::vector<ServedRequest> requests;
    int atOnce = 0;
    int mostAtOnce = 0;

    asio::awaitable<void> listen() {
        for (;;) {
            tcp::socket socket = co_await serving.acceptor.async_accept(use_awaitable);
            // Spawned and not awaited, so a connection in its delay does not keep the next one
            // from being accepted.
            asio::co_spawn(serving.io, serve(std::move(socket)), asio::detached);
        }
    }

    asio::awaitable<void> serve(tcp::socket socket) {
        beast::tcp_stream stream{std::move(socket)};
        // Lives outside the loop because a read may take in bytes of the next request.
        beast::flat_buffer buffer;
        try {
            for (;;) {
                http::request<http::string_body> request;
                co_await http::async_read(stream, buffer, request, use_awaitable);
                ServedRequest served{
                    std::string(request.method_string()), std::string(request.target()), {}, request.body()};
                for (const auto& field : request) {
                    served.headers[lower(std::string(field.name_string()))] = std::string(field.value());
                }
                {
                    const std::lock_guard lock{mutex};
                    // Recorded before the handler and the delay, so a test can see that a request
                    // is in while its answer is still due. With one request in its delay, a second
                    // makes `atOnce` 2.
                    requests.push_back(served);
                    mostAtOnce = std::max(mostAtOnce, ++atOnce);
                }
                const ServedReply reply = handler(served);
                if (reply.delay.count() > 0) {
                    // A timer and not a sleep, which would stop every connection on this thread.
                    asio::steady_timer timer{serving.io, reply.delay};
                    co_await timer.async_wait(use_awaitable);
                }
                {
                    const std::lock_guard lock{mutex};
                    // Counted out before the reply is written: once the client has its answer, its
                    // next request could be counted while this one still was.
                    --atOnce;
                }
                if (reply.hangUp) co_return;
                if (reply.cut) {
                    const std::string head = "HTTP/1.1 " + std::to_string(reply.status) +
                                             " OK\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n";
                    // The header promises the full length: for a body of 30 bytes it says 30, and
                    // 15 follow before the connection closes.
                    const std::string half = head + reply.body.substr(0, reply.body.size() / 2);
                    co_await asio::async_write(stream.socket(), asio::buffer(half), use_awaitable);
                    co_return;
                }
                http::response<http::string_body> response{static_cast<http::status>(reply.status), request.version()};
                response.body() = reply.body;
                response.keep_alive(request.keep_alive());
                response.prepare_payload();
                co_await http::async_write(stream, response, use_awaitable);
                if (!request.keep_alive()) co_return;
            }
        } catch (const boost::system::system_error&) {
            // The client went.
        }
    }
};

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : m_state(std::make_unique<State>()) {
    m_state->handler = std::move(handler);
    asio::co_spawn(m_state->serving.io, m_state->listen(), asio::detached);
    m_state->serving.start();
}

LoopbackHttpServer::~LoopbackHttpServer() {
    m_state->serving.stop();
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_state->serving.port()) + path;
}

std::vector<ServedRequest> LoopbackHttpServer::requests() const {
    const std::lock_guard lock{m_state->mutex};
    return m_state->requests;
}

int LoopbackHttpServer::mostAtOnce() const {
    const std::lock_guard lock{m_state->mutex};
    return m_state->mostAtOnce;
}

namespace {

/// One client of the WebSocket server; all of it runs on the server's thread.
struct Client : std::enable_shared_from_this<Client> {
    explicit Client(tcp::socket socket) : stream(std::move(socket)) {}

    websocket::stream<beast::tcp_stream> stream;
    // An entry stays at the front until its write has ended, since the write reads from its
    // memory; adding at the back of a deque does not move it.
    std::deque<std::string> outbox;
    // True while a writeAll() runs. A stream allows one write at a time, so flush() starts no
    // second one.
    bool writing = false;
    bool closing = false;

    void send(std::string text) {
        outbox.push_back(std::move(text));
        flush();
    }

    // Does not overtake queued text: writeAll() empties the outbox before it starts the closing
    // handshake.
    void close() {
        closing = true;
        flush();
    }

    void flush() {
        if (writing) return;
        writing = true;
        asio::co_spawn(stream.get_executor(), writeAll(shared_from_this()), asio::detached);
    }

    // `keep` holds the client until the coroutine ends, as the coroutine itself has a bare `this`.
    asio::awaitable<void> writeAll(std::shared_ptr<Client> keep) {
        try {
            while (!keep->outbox.empty()) {
                co_await stream.async_write(asio::buffer(outbox.front()), use_awaitable);
                outbox.pop_front();
            }
            if (closing) co_await stream.async_close(websocket::close_code::normal, use_awaitable);
        } catch (const boost::system::system_error&) {
            // The reading loop hears of it.
        }
        writing = false;
    }
};

}  // namespace

struct LoopbackWebSocketServer::State {
    bool echo = false;
    Serving serving;
    mutable std::mutex mutex;
    int connections = 0;
    int closedByClients = 0;
    std::vector<std::string> received;
    std::vector<std::string> openingHeaders;
    // `clients` and `pending` are used on the server's thread alone, so they go without the mutex.
    std::vector<std::shared_ptr<Client>> clients;
    // What the test asked of the clients before the first one was in: a client hears of its opening a little
    // before the server's side of the handshake has ended.
    std::vector<std::function<void(Client&)>> pending;

    asio::awaitable<void> listen() {
        for (;;) {
            tcp::socket socket = co_await serving.acceptor.async_accept(use_awaitable);
            asio::co_spawn(serving.io, serve(std::make_shared<Client>(std::move(socket))), asio::detached);
        }
    }

    asio::awaitable<void> serve(std::shared_ptr<Client> client) {
        try {
            beast::flat_buffer opening;
            http::request<http::empty_body> request;
            // Reads the opening request here, which async_accept() could also do by itself, so
            // that its headers can be kept.
            co_await http::async_read(client->stream.next_layer(), opening, request, use_awaitable);
            {
                const std::lock_guard lock{mutex};
                openingHeaders.clear();
                for (const auto& field : request) {
                    std::string name(field.name_string());
                    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    openingHeaders.emplace_back(name + ": " + std::string(field.value()));
                }
            }
            co_await client->stream.async_accept(request, use_awaitable);
            client->stream.text(true);
            // No co_await stands between joining the list and emptying `pending`, so a posted
            // action cannot fall between the two. The first client to join takes the pending
            // actions; later ones do not get them again.
            clients.push_back(client);
            for (const auto& action : std::exchange(pending, {})) action(*client);
            {
                const std::lock_guard lock{mutex};
                ++connections;
            }
            for (;;) {
                // A new buffer for each message, or the text of the last one would still be in
                // front.
                beast::flat_buffer buffer;
                co_await client->stream.async_read(buffer, use_awaitable);
                std::string text = beast::buffers_to_string(buffer.data());
                {
                    const std::lock_guard lock{mutex};
                    received.push_back(text);
                }
                if (echo) client->send("echo:" + text);
            }
        } catch (const boost::system::system_error& failure) {
            // A close that this side began ends in the same error, so `closing` tells the two
            // apart; a dropped connection gives another error and is not counted.
            if (failure.code() == websocket::error::closed && !client->closing) {
                const std::lock_guard lock{mutex};
                ++closedByClients;
            }
        }
        std::erase(clients, client);
    }

    template <class Action>
    void forEachClient(Action action) {
        // Returns before the action has run. A client belongs to the server's thread, so the
        // action is carried there instead of touching it from the test's.
        asio::post(serving.io, [this, action] {
            if (clients.empty()) {
                pending.emplace_back(action);
                return;
            }
            for (const auto& client : std::vector(clients)) action(*client);
        });
    }
};

LoopbackWebSocketServer::LoopbackWebSocketServer(bool echo) : m_state(std::make_unique<State>()) {
    m_state->echo = echo;
    asio::co_spawn(m_state->serving.io, m_state->listen(), asio::detached);
    m_state->serving.start();
}

LoopbackWebSocketServer::~LoopbackWebSocketServer() {
    m_state->serving.stop();
}

std::string LoopbackWebSocketServer::url() const {
    return "ws://127.0.0.1:" + std::to_string(m_state->serving.port()) + "/";
}

int LoopbackWebSocketServer::connections() const {
    const std::lock_guard lock{m_state->mutex};
    return m_state->connections;
}

int LoopbackWebSocketServer::closedByClients() const {
    const std::lock_guard lock{m_state->mutex};
    return m_state->closedByClients;
}

std::vector<std::string> LoopbackWebSocketServer::openingHeaders() const {
    const std::lock_guard lock{m_state->mutex};
    return m_state->openingHeaders;
}

std::vector<std::string> LoopbackWebSocketServer::received() const {
    const std::lock_guard lock{m_state->mutex};
    return m_state->received;
}

void LoopbackWebSocketServer::send(const std::string& text) {
    m_state->forEachClient([text](Client& client) { client.send(text); });
}

void LoopbackWebSocketServer::close() {
    m_state->forEachClient([](Client& client) { client.close(); });
}

void LoopbackWebSocketServer::drop() {
    // Closes the TCP socket beneath the WebSocket, so no closing frame is sent.
    m_state->forEachClient([](Client& client) { beast::get_lowest_layer(client.stream).socket().close(); });
}

int refusedPort() {
    asio::io_context io;
    // Takes a free port and gives it up again on return, so nothing is left listening there.
    tcp::acceptor acceptor{io, kLoopback};
    return acceptor.local_endpoint().port();
}

}  // namespace mirufo::test
