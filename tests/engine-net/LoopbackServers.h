#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mirufo::test {

/// A request as the server read it. Header names are in lower case.
struct ServedRequest {
    std::string method;
    std::string target;
    std::map<std::string, std::string> headers;
    std::string body;
};

struct ServedReply {
    int status = 200;
    std::string body;
    std::chrono::milliseconds delay{0};
    /// Closes the connection instead of answering.
    bool hangUp = false;
    /// Sends the status line and half of the body, then closes.
    bool cut = false;
};

/// An HTTP server on 127.0.0.1 and a free port, serving on a thread of its own.
class LoopbackHttpServer {
public:
    /// Runs on the server's thread.
    using Handler = std::function<ServedReply(const ServedRequest&)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();

    std::string url(const std::string& path) const;
    std::vector<ServedRequest> requests() const;
    /// The most requests that were being served at the same moment.
    int mostAtOnce() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// A WebSocket server on 127.0.0.1 and a free port, serving on a thread of its own.
class LoopbackWebSocketServer {
public:
    /// With `echo`, answers every message with "echo:" and the message.
    explicit LoopbackWebSocketServer(bool echo = false);
    ~LoopbackWebSocketServer();

    std::string url() const;
    int connections() const;
    /// Clients that closed with a handshake.
    int closedByClients() const;
    std::vector<std::string> received() const;
    /// The header lines of the last opening request, "name: value" with the name in lower case.
    std::vector<std::string> openingHeaders() const;

    /// To every client connected.
    void send(const std::string& text);
    /// A closing handshake with every client.
    void close();
    /// Cuts every connection without a closing handshake.
    void drop();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// A loopback port that nothing listens on.
int refusedPort();

}  // namespace mirufo::test
