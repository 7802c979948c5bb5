#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text is UTF-8 everywhere in the game; limits and cursors count characters, not bytes.

namespace engine::utf8 {

/// The character that starts at `at`, and where the next one starts. A byte that begins no well-formed
/// character counts as one character of its own, U+FFFD.
char32_t decode(std::string_view text, std::size_t& at);
void append(std::string& text, char32_t character);

std::size_t length(std::string_view text);
/// The first `count` characters.
std::string_view prefix(std::string_view text, std::size_t count);
/// The text without its last character.
std::string_view dropLast(std::string_view text);
/// Well-formed text without control characters: what typed or pasted text may put into a box.
std::string clean(std::string_view text);

/// Whether a line may break on either side of the character, as it may between Japanese characters.
bool breaksAnywhere(char32_t character);

}  // namespace engine::utf8
