/*
 * Runs the HTTP and realtime listeners on one event loop with a thread of its own. That thread
 * ticks the core, and after each tick and each answered HTTP request it hands the core's waiting
 * messages to the realtime listener. Construction fails if a port is taken; destruction stops the
 * listeners and joins the thread.
 */
#include "server/net/Listeners.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <system_error>
#include <thread>

#include "server/core/Core.h"
#include "server/net/Parts.h"

namespace mirufo::server {

namespace {

constexpr auto kTick = std::chrono::milliseconds(100);

/// Starts a listener, saying in plain words which port could not be taken.
template <class Start>
auto listen(const char* what, int port, Start&& start) {
    try {
        return start();
    } catch (const boost::system::system_error& error) {
        throw std::system_error(error.code().value(), std::generic_category(),
                                std::string("the ") + what + " listener cannot take 127.0.0.1:" + std::to_string(port));
    }
}

}  // namespace

struct Listeners::Running {
    Running(Core& core, Ports ports)
        : core(core),
          work(boost::asio::make_work_guard(io)),
          realtime(listen("realtime", ports.realtime, [&] { return startRealtimeListener(io, core, ports.realtime); })),
          http(listen("HTTP", ports.http,
                      [&] { return startHttpListener(io, core, ports.http, [this] { deliver(); }); })),
          timer(io) {
        // The first wait is set before the thread starts, so no handler runs while members are
        // still being built.
        tick();
        thread = std::thread([this] { io.run(); });
    }

    ~Running() {
        // The listeners are stopped on their own thread, which then runs out of work and ends.
        boost::asio::post(io, [this] {
            http->stop();
            realtime->stop();
            timer.cancel();
            work.reset();
            io.stop();
        });
        thread.join();
    }

    void deliver() { realtime->deliver(core.takeMessages()); }

    void tick() {
        timer.expires_after(kTick);
        timer.async_wait([this](boost::system::error_code error) {
            // A cancelled wait ends the chain. Otherwise the next one is set after the work, so
            // ticks lie 100 ms plus that work apart.
            if (error) return;
            core.tick();
            deliver();
            tick();
        });
    }

    Core& core;
    // Built before and destroyed after all that uses it. `realtime` likewise precedes `http`,
    // whose callback delivers through it.
    boost::asio::io_context io;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work;
    std::shared_ptr<RealtimeListener> realtime;
    std::shared_ptr<HttpListener> http;
    boost::asio::steady_timer timer;
    std::thread thread;
};

Listeners::Listeners(Core& core, Ports ports) : m_running(std::make_unique<Running>(core, ports)) {}

Listeners::~Listeners() = default;

int Listeners::httpPort() const {
    return m_running->http->port();
}
int Listeners::realtimePort() const {
    return m_running->realtime->port();
}

std::string Listeners::apiUrl() const {
    return "http://127.0.0.1:" + std::to_string(httpPort());
}
std::string Listeners::resourceUrl() const {
    return apiUrl() + "/";
}
std::string Listeners::realtimeUrl() const {
    return "ws://127.0.0.1:" + std::to_string(realtimePort()) + "/";
}

}  // namespace mirufo::server
