/*
 * Parses the small pieces of text and packed bytes that the format readers share. The number
 * readers trim white space, demand that the whole text be used and otherwise return the caller's
 * fallback. decodeBase64 and inflateBytes return nothing on bad input, and their results can be
 * chained: text to packed bytes to plain bytes. No state is kept between calls.
 */
#include "engine/formats/Reading.h"

#include <zlib.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

int readInt(std::string_view text, int fallback) {
    text = trimmed(text);
    // from_chars takes a minus sign but no plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too long even for long long; the sign tells which end of the int range to give.
        return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    // Text left over means no number: "12px" gives the fallback, not 12.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return fallback;
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

double readNumber(std::string_view text, double fallback) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value)) {
        return fallback;
    }
    return value;
}

std::vector<double> numbersIn(std::string_view text) {
    std::vector<double> numbers;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto start = text.find_first_of("-+.0123456789", at);
        if (start == std::string_view::npos) break;
        // An exponent letter continues a number but cannot start one. A run that is no number as a
        // whole, such as "1-2", still adds one entry, 0.
        auto end = text.find_first_not_of("-+.0123456789eE", start);
        if (end == std::string_view::npos) end = text.size();
        numbers.push_back(readNumber(text.substr(start, end - start)));
        at = end;
    }
    return numbers;
}

std::string plainFileName(std::string_view name) {
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    if (name == "." || name == "..") return {};
    return std::string(name);
}

// Each letter adds 6 bits, and a byte leaves whenever 8 are waiting. Two letters worth 19 and 16
// make 1232 in 12 bits; shifted right by 4 that is the byte 77, and the 4 bits left over at the
// end are dropped.
std::optional<std::string> decodeBase64(std::string_view text) {
    static constexpr auto kTable = [] {
        std::array<int, 256> table{};
        table.fill(-1);
        constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (std::size_t i = 0; i < kLetters.size(); ++i) table[static_cast<unsigned char>(kLetters[i])] = int(i);
        return table;
    }();
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    unsigned bits = 0;
    int count = 0;
    bool padded = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') {
            padded = true;
            continue;
        }
        const int value = kTable[static_cast<unsigned char>(c)];
        // Nothing but white space and more "=" may follow the first "=".
        if (value < 0 || padded) return std::nullopt;
        bits = (bits << 6) | unsigned(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<char>((bits >> count) & 0xFF));
        }
    }
    return bytes;
}

std::optional<std::string> inflateBytes(std::string_view data, std::size_t limit) {
    if (data.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
    z_stream stream{};
    // 15 + 32: a zlib or a gzip header, whichever the data has.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return std::nullopt;
    std::string out;
    std::array<char, 16384> chunk{};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        const std::size_t produced = chunk.size() - stream.avail_out;
        // Tested before the append, so out never grows past the limit however far the data would
        // expand.
        if (out.size() + produced > limit) {
            status = Z_MEM_ERROR;
            break;
        }
        out.append(chunk.data(), produced);
        if (status == Z_OK && produced == 0 && stream.avail_in == 0) status = Z_DATA_ERROR;  // cut short
    }
    inflateEnd(&stream);
    // Only a stream that reached its end counts; bytes after that end are ignored.
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

}  // namespace engine
