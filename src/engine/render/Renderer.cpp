/*
 * Builds quads and plain rectangles as two triangles each, and keeps drawing statistics. The
 * counts run from the last reset and gather texture switches, triangles and the area covered,
 * measured after clipping in multiples of a 480 by 320 screen.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr double kScreenArea = 480.0 * 320.0;

/// The area of a triangle cut to an upright box: the triangle is clipped edge by edge, and the polygon that is
/// left measured.
double clippedArea(Point a, Point b, Point c, const Rect& clip) {
    // A triangle cut by four edges has at most seven corners.
    std::array<Point, 8> polygon{a, b, c};
    std::size_t corners = 3;
    // Walks the outline once for one edge, keeping inside corners and adding a point wherever a
    // side crosses. Crossings are computed only when the two ends lie on different sides, so the
    // divisions below never meet a zero difference.
    const auto cut = [&](auto inside, auto crossing) {
        std::array<Point, 8> kept;
        std::size_t count = 0;
        for (std::size_t i = 0; i < corners; ++i) {
            const Point from = polygon[i], to = polygon[(i + 1) % corners];
            const bool fromIn = inside(from), toIn = inside(to);
            if (fromIn) kept[count++] = from;
            if (fromIn != toIn) kept[count++] = crossing(from, to);
        }
        polygon = kept;
        corners = count;
    };
    const auto atX = [](float x) {
        return [x](Point from, Point to) {
            const float t = (x - from.x) / (to.x - from.x);
            return Point{x, from.y + (to.y - from.y) * t};
        };
    };
    const auto atY = [](float y) {
        return [y](Point from, Point to) {
            const float t = (y - from.y) / (to.y - from.y);
            return Point{from.x + (to.x - from.x) * t, y};
        };
    };
    cut([&](Point p) { return p.x >= clip.left(); }, atX(clip.left()));
    cut([&](Point p) { return p.x <= clip.right(); }, atX(clip.right()));
    cut([&](Point p) { return p.y >= clip.bottom(); }, atY(clip.bottom()));
    cut([&](Point p) { return p.y <= clip.top(); }, atY(clip.top()));
    // Cross products of neighbouring corners sum to twice the area, with a sign that depends on
    // the winding. Corners (0,0), (4,0), (0,4) cut to a box from 0 to 2 leave a square: the sum is
    // 8, the area 4.
    double twice = 0;
    for (std::size_t i = 0; i < corners; ++i) {
        const Point p = polygon[i], q = polygon[(i + 1) % corners];
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

void Renderer::startCounting() {
    m_counts = {};
    m_countedTexture = nullptr;
}

void Renderer::count(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     const Rect& clip) {
    if (indices.size() < 3) return;
    // The first batch counts as a change even when its texture is null, which the remembered
    // pointer alone would miss. Textures A, A, B, A give three changes.
    if (m_counts.triangles == 0 || texture != m_countedTexture) ++m_counts.textureChanges;
    m_countedTexture = texture;
    // With an empty clip the triangles still count, but add no area.
    if (clip.isEmpty()) {
        m_counts.triangles += indices.size() / 3;
        return;
    }
    double area = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto corner = [&](std::size_t at) {
            const auto index = static_cast<std::size_t>(indices[at]);
            // A negative index turns into a huge unsigned one, so this one test catches both ends
            // of the range.
            return index < vertices.size() ? vertices[index].position : Point{};
        };
        area += clippedArea(corner(i), corner(i + 1), corner(i + 2), clip);
        ++m_counts.triangles;
    }
    // Overlapping triangles each add their full area, so the figure can pass 1. Two halves of a
    // full screen, 76800 each, make exactly 1.
    m_counts.screens += area / kScreenArea;
}

void Renderer::drawQuad(Texture* texture, const Point (&corners)[4], const Rect& uv, Color color, std::uint8_t alpha,
                        bool rotated) {
    // The corners come as lower left, lower right, upper left, upper right.
    const float left = uv.left(), right = uv.right(), top = uv.bottom(), bottom = uv.top();
    // Texture rows run from the top; design points from the bottom.
    Vertex vertices[4] = {
        {corners[0], left, bottom, color.r, color.g, color.b, alpha},
        {corners[1], right, bottom, color.r, color.g, color.b, alpha},
        {corners[2], left, top, color.r, color.g, color.b, alpha},
        {corners[3], right, top, color.r, color.g, color.b, alpha},
    };
    if (rotated) {
        // A frame stored turned a quarter clockwise: its bottom edge runs down the stored left edge.
        vertices[0].u = left, vertices[0].v = top;
        vertices[1].u = left, vertices[1].v = bottom;
        vertices[2].u = right, vertices[2].v = top;
        vertices[3].u = right, vertices[3].v = bottom;
    }
    // Both triangles share the side between corners 1 and 2 and wind the same way.
    static constexpr int kIndices[6] = {0, 1, 2, 2, 1, 3};
    drawTriangles(texture, vertices, kIndices);
}

void Renderer::fillRect(const Transform& toWorld, const Rect& rect, Color color, std::uint8_t alpha) {
    // Each corner is transformed on its own, so a turned or skewed rectangle keeps its shape.
    const Point corners[4] = {toWorld.apply(rect.origin), toWorld.apply(Point{rect.right(), rect.bottom()}),
                              toWorld.apply(Point{rect.left(), rect.top()}),
                              toWorld.apply(Point{rect.right(), rect.top()})};
    drawQuad(nullptr, corners, Rect{0, 0, 1, 1}, color, alpha);
}

}  // namespace engine
