#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mirufo::host {

/// What the window program and the driver are started with.
struct Options {
    std::string dataDir;
    std::optional<std::uint64_t> seed;
    std::string apiUrl;
    std::string resourceUrl;
    std::string realtimeUrl;
    /// The folder that holds "hd/" and the fonts, as the build made it.
    std::string assetDir;
    /// Seconds after which the window closes by itself; 0 for never.
    double quitAfter = 0;
};

/// Reads the command line. On a bad option, or on --help, prints one message and gives the exit code.
std::optional<Options> parseOptions(int argc, char** argv, bool window, int& exitCode);

}  // namespace mirufo::host
