/*
 * Turns requests into answers and realtime messages into changes of one shared world, behind a
 * single mutex. A call that may change the world takes the lock, notes how many realtime messages
 * are queued, runs the registered handlers or hooks, and ends in `saveIfChanged`, which writes the
 * state or undoes the change. A game request passes through `startLocked`, `api` and `answer`; one
 * with a slow step leaves as a `Pending`, runs without the lock, and comes back through
 * `finishLocked`. The private methods expect the lock to be held and must not call the public ones
 * that take it, since the mutex is not recursive.
 */
#include "server/core/Core.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "server/handlers/Handlers.h"

namespace mirufo::server {

namespace {

constexpr std::string_view kApiSuffix = ".api";
constexpr auto kUnknownKey = "ログイン情報が見つかりません。";
// Realtime messages are short flat objects.
constexpr json::Limits kMessageLimits{.maxBytes = 16 * 1024, .maxDepth = 8};

Answer plain(int status, std::string_view text) {
    return {.status = status, .contentType = "text/plain", .body = std::string(text) + "\n"};
}

/// A change that the state file could not hold was undone.
Answer stateFull() {
    return plain(507, "the server's state is full");
}

Answer jsonAnswer(const json::Object& body) {
    return {.status = 200, .body = json::write(body)};
}

/// Runs a step of a request; a fault in one costs that request a 500, not the server.
template <class Run>
auto answering(const Request& request, Run&& run) -> decltype(run()) {
    try {
        return run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mirufo-server: %s failed: %s\n", request.path.c_str(), error.what());
        // An `Answer` converts to both return types used with this template: `Answer` itself in
        // `finish`, and the variant in `start`.
        return plain(500, "internal error");
    }
}

/// Runs a realtime handler or hook; a fault in one costs that message, not the server.
template <class Run>
void guarded(const char* what, Run&& run) {
    try {
        run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mirufo-server: %s failed: %s\n", what, error.what());
    }
}

}  // namespace

Pending::Pending(Request request, form::Fields fields, const Registry::Route& route, SlowStep step)
    : m_request(std::move(request)), m_fields(std::move(fields)), m_route(&route), m_step(std::move(step)) {}

// Runs outside the core's lock, so the step must not touch the world. An exception is kept as text
// instead of leaving the caller's thread; `m_finish` then stays empty, which is how `finishLocked`
// recognises the failure.
void Pending::run() {
    try {
        m_finish = m_step();
    } catch (const std::exception& error) {
        m_failure = error.what();
    }
}

// `config` is moved from first, so the later initialisers read `m_config`. That works because
// `m_config` is declared before `m_stateFile` and `m_resources` in the class.
Core::Core(Config config, const Clock& clock, std::uint64_t seed)
    : m_config(std::move(config)), m_stateFile(m_config.dataDir, m_config.stateLimit), m_resources(m_config.resources) {
    m_stateFile.makeFolder();
    registerHandlers(m_registry);
    if (m_config.extraHandlers) m_config.extraHandlers(m_registry);
    auto catalogue = Catalogue::load(m_config.content);
    auto state = m_stateFile.load();
    // Writing at once tells a data folder that cannot be written before the first player finds out.
    m_stateFile.save(state);
    m_world = std::make_unique<World>(std::move(state), std::move(catalogue), clock, seed, m_config.dayOffsetSeconds);
}

Core::~Core() = default;

Answer Core::handle(const Request& request) {
    // The lock is taken and released inside `start`, and again inside `finish`, so other calls can
    // change the world while the step runs.
    auto started = start(request);
    auto* pending = std::get_if<Pending>(&started);
    if (!pending) return std::get<Answer>(std::move(started));
    pending->run();
    return finish(std::move(*pending));
}

std::variant<Answer, Pending> Core::start(const Request& request) {
    std::lock_guard lock(m_mutex);
    // Messages queued by earlier calls may still be waiting. The count marks where this call's own
    // begin, so that a refused change drops those and no others.
    const auto messages = m_world->queuedMessages();
    auto started = answering(request, [&] { return startLocked(request); });
    // This runs after a handler that threw as well. When the change is refused, a `Pending` is
    // replaced too, and its slow step does not run.
    if (!saveIfChanged(messages)) started = stateFull();
    return started;
}

Answer Core::finish(Pending pending) {
    std::lock_guard lock(m_mutex);
    const auto messages = m_world->queuedMessages();
    auto answer = answering(pending.m_request, [&] { return finishLocked(pending); });
    if (!saveIfChanged(messages)) answer = stateFull();
    return answer;
}

std::variant<Answer, Pending> Core::startLocked(const Request& request) {
    if (request.path.size() > RequestLimits::kPath) return plain(414, "path too long");
    if (request.body.size() > RequestLimits::kBody) return plain(413, "body too large");
    // Routing ignores the query: "/a.api?x=1" is looked up as "/a.api". Without a "?", `find`
    // gives `npos` and the whole path stays.
    const std::string_view path = std::string_view(request.path).substr(0, request.path.find('?'));
    if (path.ends_with(kApiSuffix)) {
        if (request.method != "POST") return plain(405, "game requests are posted");
        return api(request, path);
    }
    if (request.method != "GET") return plain(405, "resources are fetched with GET");
    return m_resources.get(path);
}

std::variant<Answer, Pending> Core::api(const Request& request, std::string_view path) {
    const auto* route = m_registry.route(path);
    if (!route) return plain(404, "no such request");
    auto fields = form::read(request.body, RequestLimits::kFields);
    if (!fields) return plain(400, "malformed form body");

    auto& world = *m_world;
    Account* account = nullptr;
    if (route->access == Access::account) {
        account = world.state().accountByKey(request.header("x-key"));
        // An unknown key is answered with HTTP status 200; the refusal is in the JSON body.
        if (!account) return jsonAnswer(Reply::ng(kUnknownKey).body);
        // The hooks run ahead of the handler, so it sees the account as they left it.
        for (const auto& hook : m_registry.accountHooks()) hook(world, *account);
    }
    Call call(world, request, *fields, account);
    auto reply = route->handler(call);
    // The `Pending` takes its own copy of the request and the decoded fields, since the caller's
    // request may be gone by the time it finishes. The account pointer is left behind on purpose:
    // the state can be replaced meanwhile. The route is held by pointer into `m_registry`, so a
    // `Pending` must not outlive its core.
    if (reply.slow) return Pending(request, std::move(*fields), *route, std::move(reply.slow));
    return answer(*route, call, std::move(reply));
}

Answer Core::finishLocked(Pending& pending) {
    // Also reached when `run` was not called at all. The exception is turned into a logged 500 by
    // `answering` in `finish`.
    if (!pending.m_finish) throw std::runtime_error("its slow step failed: " + pending.m_failure);
    Account* account = nullptr;
    if (pending.m_route->access == Access::account) {
        // The key may have been replaced while the step ran.
        account = m_world->state().accountByKey(pending.m_request.header("x-key"));
        if (!account) return jsonAnswer(Reply::ng(kUnknownKey).body);
    }
    Call call(*m_world, pending.m_request, pending.m_fields, account);
    return answer(*pending.m_route, call, pending.m_finish(call));
}

Answer Core::answer(const Registry::Route& route, Call& call, Reply reply) {
    // A request gets one slow step: a second, returned by the finishing function, would have
    // nobody to run it.
    if (reply.slow) throw std::logic_error("a slow step finished with another");
    // A handler's own body is dropped for other statuses; the client gets the fixed text.
    if (reply.status != 200) return plain(reply.status, "malformed request");
    // Extensions add to successful replies only. They run after the handler, in their stored
    // order, on the same body.
    if (reply.body["status"].text() == "OK") {
        for (const auto& extension : route.extensions) extension(call, reply.body);
    }
    return jsonAnswer(reply.body);
}

ConnectionId Core::connect(std::string_view key) {
    std::lock_guard lock(m_mutex);
    const auto messages = m_world->queuedMessages();
    const auto id = ++m_lastConnection;
    const Account* account = m_world->state().accountByKey(key);
    // The connection is entered before the hooks run, so that they can look it up by its id. An
    // unknown key still opens one, with account 0 standing for none.
    m_world->connections()[id] = Connection{.id = id, .accountId = account ? account->id : 0};
    for (const auto& hook : m_registry.openHooks()) guarded("opening a connection", [&] { hook(*m_world, id); });
    saveIfChanged(messages);
    return id;
}

bool Core::knowsKey(std::string_view key) {
    std::lock_guard lock(m_mutex);
    return m_world->state().accountByKey(key) != nullptr;
}

bool Core::registered(ConnectionId connection) {
    std::lock_guard lock(m_mutex);
    const Connection* open = m_world->connection(connection);
    return open && open->lifeId != 0;
}

void Core::receive(ConnectionId connection, std::string_view text) {
    std::lock_guard lock(m_mutex);
    // A message can still arrive for a connection that has been closed; it is dropped before any
    // parsing.
    if (!m_world->connection(connection)) return;
    // Messages come from other players' programs: one that is no object or names no known type is dropped.
    const auto message = json::parse(text, kMessageLimits);
    if (!message || !message->isObject()) return;
    const auto* handler = m_registry.socketHandler((*message)["type"].text());
    if (!handler) return;
    const auto messages = m_world->queuedMessages();
    SocketCall call{.world = *m_world, .connection = connection, .message = *message};
    guarded("a realtime message", [&] { (*handler)(call); });
    saveIfChanged(messages);
}

void Core::disconnect(ConnectionId connection) {
    std::lock_guard lock(m_mutex);
    if (!m_world->connection(connection)) return;
    const auto messages = m_world->queuedMessages();
    for (const auto& hook : m_registry.closeHooks()) {
        guarded("closing a connection", [&] { hook(*m_world, connection); });
    }
    // Erased after the hooks, which still need to find the connection and what it was bound to.
    m_world->connections().erase(connection);
    saveIfChanged(messages);
}

void Core::tick() {
    std::lock_guard lock(m_mutex);
    const auto messages = m_world->queuedMessages();
    for (const auto& hook : m_registry.tickHooks()) guarded("a tick", [&] { hook(*m_world); });
    saveIfChanged(messages);
}

std::vector<SocketMessage> Core::takeMessages() {
    std::lock_guard lock(m_mutex);
    return m_world->takeMessages();
}

void Core::inspect(const std::function<void(World&)>& look) {
    std::lock_guard lock(m_mutex);
    const auto messages = m_world->queuedMessages();
    // Not guarded, unlike the hooks: an exception from `look` reaches the caller, and the save
    // below is skipped.
    look(*m_world);
    saveIfChanged(messages);
}

bool Core::saveIfChanged(std::size_t messagesBefore) {
    // Taking the mark also clears it, which is why a failed write further down has to set it
    // again.
    if (!m_world->takeChanged()) return true;
    try {
        m_stateFile.save(m_world->state());
    } catch (const StateTooLarge& error) {
        std::fprintf(stderr, "mirufo-server: a change was refused: %s\n", error.what());
        try {
            // What the file holds is what was saved last; a file gone would read as an empty state.
            if (!std::filesystem::exists(m_stateFile.path())) throw std::runtime_error("the state file is gone");
            m_world->state() = m_stateFile.load();
        } catch (const std::exception& again) {
            // Without the file to go back to, the state stays as it is in memory and is not saved.
            std::fprintf(stderr, "mirufo-server: the state could not be read back: %s\n", again.what());
        }
        // Done whether or not the state could be read back: the messages tell of a change that the
        // caller is told was refused.
        m_world->dropMessagesFrom(messagesBefore);
        return false;
    } catch (const std::exception& error) {
        // The state stays in memory and goes out with the next save that succeeds.
        m_world->changed();
        std::fprintf(stderr, "mirufo-server: the state was not saved: %s\n", error.what());
    }
    // A write that failed for another reason ends here as well, so the request keeps its normal
    // answer while the state waits in memory.
    return true;
}

}  // namespace mirufo::server
