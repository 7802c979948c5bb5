#pragma once

#include <optional>
#include <string_view>

#include <picojson.h>

namespace engine {

/// Parses JSON text from outside: a file, a server answer, a socket message.
///
/// Unlike picojson's own parse it never throws: a number beyond the range of a double (1e999) becomes the largest
/// double of its sign, nesting deeper than 64 levels is refused, and so is anything but white space after the
/// value. Nothing when the text is not JSON.
std::optional<picojson::value> parseJson(std::string_view text);

}  // namespace engine
