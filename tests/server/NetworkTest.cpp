// The core over real loopback HTTP and WebSocket, with Beast as the client.

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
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

class NetworkTest : public ServerTest {
protected:
    void SetUp() override {
        start([](Registry& registry) {
            registry.socket("echo", [](SocketCall& call) { call.world.send(call.connection, call.message); });
        });
        std::filesystem::create_directories(m_folder / "hd");
        std::ofstream(m_folder / "hd" / "res.json") << R"({"version":1,"list":[]})";
        m_listeners = std::make_unique<Listeners>(core(), Ports{});
    }

    void TearDown() override { m_listeners.reset(); }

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
    tcp::socket socket(m_io);
    socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(m_listeners->httpPort())});
    const std::string huge =
        "POST /getStatus.api HTTP/1.1\r\nHost: x\r\nx-pad: " + std::string(RequestLimits::kHeaders + 1, 'a') +
        "\r\nContent-Length: 0\r\n\r\n";
    asio::write(socket, asio::buffer(huge));
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    beast::error_code error;
    http::read(socket, buffer, response, error);
    EXPECT_EQ(response.result_int(), 431u);
}

TEST_F(NetworkTest, RealtimeMessagesOverWebSocket) {
    websocket::stream<tcp::socket> socket(m_io);
    socket.next_layer().connect(
        {asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(m_listeners->realtimePort())});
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

}  // namespace
}  // namespace mirufo::server::test
