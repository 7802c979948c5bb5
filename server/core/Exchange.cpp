/*
 * Builds requests in the shape the rules expect and looks up their headers, so that callers
 * without a network connection can use the same entry as the listeners.
 */
#include "server/core/Exchange.h"

#include <algorithm>
#include <cctype>

namespace mirufo::server {

Request Request::api(std::string path, const form::Fields& fields, std::string_view key) {
    Request request;
    request.path = std::move(path);
    request.headers["user-agent"] = "vadoro-zeva-zevevev-1.1.0";
    // Without a key the header is left out, which `header` reports just like an empty one.
    if (!key.empty()) request.headers["x-key"] = std::string(key);
    request.body = form::write(fields);
    return request;
}

Request Request::get(std::string path) {
    Request request;
    request.method = "GET";
    request.path = std::move(path);
    return request;
}

std::string_view Request::header(std::string_view name) const {
    // Header names are compared without regard to case, whoever filled the map.
    const auto same = [](std::string_view a, std::string_view b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
    };
    for (const auto& [key, value] : headers) {
        // The view points into the map and holds while the request does. If two names differ only
        // in case, the first in map order wins.
        if (same(key, name)) return value;
    }
    return {};
}

}  // namespace mirufo::server
