#include "server/core/Resources.h"

#include <fstream>
#include <sstream>

#include "server/core/Form.h"
#include "server/core/Json.h"

namespace mirufo::server {

namespace {

constexpr std::string_view kPrefix = "/hd/";
constexpr std::string_view kList = "res.json";

Answer notFound() {
    return {.status = 404, .contentType = "text/plain", .body = "not found\n"};
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

std::string contentType(std::string_view name) {
    const auto ends = [&](std::string_view suffix) { return name.ends_with(suffix); };
    if (ends(".png")) return "image/png";
    if (ends(".json")) return "application/json";
    if (ends(".ogg")) return "audio/ogg";
    if (ends(".wav")) return "audio/wav";
    if (ends(".plist") || ends(".tmx")) return "application/xml";
    return "application/octet-stream";
}

}  // namespace

bool ResourceFolder::safeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const auto end = std::min(name.find('/', start), name.size());
        const auto part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    for (const char c : name) {
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    }
    return true;
}

bool ResourceFolder::listed(std::string_view name) const {
    const auto bytes = readFile(m_folder / kList);
    if (!bytes) return false;
    const auto list = json::parse(*bytes, {.maxBytes = 16 * 1024 * 1024, .maxDepth = 8});
    if (!list) return false;
    for (const auto& entry : (*list)["list"].array()) {
        if (entry["n"].text() == name) return true;
    }
    return false;
}

Answer ResourceFolder::get(std::string_view path) const {
    if (m_folder.empty() || !path.starts_with(kPrefix)) return notFound();
    const auto name = form::decode(path.substr(kPrefix.size()), false);
    if (!name || !safeName(*name) || (*name != kList && !listed(*name))) return notFound();
    auto bytes = readFile(m_folder / *name);
    if (!bytes || std::filesystem::is_directory(m_folder / *name)) return notFound();
    return {.status = 200, .contentType = contentType(*name), .body = std::move(*bytes)};
}

}  // namespace mirufo::server
