#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Gives the width of a line of text, in points.
using MeasureText = std::function<float(std::string_view line)>;

/// Cuts text into the lines of a box `width` points wide. Every "\n" starts a line. A line may break between
/// Japanese characters, next to one, and after spaces, which then end the line unseen; a word wider than the
/// box breaks between its letters. With no width only "\n" breaks.
std::vector<std::string> breakLines(std::string_view text, float width, const MeasureText& measure);

}  // namespace engine
