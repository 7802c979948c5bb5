#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace mirufo::server::text {

/// The length of the well-formed UTF-8 sequence at the front of `text`, or 0 when there is none.
std::size_t sequenceLength(std::string_view text);

/// The number of characters of UTF-8 text, or nothing when it is not well-formed.
std::optional<std::size_t> characterCount(std::string_view text);

/// True when the text holds a control byte (below 0x20, or 0x7F).
bool hasControl(std::string_view text);

}  // namespace mirufo::server::text
