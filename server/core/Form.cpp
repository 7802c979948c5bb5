/*
 * Converts between form bodies and ordered lists of decoded key and value pairs. `read` cuts the
 * body at "&" and "=" first and decodes the pieces afterwards, so an encoded separator stays part
 * of its text; `write` does the reverse through `encode`. One broken escape refuses the whole
 * body.
 */
#include "server/core/Form.h"

#include <algorithm>

namespace mirufo::server::form {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool unreserved(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::optional<std::string> decode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+' && plusIsSpace) {
            out += ' ';
        } else if (c == '%') {
            // Both digits must lie inside the text: "%41" has size 3 and passes with 2 < 3, while
            // "a%4" fails at i = 1 with 3 >= 3.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hexDigit(text[i + 1]);
            const int low = hexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            // "%41" gives 4 * 16 + 1 = 65, the letter "A".
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::string encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        if (unreserved(c)) {
            out += c;
        } else {
            // A plain `char` may be negative, and shifting it would index outside `kHex`. As an
            // unsigned byte, 0xE3 becomes "%E3".
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

std::optional<Fields> read(std::string_view body, std::size_t maxFields) {
    Fields fields;
    std::size_t start = 0;
    while (start < body.size()) {
        auto end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        const auto pair = body.substr(start, end - start);
        // After the last pair this lies past the end of the body, which ends the loop.
        start = end + 1;
        if (pair.empty()) continue;
        // The first "=" splits the pair, so "a=b=c" has the key "a" and the value "b=c".
        const auto equals = pair.find('=');
        const bool bare = equals == std::string_view::npos;
        auto key = decode(bare ? pair : pair.substr(0, equals), true);
        auto value = decode(bare ? std::string_view() : pair.substr(equals + 1), true);
        // Tested before adding: with a limit of 64, the 65th pair that is not empty refuses the
        // body.
        if (!key || !value || fields.size() == maxFields) return std::nullopt;
        // A key twice is how a value smuggles in a field of its own; neither copy can be trusted.
        const auto same = [&](const auto& field) { return field.first == *key; };
        // Keys are compared after decoding, so "a" and "%61" count as the same one.
        if (std::any_of(fields.begin(), fields.end(), same)) return std::nullopt;
        fields.emplace_back(std::move(*key), std::move(*value));
    }
    return fields;
}

std::string write(const Fields& fields) {
    std::string body;
    for (const auto& [key, value] : fields) {
        if (!body.empty()) body += '&';
        body += encode(key);
        body += '=';
        body += encode(value);
    }
    return body;
}

}  // namespace mirufo::server::form
