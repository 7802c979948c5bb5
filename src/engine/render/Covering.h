#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Pixels;

/// The largest upright rectangle of a picture that is opaque all over, in pixels from its top left, found in
/// squares of four pixels: a square with one pixel short of opaque, and the squares that the picture's right and
/// bottom edges cut, are left out. None where it would be less than 32 pixels wide or high.
std::optional<Rect> largestOpaqueArea(const Pixels& pixels);

/// Where a quad of a drawing is opaque, in design points: a quad that lines up with the axes, its texture too,
/// drawn at full opacity, and either untextured or over the texture's opaque area, taken a texel in from the area's
/// edges so that filtering blends in nothing from outside it. `quad` is the quad's four corners in the order
/// `Renderer::drawQuad` gives them. None for a quad that is nowhere opaque.
std::optional<Rect> opaquePartOf(const Texture* texture, std::span<const Vertex, 4> quad);

/// Makes the opaque parts of one drawing into the places where it hides what lies under it: parts one above
/// another with the same sides joined, each taken a point in for the rasteriser's rounding, and those too small
/// to be worth a look left out. The places come first in `parts`; returns how many there are.
std::size_t hidingPlaces(std::span<Rect> parts);

/// Whether the indices are those of quads, each two triangles of four corners of its own as `drawQuad` makes them,
/// one after another.
bool areQuads(std::span<const Vertex> vertices, std::span<const int> indices);

/// What of an upright quad is left to draw outside `hole`, exactly as the whole quad would draw it, added to
/// `pieces` as quads: up to four, cut at whole pixels. False, adding nothing, where cutting would change pixels:
/// unless the quad is an untextured fill of one colour, its texels must map one to a pixel from a texel's edge, as
/// a picture drawn unscaled does, since a renderer samples a scaled picture's parts otherwise than the whole. A hole
/// too small to be worth the pieces is no hole either.
bool cutAround(const Texture* texture, std::span<const Vertex, 4> quad, const Rect& hole, std::vector<Vertex>& pieces);

}  // namespace engine
