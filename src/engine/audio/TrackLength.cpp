#include "engine/audio/TrackLength.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace engine {
namespace {

/// An Ogg page's header is 27 bytes and a page at most 65307: the last page starts within the file's last 64 KiB.
constexpr std::streamoff kTail = 65536 + 27;

std::uint64_t little(std::string_view bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::string read(std::ifstream& file, std::streamoff from, std::streamoff count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    file.seekg(from);
    file.read(bytes.data(), count);
    bytes.resize(static_cast<std::size_t>(std::max<std::streamoff>(0, file.gcount())));
    file.clear();
    return bytes;
}

/// The sample rate from the identification header in the first page, the length from the granule position (the
/// samples decoded so far) of the last page.
double oggSeconds(std::ifstream& file, std::streamoff size) {
    const std::string head = read(file, 0, 64);
    const auto identification = head.find("\x01vorbis");
    if (identification == std::string::npos || identification + 16 > head.size()) return 0;
    const auto rate = little(head, identification + 12, 4);
    const std::streamoff from = std::max<std::streamoff>(0, size - kTail);
    const std::string tail = read(file, from, size - from);
    const auto last = tail.rfind("OggS");
    if (rate == 0 || last == std::string::npos || last + 14 > tail.size()) return 0;
    const auto samples = little(tail, last + 6, 8);
    // A granule position of all ones marks a page on which no packet ends.
    if (samples == ~std::uint64_t{0}) return 0;
    return static_cast<double>(samples) / static_cast<double>(rate);
}

/// The byte rate from the "fmt " chunk and the size of the "data" chunk.
double wavSeconds(std::ifstream& file) {
    const std::string head = read(file, 0, 4096);
    std::uint64_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= head.size();) {
        const std::string_view id(head.data() + at, 4);
        const auto size = little(head, at + 4, 4);
        if (id == "fmt " && at + 16 <= head.size()) byteRate = little(head, at + 16, 4);
        if (id == "data") return byteRate ? static_cast<double>(size) / static_cast<double>(byteRate) : 0;
        at += 8 + size + (size & 1);
    }
    return 0;
}

}  // namespace

double trackSeconds(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return 0;
    const std::streamoff size = file.tellg();
    const std::string magic = read(file, 0, 12);
    if (magic.starts_with("OggS")) return oggSeconds(file, size);
    if (magic.size() == 12 && magic.starts_with("RIFF") && magic.substr(8) == "WAVE") return wavSeconds(file);
    return 0;
}

}  // namespace engine
