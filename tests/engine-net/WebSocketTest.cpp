/*
 * Checks what a WebSocket tells its delegate and in which order, first against a real loopback
 * server and then against a peer in memory. A listener writes each callback as a line of text to a
 * log held by the fixture, so the whole life of a socket is compared as one list, such as "open",
 * "message welcome", "close". The real server works on a thread of its own, so those tests deliver
 * until enough lines are in, while the in-memory tests step the mailbox by hand and can tell what
 * happens at once from what waits for a delivery.
 */
#include "engine/net/WebSocket.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Mailbox.h"
#include "engine/net/InMemoryWebSocket.h"
#include "tests/engine-net/Delivery.h"
#include "tests/engine-net/LoopbackServers.h"

namespace mirufo::test {
namespace {

using engine::InMemoryWebSocket;
using engine::Ref;
using engine::WebSocket;
using engine::WebSocketError;
using engine::WebSocketPeer;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Log = std::vector<std::string>;

/// Writes what it hears to a log that outlives it, and may then react, as the last thing it does.
class Listener : public engine::Object, public engine::WebSocketDelegate {
public:
    explicit Listener(Log& log) : m_log(log) {}

    void onOpen(WebSocket* /*socket*/) override { heard("open"); }
    void onMessage(WebSocket* /*socket*/, const std::string& text) override { heard("message " + text); }
    void onClose(WebSocket* /*socket*/) override { heard("close"); }
    void onError(WebSocket* /*socket*/, WebSocketError error) override {
        // Anything but a lost connection is logged as a failure, which the tests expect when a
        // socket never opened.
        heard(error == WebSocketError::ConnectionLost ? "error lost" : "error failure");
    }

    std::function<void(const std::string&)> react;

private:
    void heard(const std::string& event) {
        // The line is written before the reaction, so a close caused inside the reaction lands
        // behind it.
        m_log.push_back(event);
        // A copy, since the reaction may destroy this listener.
        if (const auto reaction = react) reaction(event);
    }

    Log& m_log;
};

class WebSocketTest : public testing::Test {
protected:
    void open(const std::string& url) { socket = WebSocket::create(listener, url); }
    // Generous: a loaded machine under the sanitizers is slow, and a passing test returns at once.
    bool heard(std::size_t count, double seconds = 20) {
        return deliverUntil([&] { return log.size() >= count; }, seconds);
    }

    // Declared first and so destroyed last: the socket goes first and may still report its close
    // to the listener, which writes here.
    Log log;
    Ref<Listener> listener = engine::make<Listener>(log);
    Ref<WebSocket> socket;
};

TEST_F(WebSocketTest, OpensAndCarriesTextBothWays) {
    LoopbackWebSocketServer server{true};
    open(server.url());
    EXPECT_EQ(socket->readyState(), WebSocket::State::Connecting);
    // Refused and not queued: the text is missing from what the server received at the end.
    EXPECT_FALSE(socket->send("too early"));
    ASSERT_TRUE(heard(1));
    EXPECT_EQ(socket->readyState(), WebSocket::State::Open);

    // Too long for the 16-bit length of a WebSocket frame, which ends at 65,535 bytes.
    const std::string large(200'000, 'x');
    for (const std::string& text : {std::string(R"({"type":"ping"})"), std::string("こんにちは"), large}) {
        EXPECT_TRUE(socket->send(text));
    }
    ASSERT_TRUE(heard(4));
    server.send(R"({"type":"checknum","status":1})");
    ASSERT_TRUE(heard(5));

    EXPECT_THAT(log, ElementsAre("open", R"(message echo:{"type":"ping"})", "message echo:こんにちは",
                                 "message echo:" + large, R"(message {"type":"checknum","status":1})"));
    EXPECT_THAT(server.received(), ElementsAre(R"({"type":"ping"})", "こんにちは", large));
}

TEST_F(WebSocketTest, TheOpeningCarriesTheHeadersGiven) {
    LoopbackWebSocketServer server;
    socket = WebSocket::create(listener, server.url(), {"x-key: K1+/=", "x-device: Pixel 7"});
    ASSERT_TRUE(heard(1));
    // The handshake brings headers of its own, so the two given are looked for among them.
    EXPECT_THAT(server.openingHeaders(), testing::IsSupersetOf({"x-key: K1+/=", "x-device: Pixel 7"}));
    socket = nullptr;

    // None but the handshake's own when none are given.
    log.clear();
    // The log was emptied so that heard(1) waits for the new opening and is not satisfied by the
    // lines of the old socket.
    open(server.url());
    ASSERT_TRUE(heard(1));
    for (const std::string& line : server.openingHeaders()) EXPECT_FALSE(line.starts_with("x-")) << line;
}

TEST_F(WebSocketTest, ReportsTheCloseBeforeCloseReturns) {
    struct Case {
        const char* name;
        bool waitForOpen;
        bool destroy;
        Log expected;
    };
    const Case cases[] = {
        {"closing an open socket", true, false, {"open", "close"}},
        {"closing a connecting socket", false, false, {"close"}},
        {"destroying an open socket", true, true, {"open", "close"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new server for each case, so closedByClients() counts from 0.
        LoopbackWebSocketServer server;
        log.clear();
        open(server.url());
        if (test.waitForOpen) {
            ASSERT_TRUE(heard(1));
        }

        if (test.destroy) {
            socket = nullptr;
        } else {
            socket->close();
            EXPECT_EQ(socket->readyState(), WebSocket::State::Closed);
            EXPECT_FALSE(socket->send("after the close"));
            socket->close();
        }
        // Compared with no delivery in between, which shows that the close was reported inside
        // close() or the destructor.
        EXPECT_EQ(log, test.expected);
        if (test.waitForOpen) {
            // The server hears of the close on its own thread, so this has to be waited for. A
            // socket closed while connecting may never have finished its handshake there, so that
            // case is left out.
            EXPECT_TRUE(deliverUntil([&] { return server.closedByClients() == 1; }));
        }
        deliverFor(0.2);
        EXPECT_EQ(log, test.expected);
        socket = nullptr;
        EXPECT_EQ(log, test.expected);
        EXPECT_THAT(server.received(), testing::IsEmpty());
    }
}

TEST_F(WebSocketTest, ReportsHowTheConnectionEnded) {
    struct Case {
        const char* name;
        std::function<std::string(LoopbackWebSocketServer&)> url;
        // Empty where the connection never opens; the test then goes straight to waiting for the
        // error.
        std::function<void(LoopbackWebSocketServer&)> end;
        Log expected;
    };
    const auto serverUrl = [](LoopbackWebSocketServer& server) { return server.url(); };
    const Case cases[] = {
        {"closed by the server", serverUrl, &LoopbackWebSocketServer::close, {"open", "close"}},
        {"dropped by the server", serverUrl, &LoopbackWebSocketServer::drop, {"open", "error lost"}},
        {"refused",
         [](LoopbackWebSocketServer&) { return "ws://127.0.0.1:" + std::to_string(refusedPort()) + "/"; },
         nullptr,
         {"error failure"}},
        {"not a WebSocket address",
         [](LoopbackWebSocketServer&) { return std::string("http://127.0.0.1/"); },
         nullptr,
         {"error failure"}},
        {"a port out of range",
         [](LoopbackWebSocketServer&) { return std::string("ws://127.0.0.1:99999/"); },
         nullptr,
         {"error failure"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LoopbackWebSocketServer server;
        log.clear();
        open(test.url(server));
        if (test.end) {
            ASSERT_TRUE(heard(1));
            // The server's side may not have finished its handshake yet; it keeps the request
            // until the client has joined.
            test.end(server);
        }
        ASSERT_TRUE(heard(test.expected.size()));
        EXPECT_EQ(socket->readyState(), WebSocket::State::Closed);
        EXPECT_FALSE(socket->send("after the end"));
        // Nothing more to report.
        socket->close();
        socket = nullptr;
        deliverFor(0.1);
        EXPECT_EQ(log, test.expected);
    }
}

TEST_F(WebSocketTest, LetsSocketAndListenerBeDestroyedInsideEveryCallback) {
    struct Case {
        const char* name;
        std::function<void(LoopbackWebSocketServer&)> afterOpen;
        std::string reactTo;
        bool closeFirst;
        bool destroySocket;
        Log expected;
    };
    const auto twoMessages = [](LoopbackWebSocketServer& server) {
        server.send("one");
        server.send("two");
    };
    const Case cases[] = {
        {"in onOpen", twoMessages, "open", false, true, {"open", "close"}},
        {"in onMessage", twoMessages, "message one", false, true, {"open", "message one", "close"}},
        {"in onMessage, after closing", twoMessages, "message one", true, true, {"open", "message one", "close"}},
        {"in onClose", &LoopbackWebSocketServer::close, "close", false, true, {"open", "close"}},
        {"in onError", &LoopbackWebSocketServer::drop, "error lost", false, true, {"open", "error lost"}},
        {"only the listener, in onOpen", twoMessages, "open", false, false, {"open"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LoopbackWebSocketServer server;
        log.clear();
        listener = engine::make<Listener>(log);
        // Runs inside the callback. Dropping the socket on "open" makes it report its close from
        // there, so "close" is logged while onOpen is still on the stack; that inner call does
        // nothing more, as its event is not `reactTo`.
        listener->react = [&](const std::string& event) {
            if (event != test.reactTo) return;
            if (test.closeFirst) socket->close();
            if (test.destroySocket) socket = nullptr;
            // Gives up the test's reference to the listener whose callback is running; the copy
            // taken in Listener::heard() keeps this function itself alive.
            listener = nullptr;
        };
        open(server.url());
        // From here only the test's references keep the two alive.
        engine::Object::endFrame();
        ASSERT_TRUE(heard(1));
        test.afterOpen(server);
        deliverUntil([&] { return !listener; });
        // Time for "two" to show up if it were still passed on.
        deliverFor(0.2);
        // In the last case the socket outlives its listener, so closing it here must reach nobody
        // and the log stays at "open".
        socket = nullptr;
        EXPECT_EQ(log, test.expected);
    }
}

class InMemoryWebSocketTest : public WebSocketTest {
protected:
    InMemoryWebSocketTest() {
        InMemoryWebSocket::getInstance()->route("ws://realtime.test",
                                                [this](const std::shared_ptr<WebSocketPeer>& accepted) {
                                                    peer = accepted;
                                                    // A bare pointer, as a peer whose own callbacks held
                                                    // a shared_ptr to it would keep itself alive.
                                                    WebSocketPeer* far = accepted.get();
                                                    far->onMessage = [this, far](const std::string& text) {
                                                        received.push_back(text);
                                                        far->send("echo:" + text);
                                                    };
                                                    far->onClose = [this] { received.push_back("(closed)"); };
                                                    if (refuse) far->drop();
                                                    // Also runs after a refusal; the refused case
                                                    // expects this text to go nowhere.
                                                    far->send("welcome");
                                                });
    }

    std::shared_ptr<WebSocketPeer> peer;
    Log received;
    bool refuse = false;
};

TEST_F(InMemoryWebSocketTest, CarriesTextBothWaysAtTheNextDelivery) {
    open("ws://realtime.test:8001/");
    // The peer is there as soon as create() returns, yet the log stays empty until the mailbox
    // runs.
    ASSERT_TRUE(peer);
    EXPECT_EQ(peer->url(), "ws://realtime.test:8001/");
    EXPECT_THAT(log, testing::IsEmpty());
    engine::mailbox::deliver();
    EXPECT_THAT(log, ElementsAre("open", "message welcome"));

    socket->send(R"({"type":"regist"})");
    // Sending reaches the peer at once, while its echo waits for the next delivery.
    EXPECT_THAT(received, ElementsAre(R"({"type":"regist"})"));
    EXPECT_EQ(log.size(), 2u);
    engine::mailbox::deliver();
    EXPECT_EQ(log.back(), R"(message echo:{"type":"regist"})");

    socket->close();
    EXPECT_THAT(received, ElementsAre(R"({"type":"regist"})", "(closed)"));
    EXPECT_FALSE(peer->isConnected());
    // A peer that has lost its socket may still be told to send, and nothing comes of it: the last
    // line stays "close".
    peer->send("after the close");
    engine::mailbox::deliver();
    EXPECT_EQ(log.back(), "close");
}

TEST_F(InMemoryWebSocketTest, ThePeerReadsTheOpeningsHeaders) {
    // Names match in either case, the two spaces before "Pixel 7" are cut off, and a line without
    // a colon yields nothing. A missing header reads as an empty text.
    socket = WebSocket::create(listener, "ws://realtime.test/", {"x-key: K1", "X-Device:  Pixel 7", "broken"});
    ASSERT_TRUE(peer);
    EXPECT_EQ(peer->header("x-key"), "K1");
    EXPECT_EQ(peer->header("X-KEY"), "K1");
    EXPECT_EQ(peer->header("x-device"), "Pixel 7");
    EXPECT_EQ(peer->header("x-os"), "");
    EXPECT_EQ(peer->header("broken"), "");
    socket = nullptr;
    open("ws://realtime.test/");
    EXPECT_EQ(peer->header("x-key"), "");
}

TEST_F(InMemoryWebSocketTest, EndsAsThePeerSays) {
    struct Case {
        const char* name;
        bool refuse;
        std::function<void(WebSocketPeer&)> end;
        Log expected;
    };
    const Case cases[] = {
        {"refused", true, nullptr, {"error failure"}},
        {"closed", false, &WebSocketPeer::close, {"open", "message welcome", "close"}},
        {"dropped", false, &WebSocketPeer::drop, {"open", "message welcome", "error lost"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        log.clear();
        received.clear();
        // Set before open(), as the route's handler runs inside it and reads the flag.
        refuse = test.refuse;
        open("ws://realtime.test/");
        engine::mailbox::deliver();
        if (test.end) {
            test.end(*peer);
            EXPECT_FALSE(peer->isConnected());
            engine::mailbox::deliver();
        }
        EXPECT_EQ(socket->readyState(), WebSocket::State::Closed);
        socket = nullptr;
        EXPECT_EQ(log, test.expected);
        // The peer ended it, so it hears no close of its own.
        EXPECT_THAT(received, testing::IsEmpty());
    }
}

TEST_F(InMemoryWebSocketTest, HoldsWhatThePeerSendsUntilReleased) {
    open("ws://realtime.test/");
    engine::mailbox::deliver();
    peer->hold();
    peer->send("one");
    peer->send("two");
    // The close is held along with the texts, so the socket still counts as open after a delivery;
    // once released, they come in the order sent.
    peer->close();
    engine::mailbox::deliver();
    EXPECT_THAT(log, ElementsAre("open", "message welcome"));
    EXPECT_EQ(socket->readyState(), WebSocket::State::Open);

    peer->release();
    engine::mailbox::deliver();
    EXPECT_THAT(log, ElementsAreArray<std::string>({"open", "message welcome", "message one", "message two", "close"}));
}

}  // namespace
}  // namespace mirufo::test
