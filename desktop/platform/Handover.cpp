/*
 * Checks and builds the links that leave the game, and starts the desktop's opener on them. The
 * two link functions only work on strings, while openOnDesktop launches whatever it is given, so
 * the caller decides which links reach it. No state is kept between calls.
 */
#include "desktop/platform/Handover.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>
#include <vector>

extern char** environ;

namespace mirufo::desktop {
namespace {

bool startsWithScheme(const std::string& url, const std::string& scheme) {
    if (url.size() < scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return url.size() > scheme.size();
}

/// Keeps the unreserved characters, and those in `keep`; writes every other byte as %XX.
std::string percentEncode(const std::string& text, const std::string& keep = "") {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // The unsigned value keeps isalnum defined and the table index within 0 to 15 for bytes
        // above 0x7F. "é" in UTF-8 is 0xC3 0xA9 and becomes %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~' || keep.find(c) != std::string::npos) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

}  // namespace

bool isWebLink(const std::string& url) {
    if (!startsWithScheme(url, "http://") && !startsWithScheme(url, "https://")) return false;
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    return true;
}

std::string mailtoLink(const std::string& to, const std::string& copyTo, const std::string& subject,
                       const std::string& body) {
    std::string link = "mailto:" + percentEncode(to, "@");
    // The first field written takes '?' and the later ones '&', so the subject gets the '?' when
    // there is no copy address.
    char separator = '?';
    auto field = [&](const char* name, const std::string& value) {
        link += separator;
        link += name;
        link += '=';
        link += percentEncode(value);
        separator = '&';
    };
    if (!copyTo.empty()) field("cc", copyTo);
    field("subject", subject);
    field("body", body);
    return link;
}

bool openOnDesktop(const std::string& link) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string program = "xdg-open";
    std::string argument = link;
    std::vector<char*> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns an error number, 0 for success. True therefore means that the opener
    // was started, not that it managed to open the link.
    const int failed = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return false;
    // Reaped aside, so that the game never waits for the browser.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace mirufo::desktop
