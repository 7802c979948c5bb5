#pragma once

#include <CLI/CLI.hpp>

#include <optional>

namespace mirufo::host {

/// The exit code of a command line that a program refuses.
constexpr int kUsageError = 2;

/// Reads a command line as every program of the game does: `--help` prints the usage on standard output, and an
/// unknown option, a stray argument or a bad value one line on standard error, "NAME: what; see NAME --help".
/// Nothing when the line is good; otherwise the code to exit with, 0 after `--help`.
std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv);

}  // namespace mirufo::host
