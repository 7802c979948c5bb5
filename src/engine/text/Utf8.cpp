/*
 * Walks UTF-8 text one character at a time. Counting, cutting and cleaning all step by decode, so
 * they agree on where characters start, in malformed text too. decode moves the position on by at
 * least one byte, which is what ends their loops. The views handed back point into the caller's
 * text.
 */
#include "engine/text/Utf8.h"

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

// Needs `at` below the text's size. E3 81 82 gives 3, then 0xC1, then U+3042, as each further byte
// adds six bits. On failure only the lead byte is passed, so a good character right after it is
// still found.
char32_t decode(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    std::size_t extra = 0;
    char32_t value = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07, least = 0x10000;
    } else {
        ++at;
        return kReplacement;
    }
    // The last byte needed must lie inside the text: a three-byte lead at 0 in a text of two bytes
    // fails, as 0 + 2 is not below 2.
    if (at + extra >= text.size()) {
        ++at;
        return kReplacement;
    }
    for (std::size_t i = 1; i <= extra; ++i) {
        if (!continuation(byte(at + i))) {
            ++at;
            return kReplacement;
        }
        value = value << 6 | (byte(at + i) & 0x3F);
    }
    // `least` turns away overlong forms: C0 AF would give 0x2F, below 0x80.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++at;
        return kReplacement;
    }
    at += extra + 1;
    return value;
}

// The reverse of decode for valid characters; the range of the value isn't checked here.
void append(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | c >> 6);
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | c >> 12);
        text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | c >> 18);
        text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) decode(text, at);
    return count;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (; at < text.size() && count > 0; --count) decode(text, at);
    return text.substr(0, at);
}

// The start of the last character decoded marks the cut; an empty text stays empty.
std::string_view dropLast(std::string_view text) {
    std::size_t at = 0, last = 0;
    while (at < text.size()) {
        last = at;
        decode(text, at);
    }
    return text.substr(0, last);
}

std::string clean(std::string_view text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const char32_t c = decode(text, at);
        // Newlines and tabs are dropped here too.
        if (c < 0x20 || c == 0x7F) continue;
        // A lone byte decodes as the replacement character; a real one is kept.
        if (c == kReplacement && at - start != 3) continue;
        append(cleaned, c);
    }
    return cleaned;
}

// Line breaking asks this of both neighbours and one yes is enough: "あA" may break in the middle,
// "AB" may not.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2000 && c <= 0x2BFF)       // punctuation, arrows and symbols such as ※ → ♪
           || (c >= 0x2E80 && c <= 0xA4CF)    // kana, CJK punctuation and ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)    // Hangul
           || (c >= 0xF900 && c <= 0xFAFF)    // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)    // vertical forms
           || (c >= 0xFF00 && c <= 0xFFEF)    // full-width forms
           || (c >= 0x1F000 && c <= 0x1FAFF)  // emoji
           || (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace engine::utf8
