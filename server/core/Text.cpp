/*
 * Checks raw bytes as UTF-8 without decoding them. characterCount walks a text by asking
 * sequenceLength for the length of the sequence at its front, while hasControl looks at single
 * bytes alone.
 */
#include "server/core/Text.h"

namespace mirufo::server::text {

std::size_t sequenceLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto continuation = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    const unsigned char first = byte(0);
    if (first < 0x80) return 1;
    // C0 and C1 are refused, as they could only spell values that fit in one byte.
    if (first >= 0xC2 && first <= 0xDF) return continuation(1) ? 2 : 0;
    if (first >= 0xE0 && first <= 0xEF) {
        if (!continuation(1) || !continuation(2)) return 0;
        if (first == 0xE0 && byte(1) < 0xA0) return 0;  // overlong
        if (first == 0xED && byte(1) > 0x9F) return 0;  // a surrogate half
        return 3;
    }
    if (first >= 0xF0 && first <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
        // F0 followed by less than 90 is overlong; F4 followed by more than 8F lies past U+10FFFF.
        if (first == 0xF0 && byte(1) < 0x90) return 0;
        if (first == 0xF4 && byte(1) > 0x8F) return 0;
        return 4;
    }
    return 0;
}

std::optional<std::size_t> characterCount(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty()) {
        const auto length = sequenceLength(text);
        // A length of 0 would never shorten the text, so the loop must end here.
        if (length == 0) return std::nullopt;
        text.remove_prefix(length);
        ++count;
    }
    return count;
}

bool hasControl(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    }
    return false;
}

}  // namespace mirufo::server::text
