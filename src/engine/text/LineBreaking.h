#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Gives how far a character moves the pen, in points.
using CharacterWidth = std::function<float(char32_t character)>;

/// Cuts text into the lines of a box `width` points wide. Every "\n" starts a line. A line may break between
/// Japanese characters, next to one, and after spaces, which then end the line unseen; a word wider than the
/// box breaks between its letters. No line starts with closing punctuation, a small kana or "ー", and none ends with an
/// opening bracket: the character next to one moves with it, unless the run can't be broken otherwise, which then
/// breaks where it must. With no width only "\n" breaks. A line's width is the sum of its characters'.
std::vector<std::string> breakLines(std::string_view text, float width, const CharacterWidth& advance);

}  // namespace engine
