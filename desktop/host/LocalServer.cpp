#include "desktop/host/LocalServer.h"

#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/net/InMemoryHttp.h"
#include "engine/net/InMemoryWebSocket.h"
#include "engine/scene/Scheduler.h"
#include "server/core/Core.h"
#include "server/net/Listeners.h"

namespace mirufo::host {

std::int64_t GameClock::milliseconds() const {
    return static_cast<std::int64_t>(std::llround(engine::clock::preciseNow() * 1000));
}
namespace {

/// The addresses that in-memory requests and sockets are routed by; nothing on the network answers to them.
constexpr auto kInMemoryBase = "http://local.mirufo.invalid";
constexpr auto kInMemoryRealtime = "ws://local.mirufo.invalid:8001/";
/// How often the realtime rules act on their own, in seconds of game time, as the listeners do in real time.
constexpr float kTickInterval = 0.1f;

server::Request toServer(const engine::HttpCall& call) {
    server::Request request;
    request.method = call.method == engine::HttpMethod::Post ? "POST" : "GET";
    const std::string_view base{kInMemoryBase};
    request.path = call.url.substr(std::min(call.url.size(), base.size()));
    if (request.path.empty()) request.path = "/";
    for (const std::string& line : call.headers) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto start = line.find_first_not_of(' ', colon + 1);
        request.headers[name] = start == std::string::npos ? std::string() : line.substr(start);
    }
    request.body = call.body;
    return request;
}

/// The realtime server in memory: each socket opened to it is a connection of the core, and what the core says goes
/// to the socket's peer. Sockets may outlive it; their peers then find nobody at the other end.
class Realtime : public std::enable_shared_from_this<Realtime> {
public:
    explicit Realtime(server::Core& core) : m_core(core) {}

    void accept(const std::shared_ptr<engine::WebSocketPeer>& peer) {
        const server::ConnectionId id = m_core.connect(peer->header("x-key"));
        m_peers[id] = peer;
        const std::weak_ptr<Realtime> self = weak_from_this();
        peer->onMessage = [self, id](const std::string& text) {
            if (const auto realtime = self.lock()) {
                realtime->m_core.receive(id, text);
                realtime->deliver();
            }
        };
        peer->onClose = [self, id] {
            if (const auto realtime = self.lock()) realtime->gone(id);
        };
        deliver();
    }

    /// Hands every message the core has for its connections to their peers.
    void deliver() {
        for (server::SocketMessage& message : m_core.takeMessages()) {
            const auto found = m_peers.find(message.to);
            if (found == m_peers.end()) continue;
            const std::shared_ptr<engine::WebSocketPeer> peer = found->second;
            if (!message.text.empty()) peer->send(std::move(message.text));
            if (message.close) {
                peer->close();
                gone(message.to);
            }
        }
    }

    void tick() {
        m_core.tick();
        deliver();
    }

    void closeAll() {
        const auto peers = std::exchange(m_peers, {});
        for (const auto& [id, peer] : peers) peer->close();
    }

private:
    void gone(server::ConnectionId id) {
        if (m_peers.erase(id) == 0) return;
        m_core.disconnect(id);
        deliver();
    }

    server::Core& m_core;
    std::map<server::ConnectionId, std::shared_ptr<engine::WebSocketPeer>> m_peers;
};

/// What the scheduler drives the in-memory realtime rules by.
class Ticker final : public engine::Object {};

}  // namespace

struct LocalServer::Running {
    std::unique_ptr<server::Clock> clock;
    std::unique_ptr<server::Core> core;
    std::unique_ptr<server::Listeners> listeners;
    std::shared_ptr<Realtime> realtime;
    engine::Ref<Ticker> ticker;
};

LocalServer::LocalServer() : m_running(std::make_unique<Running>()) {}

LocalServer::~LocalServer() {
    if (m_running->listeners) {
        m_running->listeners.reset();
    } else if (m_running->realtime) {
        // Only a server that started in memory has routes to take back; one that could not start has none.
        engine::InMemoryHttp::getInstance()->unroute(kInMemoryBase);
        engine::InMemoryWebSocket::getInstance()->unroute(kInMemoryRealtime);
        engine::Scheduler::shared().unscheduleAll(m_running->ticker);
        m_running->realtime->closeAll();
    }
}

std::uint64_t LocalServer::seedFor(const Options& options, Reach reach) {
    if (options.seed) return *options.seed;
    // Started afresh from one seed at every launch, the window's server would hand out the same codes again: the
    // first take-over code after a restart would be the invite code drawn first before it.
    if (reach == Reach::loopback) return std::random_device{}();
    return 1;
}

std::unique_ptr<LocalServer> LocalServer::start(const Options& options, Reach reach, std::string& error) {
    std::unique_ptr<LocalServer> local{new LocalServer};
    Running& running = *local->m_running;
    server::Config config;
    config.dataDir = std::filesystem::path(options.dataDir) / "server";
    config.resources = std::filesystem::path(options.assetDir) / "hd";
    config.content = MIRUFO_CONTENT_DIR;
    try {
        if (reach == Reach::loopback) {
            running.clock = std::make_unique<server::SystemClock>();
        } else {
            running.clock = std::make_unique<GameClock>();
        }
        running.core = std::make_unique<server::Core>(config, *running.clock, seedFor(options, reach));
        if (reach == Reach::loopback) {
            running.listeners = std::make_unique<server::Listeners>(*running.core, server::Ports{});
            local->m_apiUrl = running.listeners->apiUrl();
            local->m_resourceUrl = running.listeners->resourceUrl();
            local->m_realtimeUrl = running.listeners->realtimeUrl();
            return local;
        }
    } catch (const std::exception& failure) {
        error = std::string("the local server cannot start: ") + failure.what();
        return nullptr;
    }
    server::Core* core = running.core.get();
    running.realtime = std::make_shared<Realtime>(*core);
    const std::weak_ptr<Realtime> realtime = running.realtime;
    engine::InMemoryHttp::getInstance()->route(kInMemoryBase, [core, realtime](const engine::HttpCall& call) {
        const server::Answer answer = core->handle(toServer(call));
        // A request may have something to say on the realtime connections too.
        if (const auto open = realtime.lock()) open->deliver();
        return engine::HttpAnswer{answer.status, answer.body, {}};
    });
    engine::InMemoryWebSocket::getInstance()->route(kInMemoryRealtime,
                                                    [realtime](const std::shared_ptr<engine::WebSocketPeer>& peer) {
                                                        if (const auto open = realtime.lock()) open->accept(peer);
                                                    });
    running.ticker = engine::make<Ticker>();
    static const char tickKey = 0;
    engine::Scheduler::shared().schedule(
        running.ticker, &tickKey,
        [realtime](float) {
            if (const auto open = realtime.lock()) open->tick();
        },
        kTickInterval, engine::kRepeatForever, 0, engine::TimerPause::never);
    local->m_apiUrl = kInMemoryBase;
    local->m_resourceUrl = std::string(kInMemoryBase) + "/";
    local->m_realtimeUrl = kInMemoryRealtime;
    return local;
}

}  // namespace mirufo::host
