#pragma once

#include <memory>
#include <string>

namespace mirufo::server {

class Core;

struct Ports {
    /// 0 takes a free port.
    int http = 0;
    int realtime = 0;
};

/// The core on the loopback network: one HTTP listener for game requests (POST) and resources (GET), one
/// WebSocket listener for realtime play. They run on a thread of their own until destroyed; the core must outlive
/// them.
class Listeners {
public:
    /// Throws `std::system_error` when a port cannot be taken.
    Listeners(Core& core, Ports ports);
    ~Listeners();
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;

    int httpPort() const;
    int realtimePort() const;
    /// The base addresses as the game takes them.
    std::string apiUrl() const;
    std::string resourceUrl() const;
    std::string realtimeUrl() const;

private:
    struct Running;
    std::unique_ptr<Running> m_running;
};

}  // namespace mirufo::server
