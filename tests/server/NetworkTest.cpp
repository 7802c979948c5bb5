// The core over real loopback HTTP and WebSocket, with Beast as the client.

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "server/net/Listeners.h"
#include "tests/server/ServerFixture.h"

namespace mirufo::server::test {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

struct Reply {
    int status;
    std::string body;
};

/// Holds the slow steps of "/slow.api" until it is opened, counting how many wait in it at once.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    int waiting = 0;
    int most = 0;
    bool open = false;

    void pass() {
        std::unique_lock lock(mutex);
        most = std::max(most, ++waiting);
        changed.notify_all();
        changed.wait(lock, [this] { return open; });
        --waiting;
    }
    void letThrough() {
        const std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    /// True once `count` steps wait, within a few seconds.
    bool holds(int count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return waiting >= count; });
    }
};

// Each try is bounded in time, however the server behaves.
constexpr auto kTry = std::chrono::seconds(2);

/// Runs `attempt` on `io` until it ends, for the time its own steps are bounded by and a second more; nothing when
/// it failed or had not ended by then.
template <class T>
std::optional<T> within(asio::io_context& io, asio::awaitable<T> attempt,
                        std::chrono::steady_clock::duration limit = kTry) {
    std::optional<T> result;
    asio::co_spawn(io, std::move(attempt), [&](const std::exception_ptr& failed, T value) {
        if (!failed) result = std::move(value);
    });
    io.restart();
    io.run_for(limit + std::chrono::seconds(1));
    return result;
}

tcp::endpoint loopback(int port) {
    return {asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)};
}

/// A game request on a connection of its own; the body of its answer.
asio::awaitable<std::string> gameRequest(int port, std::string path, std::string body, std::string key = {}) {
    beast::tcp_stream stream(co_await asio::this_coro::executor);
    stream.expires_after(kTry);
    co_await stream.async_connect(loopback(port), asio::use_awaitable);
    http::request<http::string_body> request{http::verb::post, path, 11};
    request.set(http::field::host, "127.0.0.1");
    if (!key.empty()) request.set("x-key", key);
    request.body() = std::move(body);
    request.prepare_payload();
    co_await http::async_write(stream, request, asio::use_awaitable);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    co_await http::async_read(stream, buffer, response, asio::use_awaitable);
    co_return response.body();
}

std::string registMessage(int life) {
    return json::write(json::Object{{"type", "regist"}, {"lifeid", life}, {"key", ""}, {"nickname", "x"}});
}

/// A realtime connection as the game opens it, each step bounded in time.
class RealtimeClient {
public:
    explicit RealtimeClient(asio::io_context& io) : m_io(io), m_socket(io) {}

    /// The status of the answer to the opening: 101 when the connection is open, 0 when none came.
    unsigned open(int port, const std::string& key) {
        m_socket.set_option(websocket::stream_base::decorator([key](websocket::request_type& opening) {
            if (!key.empty()) opening.set("x-key", key);
        }));
        websocket::response_type answer;
        run([&]() -> asio::awaitable<bool> {
            co_await beast::get_lowest_layer(m_socket).async_connect(loopback(port), asio::use_awaitable);
            co_await m_socket.async_handshake(answer, "127.0.0.1", "/", asio::use_awaitable);
            co_return true;
        });
        return answer.result_int();
    }

    bool write(const std::string& text, std::chrono::steady_clock::duration limit = kTry) {
        m_socket.text(true);
        return run(
            [&]() -> asio::awaitable<bool> {
                co_await m_socket.async_write(asio::buffer(text), asio::use_awaitable);
                co_return true;
            },
            limit);
    }

    /// The next message; nothing when the connection has ended or no message came in time.
    std::optional<std::string> read(std::chrono::steady_clock::duration limit = kTry) {
        beast::flat_buffer buffer;
        if (!run(
                [&]() -> asio::awaitable<bool> {
                    co_await m_socket.async_read(buffer, asio::use_awaitable);
                    co_return true;
                },
                limit)) {
            return std::nullopt;
        }
        return beast::buffers_to_string(buffer.data());
    }

    /// Reads until a message of that type comes; false when the connection ends or none comes in time.
    bool heard(const std::string& type) {
        while (const auto message = read()) {
            if (json::parse(*message).value()["type"].text() == type) return true;
        }
        return false;
    }

    /// True when the server ends the connection within `limit`, what it sent meanwhile skipped.
    bool ended(std::chrono::steady_clock::duration limit) {
        beast::error_code error;
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            const auto left = until - std::chrono::steady_clock::now();
            beast::flat_buffer buffer;
            bool done = false;
            beast::get_lowest_layer(m_socket).expires_after(left);
            m_socket.async_read(buffer, [&](beast::error_code read, std::size_t) {
                done = true;
                error = read;
            });
            m_io.restart();
            m_io.run_for(left + std::chrono::seconds(1));
            if (!done) return false;
            // A time-out is the test's, not the server's.
            if (error) return error != beast::error::timeout;
        }
        return false;
    }

private:
    template <class Step>
    bool run(Step step, std::chrono::steady_clock::duration limit = kTry) {
        beast::get_lowest_layer(m_socket).expires_after(limit);
        // The step's time-out ends it before the io stops running, so nothing it holds outlives this call.
        return within(m_io, step(), limit).value_or(false);
    }

    asio::io_context& m_io;
    websocket::stream<beast::tcp_stream> m_socket;
};

class NetworkTest : public ServerTest {
protected:
    void SetUp() override {
        start([this](Registry& registry) {
            registry.socket("echo", [](SocketCall& call) { call.world.send(call.connection, call.message); });
            registry.api("/slow.api", Access::open, [this](Call&) {
                return server::Reply::after([this]() -> Finish {
                    m_gate.pass();
                    return [](Call&) { return server::Reply::ok(); };
                });
            });
        });
        std::filesystem::create_directories(m_folder / "hd");
        std::ofstream(m_folder / "hd" / "res.json") << R"({"version":1,"list":[]})";
        m_listeners = std::make_unique<Listeners>(core(), Ports{});
    }

    void TearDown() override {
        m_gate.letThrough();
        m_listeners.reset();
    }

    Reply send(http::verb method, const std::string& target, const std::string& body, const std::string& key = {}) {
        tcp::socket socket(m_io);
        socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(m_listeners->httpPort())});
        http::request<http::string_body> request{method, target, 11};
        request.set(http::field::host, "127.0.0.1");
        request.set(http::field::user_agent, "vadoro-zeva-zevevev-1.1.0");
        if (!key.empty()) request.set("x-key", key);
        request.body() = body;
        request.prepare_payload();
        http::write(socket, request);
        beast::flat_buffer buffer;
        http::response<http::string_body> response;
        beast::error_code error;
        http::read(socket, buffer, response, error);
        return {static_cast<int>(response.result_int()), response.body()};
    }

    /// The status of the answer to a request written out by hand.
    int sendBytes(const std::string& bytes) {
        tcp::socket socket(m_io);
        socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(m_listeners->httpPort())});
        asio::write(socket, asio::buffer(bytes));
        beast::flat_buffer buffer;
        http::response<http::string_body> response;
        beast::error_code error;
        http::read(socket, buffer, response, error);
        return static_cast<int>(response.result_int());
    }

    Gate m_gate;
    asio::io_context m_io;
    std::unique_ptr<Listeners> m_listeners;
};

TEST_F(NetworkTest, GameRequestsAndResourcesOverHttp) {
    EXPECT_NE(m_listeners->httpPort(), 0);
    EXPECT_EQ(m_listeners->apiUrl(), "http://127.0.0.1:" + std::to_string(m_listeners->httpPort()));

    const auto registered = send(http::verb::post, "/regist.api", "nickname=%E3%81%BF%E3%82%8B&sex=m");
    ASSERT_EQ(registered.status, 200);
    const auto key = json::parse(registered.body).value()["key"].text();
    ASSERT_FALSE(key.empty());
    const auto status = send(http::verb::post, "/getStatus.api", "", key);
    EXPECT_EQ(status.status, 200);
    EXPECT_EQ(json::parse(status.body).value()["avatar"]["nickname"].text(), "みる");
    EXPECT_EQ(json::parse(send(http::verb::post, "/getStatus.api", "", "wrong").body).value()["status"].text(), "NG");

    EXPECT_EQ(send(http::verb::post, "/getStatus.api", std::string(RequestLimits::kBody + 1, 'a'), key).status, 413);
    EXPECT_EQ(send(http::verb::post, "/regist.api", "nickname=%zz&sex=m").status, 400);
    const auto list = send(http::verb::get, "/hd/res.json", "");
    EXPECT_EQ(list.status, 200);
    EXPECT_EQ(json::parse(list.body).value()["version"].integer(), 1);
    EXPECT_EQ(send(http::verb::get, "/hd/../data/server.json", "").status, 404);

    // Headers beyond the limit are refused before the request reaches the rules.
    EXPECT_EQ(sendBytes("POST /getStatus.api HTTP/1.1\r\nHost: x\r\nx-pad: " +
                        std::string(RequestLimits::kHeaders + 1, 'a') + "\r\nContent-Length: 0\r\n\r\n"),
              431);
}

TEST_F(NetworkTest, RealtimeMessagesOverWebSocket) {
    const auto key = registerPlayer();
    websocket::stream<tcp::socket> socket(m_io);
    socket.next_layer().connect(
        {asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(m_listeners->realtimePort())});
    socket.set_option(
        websocket::stream_base::decorator([&](websocket::request_type& request) { request.set("x-key", key); }));
    socket.handshake("127.0.0.1", "/");
    beast::flat_buffer buffer;
    socket.read(buffer);
    EXPECT_EQ(beast::buffers_to_string(buffer.data()), R"({"type":"checknum","status":1})");
    buffer.consume(buffer.size());

    socket.text(true);
    socket.write(asio::buffer(std::string(R"({"type":"echo","n":1})")));
    socket.read(buffer);
    EXPECT_EQ(beast::buffers_to_string(buffer.data()), R"({"type":"echo","n":1})");
    buffer.consume(buffer.size());

    // A message beyond the limit ends the connection; the server may hang up before it has all of it.
    beast::error_code error;
    socket.write(asio::buffer(std::string(64 * 1024, ' ')), error);
    if (!error) socket.read(buffer, error);
    EXPECT_TRUE(error);
    bool gone = false;
    for (int i = 0; i < 100 && !gone; ++i) {
        core().inspect([&](World& world) { gone = world.connections().empty(); });
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(gone);
}

TEST_F(NetworkTest, TwoLoginKeysInOneRequestAreRefused) {
    const auto key = json::parse(send(http::verb::post, "/regist.api", "nickname=a&sex=m").body).value()["key"].text();
    EXPECT_EQ(sendBytes("POST /onOtherRename.api HTTP/1.1\r\nHost: x\r\nx-key: " + key + "\r\nX-Key: " + key +
                        "\r\nContent-Length: 10\r\n\r\nnickname=b"),
              400);
    EXPECT_EQ(json::parse(send(http::verb::post, "/getStatus.api", "", key).body).value()["avatar"]["nickname"].text(),
              "a");

    // The realtime opening too: no connection is made.
    websocket::stream<tcp::socket> realtime(m_io);
    realtime.next_layer().connect(
        {asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(m_listeners->realtimePort())});
    realtime.set_option(websocket::stream_base::decorator([&](websocket::request_type& request) {
        request.insert("x-key", key);
        request.insert("x-key", key);
    }));
    websocket::response_type opening;
    beast::error_code error;
    realtime.handshake(opening, "127.0.0.1", "/", error);
    EXPECT_TRUE(error);
    EXPECT_EQ(opening.result_int(), 400u);
    core().inspect([&](World& world) { EXPECT_TRUE(world.connections().empty()); });
}

TEST_F(NetworkTest, ARealtimeConnectionNeedsAKnownKeyAndRegistersAtOnce) {
    const int port = m_listeners->realtimePort();
    const auto key = registerAndStart();
    const int life = post("/getStatus.api", {}, key)["life"]["id"].integer32();

    // The game opens its connection with the key it has; without one the server knows, no connection is made.
    for (const std::string& unknown : {std::string(), std::string("wrong"), key.substr(1)}) {
        RealtimeClient stranger(m_io);
        EXPECT_EQ(stranger.open(port, unknown), 403u) << unknown;
    }
    core().inspect([&](World& world) { EXPECT_TRUE(world.connections().empty()); });

    // One that has not registered a few seconds after opening is let go; the registered one stays.
    RealtimeClient silent(m_io);
    RealtimeClient player(m_io);
    ASSERT_EQ(silent.open(port, key), 101u);
    ASSERT_EQ(player.open(port, key), 101u);
    ASSERT_TRUE(silent.heard("checknum"));
    ASSERT_TRUE(player.heard("checknum"));
    ASSERT_TRUE(player.write(registMessage(life)));
    ASSERT_TRUE(player.heard("regist"));
    EXPECT_TRUE(silent.ended(std::chrono::seconds(8)));
    const auto checkEntry = json::write(json::Object{{"type", "checkentry"}, {"id", life}, {"partnerid", life}});
    ASSERT_TRUE(player.write(checkEntry));
    EXPECT_TRUE(player.heard("checkentry"));
}

TEST_F(NetworkTest, AConnectionThatReadsNothingIsLetGoOnceItsQueueIsFull) {
    const int port = m_listeners->realtimePort();
    const auto key = registerAndStart();
    RealtimeClient reader(m_io);
    ASSERT_EQ(reader.open(port, key), 101u);
    ASSERT_TRUE(reader.heard("checknum"));
    ASSERT_TRUE(reader.write(registMessage(post("/getStatus.api", {}, key)["life"]["id"].integer32())));
    ASSERT_TRUE(reader.heard("regist"));

    // Echoes that the client never reads: well past what the system's buffers and the queue hold together.
    const auto echo = json::write(json::Object{{"type", "echo"}, {"pad", std::string(12 * 1024, 'x')}});
    constexpr int kMost = 4000;
    int sent = 0;
    while (sent < kMost && reader.write(echo)) ++sent;
    EXPECT_LT(sent, kMost);
    bool gone = false;
    for (int i = 0; i < 200 && !gone; ++i) {
        core().inspect([&](World& world) { gone = world.connections().empty(); });
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(gone);
}

/// mirufo-server in a process of its own, allowed only `descriptors` open files.
class LimitedServer {
public:
    LimitedServer(const std::filesystem::path& folder, rlim_t descriptors) : m_log(folder / "server.log") {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "mirufo-server";
        std::vector<std::string> arguments{
            program.string(), "--data-dir", (folder / "data").string(), "--content", MIRUFO_CONTENT_DIR,
            "--port",         "0",          "--realtime-port",          "0"};
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int output = ::open(m_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const rlimit limit{descriptors, descriptors};
        m_pid = ::fork();
        if (m_pid == 0) {
            // Only calls that are safe between fork and exec.
            ::dup2(output, 1);
            ::dup2(output, 2);
            ::setrlimit(RLIMIT_NOFILE, &limit);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(output);
        for (int i = 0; i < 400 && m_http == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::ifstream in(m_log);
            std::string word;
            while (in >> word) {
                if (word == "--api-url" && in >> word) m_http = std::stoi(word.substr(word.rfind(':') + 1));
                if (word == "--realtime-url" && in >> word) m_realtime = std::stoi(word.substr(word.rfind(':') + 1));
            }
        }
    }
    ~LimitedServer() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }

    int http() const { return m_http; }
    int realtime() const { return m_realtime; }
    std::string log() const {
        std::ifstream in(m_log);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    /// The processor time the server has used so far, in seconds, from what the kernel counts for it.
    double cpuSeconds() const {
        std::ifstream in("/proc/" + std::to_string(m_pid) + "/stat");
        std::string line;
        std::getline(in, line);
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        // utime and stime are the 14th and 15th fields; the state, the 3rd, comes first after the name.
        for (int i = 3; i < 14; ++i) fields >> field;
        long user = 0, system = 0;
        fields >> user >> system;
        return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
    }

private:
    std::filesystem::path m_log;
    pid_t m_pid = 0;
    int m_http = 0;
    int m_realtime = 0;
};

asio::awaitable<bool> ordinaryRequest(int port) {
    const auto body = co_await gameRequest(port, "/getMaintenance.api", "");
    // "NG" while no maintenance is announced: any answer of the game's form will do.
    co_return !json::parse(body).value()["status"].text().empty();
}

asio::awaitable<bool> ordinaryOpening(int port, std::string key) {
    websocket::stream<beast::tcp_stream> socket(co_await asio::this_coro::executor);
    beast::get_lowest_layer(socket).expires_after(kTry);
    co_await beast::get_lowest_layer(socket).async_connect(loopback(port), asio::use_awaitable);
    socket.set_option(
        websocket::stream_base::decorator([key](websocket::request_type& opening) { opening.set("x-key", key); }));
    co_await socket.async_handshake("127.0.0.1", "/", asio::use_awaitable);
    beast::flat_buffer buffer;
    co_await socket.async_read(buffer, asio::use_awaitable);
    co_return beast::buffers_to_string(buffer.data()).find("checknum") != std::string::npos;
}

/// A player with a life on the server at `port`: their login key and life id.
std::pair<std::string, int> playerOn(asio::io_context& io, int port, const std::string& nickname) {
    const auto registered = within(io, gameRequest(port, "/regist.api", "nickname=" + nickname + "&sex=m"));
    if (!registered) return {};
    auto key = json::parse(*registered).value()["key"].text();
    within(io, gameRequest(port, "/onStartSelection.api", "sex=m&car=2", key));
    const auto status = within(io, gameRequest(port, "/getStatus.api", "", key));
    return {key, status ? json::parse(*status).value()["life"]["id"].integer32() : 0};
}

TEST_F(NetworkTest, SlowStepsHoldNoOtherRequestAndOnlyTwoRunAtOnce) {
    std::vector<std::thread> slow;
    std::vector<int> statuses(4);
    for (auto& status : statuses) {
        slow.emplace_back([&] { status = send(http::verb::post, "/slow.api", "").status; });
    }
    EXPECT_TRUE(m_gate.holds(2));
    asio::io_context io;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(within(io, ordinaryRequest(m_listeners->httpPort()))) << i;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    m_gate.letThrough();
    for (auto& thread : slow) thread.join();
    EXPECT_EQ(statuses, std::vector<int>(4, 200));
    EXPECT_EQ(m_gate.most, 2);
}

TEST(DescriptorLimit, IdleConnectionsBeyondTheLimitNeitherStallNorSpinTheServer) {
    mirufo::test::TemporaryFolder folder;
    LimitedServer server(folder.path(), 96);
    ASSERT_NE(server.http(), 0) << server.log();
    ASSERT_NE(server.realtime(), 0) << server.log();

    asio::io_context io;
    const auto [key, life] = playerOn(io, server.http(), "a");
    ASSERT_FALSE(key.empty()) << server.log();
    // Held open and silent, more on each listener than the server has descriptors.
    std::vector<std::unique_ptr<tcp::socket>> idle;
    for (const int port : {server.http(), server.realtime()}) {
        for (int i = 0; i < 150; ++i) {
            auto socket = std::make_unique<tcp::socket>(io);
            beast::error_code error;
            socket->connect(loopback(port), error);
            if (!error) idle.push_back(std::move(socket));
        }
    }
    const double cpuBefore = server.cpuSeconds();
    const auto since = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
    };

    // An ordinary request, and an ordinary realtime opening, tried again while the server refuses them.
    bool answered = false;
    bool opened = false;
    while ((!answered || !opened) && seconds() < 20) {
        if (!answered) answered = within(io, ordinaryRequest(server.http())).value_or(false);
        if (!opened) opened = within(io, ordinaryOpening(server.realtime(), key)).value_or(false);
        if (!answered || !opened) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    const double took = seconds();
    // The processor time over two seconds at least, so that taking the crowd in is not read as a spin.
    while (seconds() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const double cores = (server.cpuSeconds() - cpuBefore) / seconds();
    EXPECT_TRUE(answered) << server.log();
    EXPECT_TRUE(opened) << server.log();
    EXPECT_LT(took, 15);
    EXPECT_LT(cores, 0.2) << "over " << took << " s";
}

/// Asks on a connection kept alive between requests, connecting it first when it is new.
asio::awaitable<bool> askOn(beast::tcp_stream& stream, int port) {
    stream.expires_after(kTry);
    if (!stream.socket().is_open()) co_await stream.async_connect(loopback(port), asio::use_awaitable);
    http::request<http::string_body> asked{http::verb::post, "/getMaintenance.api", 11};
    asked.set(http::field::host, "127.0.0.1");
    asked.keep_alive(true);
    asked.prepare_payload();
    co_await http::async_write(stream, asked, asio::use_awaitable);
    beast::flat_buffer buffer;
    http::response<http::string_body> answer;
    co_await http::async_read(stream, buffer, answer, asio::use_awaitable);
    co_return answer.result_int() == 200;
}

TEST(ConnectionCap, OthersAreServedWhileOneClientHoldsMoreConnectionsThanTheCap) {
    mirufo::test::TemporaryFolder folder;
    // 32 connections a listener.
    LimitedServer server(folder.path(), 96);
    ASSERT_NE(server.http(), 0) << server.log();
    asio::io_context io;
    const auto [key, life] = playerOn(io, server.http(), "a");
    const auto [otherKey, otherLife] = playerOn(io, server.http(), "b");
    ASSERT_NE(life, 0) << server.log();
    // A player in the lobby before the crowd comes.
    RealtimeClient player(io);
    ASSERT_EQ(player.open(server.realtime(), key), 101u);
    ASSERT_TRUE(player.heard("checknum"));
    ASSERT_TRUE(player.write(registMessage(life)));
    ASSERT_TRUE(player.heard("regist"));

    // One client holds more connections than the cap on each listener: kept alive between requests on the one,
    // silent on the other.
    constexpr int kCrowd = 48;
    std::vector<std::unique_ptr<beast::tcp_stream>> kept;
    std::vector<std::unique_ptr<tcp::socket>> silent;
    int answered = 0;
    for (int i = 0; i < kCrowd; ++i) {
        kept.push_back(std::make_unique<beast::tcp_stream>(io));
        answered += within(io, askOn(*kept.back(), server.http())).value_or(false) ? 1 : 0;
        silent.push_back(std::make_unique<tcp::socket>(io));
        beast::error_code ignored;
        silent.back()->connect(loopback(server.realtime()), ignored);
    }
    // Each newcomer was taken; room was made from the connection that had waited longest.
    EXPECT_EQ(answered, kCrowd);
    EXPECT_FALSE(within(io, askOn(*kept.front(), server.http())).value_or(false));
    EXPECT_TRUE(within(io, askOn(*kept.back(), server.http())).value_or(false));

    // Another player is served, by request and by realtime opening, while the crowd holds on.
    int requests = 0;
    int openings = 0;
    for (int i = 0; i < 10; ++i) {
        requests += within(io, ordinaryRequest(server.http())).value_or(false) ? 1 : 0;
        openings += within(io, ordinaryOpening(server.realtime(), otherKey)).value_or(false) ? 1 : 0;
    }
    EXPECT_EQ(requests, 10);
    EXPECT_EQ(openings, 10);
    // The registered player was never the one to make room.
    const auto checkEntry = json::write(json::Object{{"type", "checkentry"}, {"id", life}, {"partnerid", otherLife}});
    ASSERT_TRUE(player.write(checkEntry));
    EXPECT_TRUE(player.heard("checkentry"));
}

}  // namespace
}  // namespace mirufo::server::test
