#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// The rectangles of a picture outside which it is clear, as the art says them: "x,y,w,h" in pixels from the
/// picture's top left, joined by ";"; an empty text for a picture clear all over. A map's tile says it in its
/// `shows` property, a picture file in a text chunk of that name. Drawing only these, texel for pixel, draws
/// exactly what the whole picture would. Each is cut to the picture's `size` in pixels; nothing for a text that
/// cannot be read, so that the whole picture is drawn.
std::optional<std::vector<Rect>> readShownParts(std::string_view text, Size size);

/// The rectangles of a picture that are opaque all over, as the art says them in a picture file's text chunk
/// `opaque`, in the same form: the largest of a picture, or one for each frame of a sheet; an empty text for a
/// picture with none. Each is cut to the picture's `size`; nothing for a text that cannot be read.
std::optional<std::vector<Rect>> readOpaqueAreas(std::string_view text, Size size);

/// The texture coordinate of a texel's edge: the least that gives the edge back when multiplied by the texture's
/// side, so that a renderer that turns a quad into a copy of whole texels finds exactly the texels meant.
float texelEdge(float texel, float side);

}  // namespace engine
