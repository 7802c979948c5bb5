#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/Exchange.h"
#include "server/core/Form.h"
#include "server/core/Json.h"
#include "server/core/World.h"

namespace mirufo::server {

/// Who may call a game request: anyone, or only a known login key in "x-key".
enum class Access { open, account };

/// One game request while its handler runs.
class Call {
public:
    Call(World& world, const Request& request, const form::Fields& fields, Account* account)
        : m_world(world), m_request(request), m_fields(fields), m_account(account) {}

    World& world() { return m_world; }
    State& state() { return m_world.state(); }
    const Catalogue& catalogue() const { return m_world.catalogue(); }
    const Request& request() const { return m_request; }
    /// The caller's account; always there for requests of `Access::account`.
    Account& account() { return *m_account; }
    Account* accountIfAny() { return m_account; }

    /// The decoded text of a body key, or nothing when the key is absent.
    std::optional<std::string_view> text(std::string_view key) const;
    /// A body key written as a decimal 32-bit integer, or nothing when it is absent or not one.
    std::optional<int> integer(std::string_view key) const;

private:
    World& m_world;
    const Request& m_request;
    const form::Fields& m_fields;
    Account* m_account;
};

struct Reply;

/// What ends a request once its slow step is done. It runs among the other calls, as a handler does, and finds again
/// what it needs in the world, which other calls may have changed meanwhile.
using Finish = std::function<Reply(Call&)>;
/// A step too slow to hold every other player's call, such as hashing a take-over code. It reads nothing of the
/// world, runs while other calls go on (over the network at most a few at once), and hands back what ends the request.
using SlowStep = std::function<Finish()>;

/// What a handler answers: a JSON object with "status", or a refusal of the request itself, or a slow step first.
struct Reply {
    int status = 200;
    json::Object body;
    /// Set when the answer waits for a slow step; what it finishes with is the answer.
    SlowStep slow;

    static Reply ok(const json::Object& body = {});
    /// "status" "NG", with the game's "error" text when there is one.
    static Reply ng(std::string_view error = {});
    /// A request that is malformed: a key missing, or a number that is none.
    static Reply badRequest();
    static Reply after(SlowStep step);
};

/// One realtime message while its handler runs.
struct SocketCall {
    World& world;
    ConnectionId connection;
    const json::Value& message;
};

using ApiHandler = std::function<Reply(Call&)>;
/// Adds to an "OK" answer of another feature's request, e.g. the login bonuses to the login answer.
using Extension = std::function<void(Call&, json::Object& answer)>;
/// Lets time pass for an account before any of its requests is handled (spins refill, LOVE time opens …).
using AccountHook = std::function<void(World&, Account&)>;
using SocketHandler = std::function<void(SocketCall&)>;
using ConnectionHook = std::function<void(World&, ConnectionId)>;
using TickHook = std::function<void(World&)>;

/// Every handler of the server, each feature adding its own from its own file (see handlers/Features.def).
class Registry {
public:
    /// Throws `std::logic_error` when a path or a message type is taken twice.
    void api(std::string path, Access access, ApiHandler handler);
    void extend(std::string path, Extension extension);
    void onAccount(AccountHook hook) { m_accountHooks.push_back(std::move(hook)); }
    void socket(std::string type, SocketHandler handler);
    void onOpen(ConnectionHook hook) { m_openHooks.push_back(std::move(hook)); }
    void onClose(ConnectionHook hook) { m_closeHooks.push_back(std::move(hook)); }
    void onTick(TickHook hook) { m_tickHooks.push_back(std::move(hook)); }

    struct Route {
        Access access;
        ApiHandler handler;
        std::vector<Extension> extensions;
    };
    const Route* route(std::string_view path) const;
    const SocketHandler* socketHandler(std::string_view type) const;
    const std::vector<AccountHook>& accountHooks() const { return m_accountHooks; }
    const std::vector<ConnectionHook>& openHooks() const { return m_openHooks; }
    const std::vector<ConnectionHook>& closeHooks() const { return m_closeHooks; }
    const std::vector<TickHook>& tickHooks() const { return m_tickHooks; }
    std::vector<std::string> paths() const;

private:
    std::map<std::string, Route, std::less<>> m_routes;
    std::map<std::string, std::vector<Extension>, std::less<>> m_pendingExtensions;
    std::map<std::string, SocketHandler, std::less<>> m_socketHandlers;
    std::vector<AccountHook> m_accountHooks;
    std::vector<ConnectionHook> m_openHooks;
    std::vector<ConnectionHook> m_closeHooks;
    std::vector<TickHook> m_tickHooks;
};

}  // namespace mirufo::server
