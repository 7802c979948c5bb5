#include "server/core/Registry.h"

#include <charconv>
#include <stdexcept>

namespace mirufo::server {

std::optional<std::string_view> Call::text(std::string_view key) const {
    for (const auto& [name, value] : m_fields) {
        if (name == key) return std::string_view(value);
    }
    return std::nullopt;
}

std::optional<int> Call::integer(std::string_view key) const {
    const auto text = this->text(key);
    if (!text || text->empty()) return std::nullopt;
    int value = 0;
    const auto* last = text->data() + text->size();
    const auto [end, error] = std::from_chars(text->data(), last, value);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

Reply Reply::ok(const json::Object& body) {
    json::Object answer{{"status", "OK"}};
    for (auto& member : body.members()) answer.set(member.key, member.value);
    return {.status = 200, .body = std::move(answer)};
}

Reply Reply::ng(std::string_view error) {
    json::Object answer{{"status", "NG"}};
    if (!error.empty()) answer.set("error", error);
    return {.status = 200, .body = std::move(answer)};
}

Reply Reply::badRequest() {
    return {.status = 400};
}

Reply Reply::after(SlowStep step) {
    return {.slow = std::move(step)};
}

void Registry::api(std::string path, Access access, ApiHandler handler) {
    if (m_routes.contains(path)) throw std::logic_error("two handlers for " + path);
    auto pending = m_pendingExtensions.extract(path);
    Route route{.access = access, .handler = std::move(handler)};
    if (pending) route.extensions = std::move(pending.mapped());
    m_routes.emplace(std::move(path), std::move(route));
}

void Registry::extend(std::string path, Extension extension) {
    // Features register in any order, so an extension may come before the request it extends.
    if (const auto found = m_routes.find(path); found != m_routes.end()) {
        found->second.extensions.push_back(std::move(extension));
    } else {
        m_pendingExtensions[std::move(path)].push_back(std::move(extension));
    }
}

void Registry::socket(std::string type, SocketHandler handler) {
    if (m_socketHandlers.contains(type)) throw std::logic_error("two handlers for the message " + type);
    m_socketHandlers.emplace(std::move(type), std::move(handler));
}

const Registry::Route* Registry::route(std::string_view path) const {
    const auto found = m_routes.find(path);
    return found == m_routes.end() ? nullptr : &found->second;
}

const SocketHandler* Registry::socketHandler(std::string_view type) const {
    const auto found = m_socketHandlers.find(type);
    return found == m_socketHandlers.end() ? nullptr : &found->second;
}

std::vector<std::string> Registry::paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, route] : m_routes) paths.push_back(path);
    return paths;
}

}  // namespace mirufo::server
