#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small readers that the file-format readers share. Every one takes text from a file and never throws.

namespace engine {

/// A whole decimal number, saturated to the int range; the fallback when the text is not one.
int readInt(std::string_view text, int fallback = 0);

/// A finite number; the fallback when the text is not one or is out of range.
double readNumber(std::string_view text, double fallback = 0);

/// Every number in text such as "{{2,4},{64,32}}", in order.
std::vector<double> numbersIn(std::string_view text);

/// The last part of a path that a file names, so that a name from a file can only point beside it.
/// Empty for ".", ".." and an empty name.
std::string plainFileName(std::string_view name);

/// Bytes from base64, skipping white space; nothing when a character is not base64.
std::optional<std::string> decodeBase64(std::string_view text);

/// Bytes from zlib or gzip data; nothing when the data is broken or would grow past `limit` bytes.
std::optional<std::string> inflateBytes(std::string_view data, std::size_t limit);

}  // namespace engine
