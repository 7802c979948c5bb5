#include "engine/render/InspectingRenderer.h"

#include <algorithm>

namespace engine {

void InspectingRenderer::annotate(Content content, const std::string& name) {
    m_pending = true;
    m_content = content;
    m_name = name;
}

void InspectingRenderer::drawTriangles(Texture*, std::span<const Vertex> vertices, std::span<const int>) {
    // Only the quads that something announced count; fills and fades are no pictures.
    if (!m_pending || vertices.empty() || m_targetDepth > 0) return;
    m_pending = false;
    Point low = vertices.front().position, high = low;
    std::uint8_t alpha = 0;
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        alpha = std::max(alpha, vertex.a);
    }
    if (alpha == 0) return;
    Rect box{low, {high.x - low.x, high.y - low.y}};
    if (m_scissor) {
        box = box.intersection(*m_scissor);
        if (box.isEmpty()) return;
    }
    box = box.intersection(Rect{0, 0, 480, 320});
    if (box.isEmpty()) return;
    m_seen.push_back({m_content, m_name, box});
}

}  // namespace engine
