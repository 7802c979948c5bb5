#include "server/core/Exchange.h"

namespace mirufo::server {

Request Request::api(std::string path, const form::Fields& fields, std::string_view key) {
    Request request;
    request.path = std::move(path);
    request.headers["user-agent"] = "vadoro-zeva-zevevev-1.1.0";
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

std::string_view Request::header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? std::string_view() : std::string_view(found->second);
}

}  // namespace mirufo::server
