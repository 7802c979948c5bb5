/*
 * Turns draw calls into a list of visible boxes. A name passed to annotate waits for the next
 * non-empty draw on the screen, which uses it up and may add one entry. Draws into a target are
 * counted but never listed.
 */
#include "engine/render/InspectingRenderer.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {

void InspectingRenderer::annotate(Content content, const std::string& name) {
    m_pending = true;
    m_content = content;
    m_name = name;
}

void InspectingRenderer::beginTarget(Texture* target, std::optional<Color>, std::uint8_t) {
    // The outer clip is stored with the target and then cleared, so drawing inside the picture
    // starts unclipped; endTarget puts the stored clip back.
    m_targets.emplace_back(target, m_scissor);
    m_scissor.reset();
}

void InspectingRenderer::endTarget() {
    if (m_targets.empty()) return;
    m_scissor = m_targets.back().second;
    m_targets.pop_back();
}

void InspectingRenderer::drawTriangles(Texture* texture, std::span<const Vertex> vertices,
                                       std::span<const int> indices) {
    if (!texture || !texture->isClear()) {
        const Rect whole =
            m_targets.empty() ? Rect{0, 0, 480, 320} : Rect{{}, m_targets.back().first->getContentSize()};
        count(texture, vertices, indices, m_scissor ? m_scissor->intersection(whole) : whole);
    }
    // Only the quads that something announced are seen; fills and fades are no pictures.
    if (!m_pending || vertices.empty() || !m_targets.empty()) return;
    // Used up before the opacity and clip checks, so an announced picture that turns out invisible
    // cannot lend its name to the next draw.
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
