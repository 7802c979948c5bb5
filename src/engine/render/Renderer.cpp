#include "engine/render/Renderer.h"

namespace engine {

void Renderer::drawQuad(Texture* texture, const Point (&corners)[4], const Rect& uv, Color color, std::uint8_t alpha,
                        bool rotated) {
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
    static constexpr int kIndices[6] = {0, 1, 2, 2, 1, 3};
    drawTriangles(texture, vertices, kIndices);
}

void Renderer::fillRect(const Transform& toWorld, const Rect& rect, Color color, std::uint8_t alpha) {
    const Point corners[4] = {toWorld.apply(rect.origin), toWorld.apply(Point{rect.right(), rect.bottom()}),
                              toWorld.apply(Point{rect.left(), rect.top()}),
                              toWorld.apply(Point{rect.right(), rect.top()})};
    drawQuad(nullptr, corners, Rect{0, 0, 1, 1}, color, alpha);
}

}  // namespace engine
