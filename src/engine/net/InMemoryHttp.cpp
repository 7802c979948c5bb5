/*
 * Matches each request against a table of URL prefixes and passes the handler's answer to the
 * caller's callback, at once or later. The path runs through take(), which picks the route, makes
 * the answer or fails it, and then either delivers it or queues it in m_held, from where release()
 * sends it on, oldest first.
 */
#include "engine/net/InMemoryHttp.h"

#include <algorithm>

namespace engine {

InMemoryHttp* InMemoryHttp::getInstance() {
    return immortal<InMemoryHttp>();
}

void InMemoryHttp::route(std::string urlPrefix, Handler handler) {
    m_routes.insert_or_assign(std::move(urlPrefix), std::move(handler));
}

void InMemoryHttp::route(std::string urlPrefix, HttpAnswer answer) {
    route(std::move(urlPrefix), [answer = std::move(answer)](const HttpCall&) { return answer; });
}

void InMemoryHttp::unroute(const std::string& urlPrefix) {
    m_routes.erase(urlPrefix);
}

void InMemoryHttp::hold() {
    m_holding = true;
}

// Ends at the count or at an empty queue, whichever comes first. With three answers held,
// release(2) leaves one, and new answers still queue up behind it.
void InMemoryHttp::release(std::size_t count) {
    while (count-- > 0 && !m_held.empty()) {
        // Taken off the queue before delivery, so a callback that holds or releases again finds
        // the queue consistent.
        Answered answered = std::move(m_held.front());
        m_held.pop_front();
        answered.deliver(std::move(answered.answer));
    }
    if (m_held.empty()) m_holding = false;
}

void InMemoryHttp::drop(std::size_t count) {
    m_drops += count;
}

void InMemoryHttp::spoil(std::size_t count) {
    m_spoils += count;
}

bool InMemoryHttp::take(const HttpCall& call, std::function<void(HttpAnswer)> deliver) {
    // The map runs from the greatest key down, so the first prefix found is the longest.
    const auto found = std::find_if(m_routes.begin(), m_routes.end(),
                                    [&](const auto& entry) { return call.url.starts_with(entry.first); });
    if (found == m_routes.end()) return false;

    HttpAnswer answer;
    if (m_drops > 0) {
        --m_drops;
        answer.error = "The connection was dropped.";
    } else {
        // A handler may change the routes.
        const Handler handler = found->second;
        answer = handler(call);
        // Spoils are counted in answers made by handlers; a dropped request uses none up. A body
        // of 5 bytes keeps its first 2.
        if (m_spoils > 0) {
            --m_spoils;
            answer.body.resize(answer.body.size() / 2);
        }
    }
    if (m_holding) {
        m_held.push_back({std::move(deliver), std::move(answer)});
    } else {
        deliver(std::move(answer));
    }
    return true;
}

}  // namespace engine
