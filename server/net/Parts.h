#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "server/core/Exchange.h"

namespace boost::asio {
class io_context;
}

// The two listeners, each in a file of its own, since Beast is slow to build.
namespace mirufo::server {

class Core;

class HttpListener {
public:
    virtual ~HttpListener() = default;
    virtual int port() const = 0;
    virtual void stop() = 0;
};

class RealtimeListener {
public:
    virtual ~RealtimeListener() = default;
    virtual int port() const = 0;
    /// Hands each message to its connection, closing those that ask for it; unknown connections are skipped.
    virtual void deliver(std::vector<SocketMessage> messages) = 0;
    virtual void stop() = 0;
};

/// `answered` runs after every request, so that realtime messages a request made go out at once.
std::shared_ptr<HttpListener> startHttpListener(boost::asio::io_context& io, Core& core, int port,
                                                std::function<void()> answered);
std::shared_ptr<RealtimeListener> startRealtimeListener(boost::asio::io_context& io, Core& core, int port);

}  // namespace mirufo::server
