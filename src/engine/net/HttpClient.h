#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class HttpClient;
class HttpRequest;

enum class HttpMethod { Get, Post };

/// What goes over the wire for one request: read by the transports, and by the in-process handlers.
struct HttpCall {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// Whole lines, "Name: value".
    std::vector<std::string> headers;
    std::string body;
};

/// What came back. A code of -1 means that no whole answer arrived: no connection, a time-out, or a cut transfer.
struct HttpAnswer {
    int code = -1;
    std::string body;
    /// Why there is no answer, for the log; empty when there is one.
    std::string error;
};

/// The answer to one sending of a request, handed to its callback on the game thread.
class HttpResponse {
public:
    HttpResponse(HttpRequest* request, HttpAnswer answer) : m_request(request), m_answer(std::move(answer)) {}

    HttpRequest* request() const { return m_request; }
    int code() const { return m_answer.code; }
    const std::string& body() const { return m_answer.body; }
    const std::string& error() const { return m_answer.error; }

private:
    HttpRequest* m_request;
    HttpAnswer m_answer;
};

/// One HTTP request with the callback that hears its answer. It can be sent again, as it stands, once answered.
class HttpRequest : public Object {
public:
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    static HttpRequest* create() { return engine::create<HttpRequest>(); }
    bool init() { return true; }

    HttpMethod method() const { return m_call.method; }
    void setMethod(HttpMethod method) { m_call.method = method; }
    const std::string& url() const { return m_call.url; }
    void setUrl(std::string url) { m_call.url = std::move(url); }
    const std::vector<std::string>& headers() const { return m_call.headers; }
    void setHeaders(std::vector<std::string> lines) { m_call.headers = std::move(lines); }
    const std::string& body() const { return m_call.body; }
    void setBody(std::string bytes) { m_call.body = std::move(bytes); }
    /// The caller's own name for the request, handed back untouched.
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    const HttpCall& call() const { return m_call; }

    /// Has `callback` hear the answer while `target` lives; a target that died, or none, hears nothing.
    void setResponseCallback(Watchable* target, Callback callback);
    template <class T>
    void setResponseCallback(T* target, void (T::*method)(HttpClient*, HttpResponse*)) {
        setResponseCallback(target, [target, method](HttpClient* client, HttpResponse* response) {
            (target->*method)(client, response);
        });
    }

private:
    friend class HttpClient;

    void answer(HttpClient* client, HttpResponse* response) const;

    HttpCall m_call;
    std::string m_tag;
    Weak<Watchable> m_target;
    Callback m_callback;
};

/// The game's HTTP client: one worker thread performs the requests one at a time, in the order sent, and every
/// answer reaches its callback on the game thread. Requests whose URL has an in-process route never leave the
/// process (see InMemoryHttp.h).
class HttpClient {
public:
    static HttpClient* getInstance();

    /// Keeps the request until its answer has been delivered. Game thread only.
    void send(HttpRequest* request);
    /// Requests sent and not yet answered on the game thread.
    std::size_t pendingCount() const { return m_pending.size(); }
    /// The requests sent to the network and not yet answered on the game thread, by the number of their sending,
    /// oldest first: the worker performs the first of them, and the others wait behind it. Requests answered in
    /// process are not among them.
    const std::set<std::uint64_t>& pendingOnNetwork() const { return m_onNetwork; }

    /// Seconds allowed to connect, and to go without receiving a byte; 30 and 60 unless set.
    void setTimeouts(int connectSeconds, int readSeconds);

    /// Stops the worker at once, cutting short the request under way; nothing sent before or after is answered.
    /// Runs by itself when the process exits, so that quitting never waits for a server.
    void shutdown();

private:
    friend HttpClient* immortal<HttpClient>();
    HttpClient() = default;

    void deliver(std::uint64_t number, HttpAnswer answer);

    std::uint64_t m_lastNumber = 0;
    std::map<std::uint64_t, Ref<HttpRequest>> m_pending;
    std::set<std::uint64_t> m_onNetwork;
};

}  // namespace engine
