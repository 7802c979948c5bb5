#include "desktop/host/LocalServer.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/net/InMemoryHttp.h"
#include "server/core/Core.h"
#include "server/net/Listeners.h"

namespace mirufo::host {
namespace {

/// The address that in-memory requests are routed by; nothing on the network answers to it.
constexpr auto kInMemoryBase = "http://local.mirufo.invalid";

/// The driver's server keeps the game's own time, so that a seed replays the same game.
class GameClock final : public server::Clock {
public:
    std::int64_t milliseconds() const override {
        return static_cast<std::int64_t>(std::llround(engine::clock::preciseNow() * 1000));
    }
};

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

}  // namespace

struct LocalServer::Running {
    std::unique_ptr<server::Clock> clock;
    std::unique_ptr<server::Core> core;
    std::unique_ptr<server::Listeners> listeners;
};

LocalServer::LocalServer() : m_running(std::make_unique<Running>()) {}

LocalServer::~LocalServer() {
    if (m_running->listeners) {
        m_running->listeners.reset();
    } else {
        engine::InMemoryHttp::getInstance()->unroute(kInMemoryBase);
    }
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
        running.core = std::make_unique<server::Core>(config, *running.clock, options.seed.value_or(1));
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
    engine::InMemoryHttp::getInstance()->route(kInMemoryBase, [core](const engine::HttpCall& call) {
        const server::Answer answer = core->handle(toServer(call));
        return engine::HttpAnswer{answer.status, answer.body, {}};
    });
    local->m_apiUrl = kInMemoryBase;
    local->m_resourceUrl = std::string(kInMemoryBase) + "/";
    // TODO: the realtime server in memory arrives with LOVE time.
    local->m_realtimeUrl = "ws://local.mirufo.invalid:8001/";
    return local;
}

}  // namespace mirufo::host
