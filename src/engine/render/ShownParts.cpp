/*
 * Parses lists of rectangles written as text, and computes texture coordinates that hit texel
 * edges exactly. Both readers share one parser and differ only in how many rectangles they accept.
 * A malformed text yields nothing at all, never a partial list, while an empty text yields an
 * empty list.
 */
#include "engine/render/ShownParts.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

/// More parts than any picture needs, and more opaque rectangles than any sheet has frames: a text with more is
/// not the art's.
constexpr std::size_t kMostParts = 64;
constexpr std::size_t kMostOpaqueAreas = 256;

// The number must fill the text: "12" passes; "", "12a", "-1" and a number too large for int fail.
bool readWhole(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

std::optional<std::vector<Rect>> readRectangles(std::string_view text, Size size, std::size_t most) {
    std::vector<Rect> parts;
    const Rect picture{0, 0, size.width, size.height};
    while (!text.empty()) {
        const auto semicolon = text.find(';');
        std::string_view part = text.substr(0, semicolon);
        text = semicolon == std::string_view::npos ? std::string_view{} : text.substr(semicolon + 1);
        // A semicolon must be followed by another part, so "1,2,3,4;" is refused.
        if (semicolon != std::string_view::npos && text.empty()) return std::nullopt;
        int values[4];
        for (int i = 0; i < 4; ++i) {
            const auto comma = part.find(',');
            // A comma must follow the first three numbers and not the fourth, so three or five
            // numbers fail.
            if ((comma == std::string_view::npos) != (i == 3) || !readWhole(part.substr(0, comma), values[i])) {
                return std::nullopt;
            }
            part = comma == std::string_view::npos ? std::string_view{} : part.substr(comma + 1);
        }
        const Rect cut = Rect{static_cast<float>(values[0]), static_cast<float>(values[1]),
                              static_cast<float>(values[2]), static_cast<float>(values[3])}
                             .intersection(picture);
        // Parts wholly outside the picture are dropped and do not count towards `most`.
        if (!cut.isEmpty()) parts.push_back(cut);
        if (parts.size() > most) return std::nullopt;
    }
    return parts;
}

}  // namespace

std::optional<std::vector<Rect>> readShownParts(std::string_view text, Size size) {
    return readRectangles(text, size, kMostParts);
}

std::optional<std::vector<Rect>> readOpaqueAreas(std::string_view text, Size size) {
    return readRectangles(text, size, kMostOpaqueAreas);
}

// The division may round down, so the result is raised one float at a time until the product
// reaches `texel`. `side` must be positive.
float texelEdge(float texel, float side) {
    float edge = texel / side;
    while (edge * side < texel) edge = std::nextafter(edge, 2.f);
    return edge;
}

}  // namespace engine
