/*
 * Turns the parser's exceptions into an exit code or nothing, so that a caller has only to return
 * it.
 */
#include "desktop/host/CommandLine.h"

#include <iostream>

namespace mirufo::host {

std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help also arrives as a ParseError, but with the success code: exit() prints the usage
        // and returns 0.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(error);
        const std::string& name = app.get_name();
        std::cerr << name << ": " << error.what() << "; see " << name << " --help" << std::endl;
        return kUsageError;
    }
    return std::nullopt;
}

}  // namespace mirufo::host
