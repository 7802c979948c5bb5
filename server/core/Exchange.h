#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "server/core/Form.h"

namespace mirufo::server {

/// One request as the listeners, the driver and the tests hand it in: nothing of HTTP beyond what the rules read.
struct Request {
    std::string method = "POST";
    std::string path;
    std::map<std::string, std::string> headers;
    std::string body;

    /// A game request as the game sends it: its fields encoded into the body, and the login key when there is one.
    static Request api(std::string path, const form::Fields& fields = {}, std::string_view key = {});
    static Request get(std::string path);

    std::string_view header(std::string_view name) const;
};

struct Answer {
    int status = 200;
    std::string contentType = "application/json; charset=utf-8";
    std::string body;
};

/// How big a request may be before it is refused; the listeners hold to the same figures.
struct RequestLimits {
    static constexpr std::size_t kBody = 64 * 1024;
    static constexpr std::size_t kHeaders = 8 * 1024;
    static constexpr std::size_t kPath = 1024;
    static constexpr std::size_t kFields = 64;
};

/// Connections of the realtime listener are numbered from 1 in the order they open.
using ConnectionId = std::uint64_t;

/// A realtime message on its way to one connection; `close` ends the connection once the text is sent.
struct SocketMessage {
    ConnectionId to = 0;
    std::string text;
    bool close = false;
};

}  // namespace mirufo::server
