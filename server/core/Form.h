#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The server's reader of form bodies ("key=value" pairs joined by "&", percent-encoded, "+" for a space).
namespace mirufo::server::form {

using Fields = std::vector<std::pair<std::string, std::string>>;

/// Decodes "%XX" escapes, and "+" as a space when asked; nothing for a "%" without two hexadecimal digits.
std::optional<std::string> decode(std::string_view text, bool plusIsSpace);

/// Encodes every byte but letters, digits and "-._~", the way the game encodes its values.
std::string encode(std::string_view text);

/// The fields of a body in their order; nothing when an escape is broken, a key comes twice or there are more
/// than `maxFields`. A pair without "=" has an empty value; empty pairs are skipped.
std::optional<Fields> read(std::string_view body, std::size_t maxFields);

/// The body of the given fields, each key and value encoded.
std::string write(const Fields& fields);

}  // namespace mirufo::server::form
