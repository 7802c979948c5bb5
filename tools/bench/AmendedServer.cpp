/*
 * Runs a server core inside the process and passes its answers and realtime texts through two
 * hooks on their way to the game. A request arrives by the in-memory HTTP route, the core handles
 * it, and its answer is amended last. Realtime texts wait in the core until deliver takes them to
 * their peers, so requests, peer messages, ticks and lost connections each end in a deliver. The
 * routes, the timer and the peers' handlers hold bare pointers into this object, which is why the
 * destructor undoes them before the members go.
 */
#include "tools/bench/AmendedServer.h"

#include <cctype>
#include <map>
#include <utility>

#include "desktop/host/LocalServer.h"
#include "engine/core/Object.h"
#include "engine/net/InMemoryHttp.h"
#include "engine/net/InMemoryWebSocket.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/Json.h"
#include "server/core/Core.h"

namespace mirufo::tour {
namespace {

constexpr auto kBase = "http://amended.mirufo.invalid";
constexpr auto kRealtime = "ws://amended.mirufo.invalid:8001/";
/// The realtime rules act on their own this often, in seconds of game time, as the listeners do.
constexpr float kTickInterval = 0.1f;

class Ticker final : public engine::Object {};

// Header names are lowered, so "X-Key: abc" is stored as "x-key" with "abc"; of a repeated header
// the last one stays. A line without a colon is skipped, and a method other than Post goes as GET.
server::Request toServer(const engine::HttpCall& call, std::string path) {
    server::Request request;
    request.method = call.method == engine::HttpMethod::Post ? "POST" : "GET";
    request.path = path.empty() ? "/" : std::move(path);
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

struct AmendedServer::Parts {
    std::filesystem::path dataDir;
    std::filesystem::path assetDir;
    // The core is constructed with this clock, so the clock stands before it and is destroyed
    // after it.
    host::GameClock clock;
    std::unique_ptr<server::Core> core;
    std::map<server::ConnectionId, std::shared_ptr<engine::WebSocketPeer>> peers;
    std::vector<std::string> paths;
    engine::Ref<Ticker> ticker;
    AmendedServer* owner = nullptr;

    /// Hands what the rules have to say on the realtime connections to their peers, amended.
    void deliver() {
        for (server::SocketMessage& message : core->takeMessages()) {
            const auto found = peers.find(message.to);
            if (found == peers.end()) continue;
            // This copy keeps the peer alive when gone erases its map entry below.
            const std::shared_ptr<engine::WebSocketPeer> peer = found->second;
            // The text is tested again after the hook, which may have cleared it.
            if (!message.text.empty() && owner->amendMessage) owner->amendMessage(message.text);
            if (!message.text.empty()) peer->send(std::move(message.text));
            if (message.close) {
                peer->close();
                gone(message.to);
            }
        }
    }

    void gone(server::ConnectionId id) {
        // A second call for the same id ends here, for instance when close has already run
        // onClose; it also bounds the recursion between gone and deliver.
        if (peers.erase(id) == 0) return;
        core->disconnect(id);
        deliver();
    }

    void accept(const std::shared_ptr<engine::WebSocketPeer>& peer) {
        const server::ConnectionId id = core->connect(peer->header("x-key"));
        // The peer is listed before the deliver below; otherwise what the core says on connecting
        // would find no peer and be dropped.
        peers[id] = peer;
        peer->onMessage = [this, id](const std::string& text) {
            core->receive(id, text);
            deliver();
        };
        peer->onClose = [this, id] { gone(id); };
        deliver();
    }
};

AmendedServer::AmendedServer(const std::filesystem::path& dataDir, const std::filesystem::path& assetDir,
                             std::uint64_t seed)
    : m_parts(std::make_unique<Parts>()) {
    Parts& parts = *m_parts;
    parts.owner = this;
    parts.dataDir = dataDir;
    parts.assetDir = assetDir;
    server::Config config;
    config.dataDir = dataDir / "server";
    config.resources = assetDir / "hd";
    config.content = MIRUFO_CONTENT_DIR;
    parts.core = std::make_unique<server::Core>(config, parts.clock, seed);

    engine::InMemoryHttp::getInstance()->route(kBase, [this](const engine::HttpCall& call) {
        Parts& mine = *m_parts;
        // The start is held to the url's size because substr throws beyond it. The base has no
        // closing slash, so the path keeps its leading one.
        std::string path = call.url.substr(std::min(call.url.size(), std::string_view(kBase).size()));
        mine.paths.push_back(path);
        const server::Answer done = mine.core->handle(toServer(call, path));
        // What the request set off on the sockets goes out before its own answer returns.
        mine.deliver();
        engine::HttpAnswer answer{done.status, done.body, {}};
        if (amendAnswer) amendAnswer(path, answer);
        return answer;
    });
    engine::InMemoryWebSocket::getInstance()->route(
        kRealtime, [this](const std::shared_ptr<engine::WebSocketPeer>& peer) { m_parts->accept(peer); });
    parts.ticker = engine::make<Ticker>();
    // Just the address counts: it is the timer's key.
    static const char tickKey = 0;
    engine::Scheduler::shared().schedule(
        parts.ticker, &tickKey,
        [this](float) {
            m_parts->core->tick();
            m_parts->deliver();
        },
        kTickInterval, engine::kRepeatForever, 0, engine::TimerPause::never);
}

AmendedServer::~AmendedServer() {
    engine::InMemoryHttp::getInstance()->unroute(kBase);
    engine::InMemoryWebSocket::getInstance()->unroute(kRealtime);
    engine::Scheduler::shared().unscheduleAll(m_parts->ticker);
    // The map is emptied and the handlers cleared before close, so that no close calls back into
    // gone while the peers are walked.
    const auto peers = std::exchange(m_parts->peers, {});
    for (const auto& [id, peer] : peers) {
        peer->onMessage = nullptr;
        peer->onClose = nullptr;
        peer->close();
    }
}

host::Options AmendedServer::options(std::uint64_t seed) const {
    host::Options options;
    options.dataDir = m_parts->dataDir.string();
    options.assetDir = m_parts->assetDir.string();
    options.seed = seed;
    options.apiUrl = kBase;
    options.resourceUrl = std::string(kBase) + "/";
    options.realtimeUrl = kRealtime;
    return options;
}

server::Core& AmendedServer::core() {
    return *m_parts->core;
}

const std::vector<std::string>& AmendedServer::paths() const {
    return m_parts->paths;
}

// Bypasses the core. The hook runs once for all peers, and here it sees an empty text too, so it
// may fill one in.
void AmendedServer::say(std::string text) {
    if (amendMessage) amendMessage(text);
    if (text.empty()) return;
    for (const auto& [id, peer] : m_parts->peers) peer->send(text);
}

void AmendedServer::dropSockets() {
    const auto peers = std::exchange(m_parts->peers, {});
    for (const auto& [id, peer] : peers) {
        peer->onMessage = nullptr;
        peer->onClose = nullptr;
        peer->drop();
        // With its handler cleared the peer cannot report the loss, so the core is told here;
        // whatever it then says to a dropped id is skipped by deliver.
        m_parts->core->disconnect(id);
    }
    m_parts->deliver();
}

std::size_t AmendedServer::openSockets() const {
    return m_parts->peers.size();
}

void lengthenLists(picojson::value& value, std::size_t length) {
    if (value.is<picojson::object>()) {
        for (auto& [key, member] : value.get<picojson::object>()) lengthenLists(member, length);
        return;
    }
    if (!value.is<picojson::array>()) return;
    picojson::array& list = value.get<picojson::array>();
    const std::size_t given = list.size();
    // Guards the remainder below against zero. With two elements and length 5, the indices 0, 1, 0
    // are appended, giving a, b, a, b, a.
    if (given == 0) return;
    while (list.size() < length) list.push_back(list[list.size() % given]);
}

void amendBody(engine::HttpAnswer& answer, const std::function<void(picojson::value&)>& change) {
    auto parsed = engine::parseJson(answer.body);
    if (!parsed) return;
    change(*parsed);
    // picojson keeps objects in a std::map, so the keys come back sorted and the spacing is gone,
    // even when nothing was changed.
    answer.body = parsed->serialize();
}

}  // namespace mirufo::tour
