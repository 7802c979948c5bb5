/*
 * Splits text at delimiter characters, formats amounts with thousands separators, and converts
 * between bytes and Base64. The methods share no state beyond the constant alphabet.
 */
#include "toolkit/views/KELStringUtil.h"

#include <array>

namespace KelKit {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int base64Value(char c) {
    // The position in the alphabet is the six-bit value; '=' is not in it and so gives -1, which
    // ends decoding.
    const auto at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::vector<std::string> KELStringUtil::split(std::string text, const std::string& delimiters) {
    // An empty text also ends here and gives one empty piece.
    if (text.find_first_of(delimiters) == std::string::npos) return {text};
    std::vector<std::string> pieces;
    while (true) {
        const auto cut = text.find_first_of(delimiters);
        if (cut == std::string::npos) break;
        // Nothing but delimiters is left, so the tail is dropped: "a,,b," gives "a", "" and "b",
        // while "a,," gives just "a".
        if (text.find_first_not_of(delimiters) == std::string::npos) break;
        pieces.push_back(text.substr(0, cut));
        text.erase(0, cut + 1);
        if (!text.empty() && text.find_first_of(delimiters) == std::string::npos) {
            pieces.push_back(text);
            break;
        }
    }
    return pieces;
}

std::string KELStringUtil::moneyFormat(std::int64_t value, const std::string& prefix, const std::string& zeroText) {
    if (value == 0 && !zeroText.empty()) return zeroText;
    // Unsigned, so that the most negative amount has a magnitude too.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string text = prefix;
    if (value < 0) text += '-';
    // The first group takes the odd digits, so that those after it are full: 1234567 has 7 digits,
    // giving "1", then ",234" and ",567". With the prefix "$", the negative amount reads
    // "$-1,234,567".
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    text.append(digits, 0, lead);
    for (std::size_t at = lead; at < digits.size(); at += 3) {
        text += ',';
        text.append(digits, at, 3);
    }
    return text;
}

std::string KELStringUtil::encodeBase64(const unsigned char* data, unsigned length) {
    std::string text;
    if (!data) return text;
    text.reserve((length + 2) / 3 * 4);
    for (unsigned at = 0; at < length; at += 3) {
        const unsigned left = length - at;
        // Missing bytes of the last group count as zero and their characters become '='. The
        // single byte 77 yields the values 19 and 16, hence "TQ==".
        const std::uint32_t group = (std::uint32_t{data[at]} << 16) |
                                    (left > 1 ? std::uint32_t{data[at + 1]} << 8 : 0) |
                                    (left > 2 ? std::uint32_t{data[at + 2]} : 0);
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        text += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return text;
}

std::string KELStringUtil::decodeBase64(const std::string& text) {
    std::string bytes;
    std::array<int, 4> group{};
    std::size_t filled = 0;
    for (const char c : text) {
        const int value = base64Value(c);
        if (value < 0) break;
        group[filled++] = value;
        if (filled == 4) {
            const std::uint32_t bits = (group[0] << 18) | (group[1] << 12) | (group[2] << 6) | group[3];
            bytes += static_cast<char>(bits >> 16);
            bytes += static_cast<char>((bits >> 8) & 0xFF);
            bytes += static_cast<char>(bits & 0xFF);
            filled = 0;
        }
    }
    // Two leftover characters carry one whole byte and three carry two, so "TQ" gives 77 again. A
    // single one holds only six bits and is dropped.
    if (filled >= 2) {
        const std::uint32_t bits = (group[0] << 18) | (group[1] << 12) | (filled > 2 ? group[2] << 6 : 0);
        bytes += static_cast<char>(bits >> 16);
        if (filled == 3) bytes += static_cast<char>((bits >> 8) & 0xFF);
    }
    return bytes;
}

}  // namespace KelKit
