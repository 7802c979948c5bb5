#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <picojson.h>

#include "desktop/host/Options.h"
#include "engine/net/HttpClient.h"

namespace mirufo::server {
class Core;
}

namespace mirufo::tour {

/// The local game, resource and realtime server in memory and on game time, as the driver has it, with a hand on
/// the way back: every answer and every socket message passes `amendAnswer` and `amendMessage` before the game
/// sees it. The bench lengthens lists with it; the endurance tests spoil what the game is told.
///
/// It routes addresses of its own; `options` gives the player those addresses, so that no other server starts.
/// Make it before the player and let it go after.
class AmendedServer {
public:
    /// Throws, as the server does, when its state or the catalogue cannot be read.
    AmendedServer(const std::filesystem::path& dataDir, const std::filesystem::path& assetDir, std::uint64_t seed);
    ~AmendedServer();
    AmendedServer(const AmendedServer&) = delete;
    AmendedServer& operator=(const AmendedServer&) = delete;

    /// Options that start the game on this server, with the data and asset folders it was made with.
    host::Options options(std::uint64_t seed) const;
    server::Core& core();

    /// The request's path after the host ("/api/status"), and the answer the rules gave.
    std::function<void(const std::string& path, engine::HttpAnswer& answer)> amendAnswer;
    /// A text the realtime server sends to the game; cleared, it is not sent.
    std::function<void(std::string& text)> amendMessage;
    /// Every request path, in the order they came.
    const std::vector<std::string>& paths() const;

    /// Cuts every realtime connection, as a lost network would.
    void dropSockets();
    /// Realtime connections open now.
    std::size_t openSockets() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

/// Makes every array in the value `length` long, its elements repeated in turn; an empty array stays empty.
void lengthenLists(picojson::value& value, std::size_t length);
/// An answer's body as JSON, amended by `change` and written back; a body that is no JSON is left as it is.
void amendBody(engine::HttpAnswer& answer, const std::function<void(picojson::value&)>& change);

}  // namespace mirufo::tour
