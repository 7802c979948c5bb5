#include "engine/render/Batcher.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {
namespace {

/// How far beyond what it covers a draw may change pixels, in points: a pixel, on a window down to half the design
/// size, for the rounding of corners to whole pixels.
constexpr float kMargin = 2;
/// How many batches, and how many boxes in them, a draw looks back over for one of its own texture.
constexpr std::size_t kLookBack = 16;
constexpr std::size_t kBoxesLooked = 64;

}  // namespace

void Batcher::Box::unite(const Box& other) {
    left = std::min(left, other.left);
    bottom = std::min(bottom, other.bottom);
    right = std::max(right, other.right);
    top = std::max(top, other.top);
}

std::optional<Batcher::Box> Batcher::shownBox(const Texture& texture, std::span<const Vertex> vertices) {
    const std::vector<Rect>* parts = texture.shownParts();
    if (!parts || vertices.size() != 4 || texture.getPixelsWide() <= 0 || texture.getPixelsHigh() <= 0) {
        return std::nullopt;
    }
    if (parts->empty()) return Box{0, 0, 0, 0};
    // The parts take in a pixel round what is not clear, so that filtering finds only clear pixels outside them;
    // one more covers a copy that picks its texels a little aside.
    Box texels{parts->front().left(), parts->front().bottom(), parts->front().right(), parts->front().top()};
    for (const Rect& part : *parts) texels.unite({part.left(), part.bottom(), part.right(), part.top()});
    const auto wide = static_cast<float>(texture.getPixelsWide()), high = static_cast<float>(texture.getPixelsHigh());
    const float u0 = (texels.left - 1) / wide, u1 = (texels.right + 1) / wide;
    const float v0 = (texels.bottom - 1) / high, v1 = (texels.top + 1) / high;
    // The quad maps the texture to the screen affinely, through its first three corners: the fourth must agree.
    const Vertex& origin = vertices[0];
    const float du1 = vertices[1].u - origin.u, dv1 = vertices[1].v - origin.v;
    const float du2 = vertices[2].u - origin.u, dv2 = vertices[2].v - origin.v;
    const float determinant = du1 * dv2 - du2 * dv1;
    if (std::abs(determinant) < 1e-9f) return std::nullopt;
    const auto at = [&](float u, float v) {
        const float a = ((u - origin.u) * dv2 - (v - origin.v) * du2) / determinant;
        const float b = (du1 * (v - origin.v) - dv1 * (u - origin.u)) / determinant;
        return origin.position + (vertices[1].position - origin.position) * a +
               (vertices[2].position - origin.position) * b;
    };
    constexpr float kAgreement = 0.01f;
    if ((at(vertices[3].u, vertices[3].v) - vertices[3].position).length() > kAgreement) return std::nullopt;
    const Point corners[4] = {at(u0, v0), at(u1, v0), at(u0, v1), at(u1, v1)};
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Point corner : corners) box.unite({corner.x, corner.y, corner.x, corner.y});
    return box;
}

std::optional<Batcher::Box> Batcher::reach(const Texture* texture, std::span<const Vertex> vertices) {
    if (vertices.empty() || (texture && texture->isClear())) return std::nullopt;
    Box box{vertices[0].position.x, vertices[0].position.y, vertices[0].position.x, vertices[0].position.y};
    for (const Vertex& vertex : vertices.subspan(1)) {
        box.unite({vertex.position.x, vertex.position.y, vertex.position.x, vertex.position.y});
    }
    if (texture) {
        if (const std::optional<Box> shown = shownBox(*texture, vertices)) {
            box = {std::max(box.left, shown->left), std::max(box.bottom, shown->bottom),
                   std::min(box.right, shown->right), std::min(box.top, shown->top)};
            if (box.left >= box.right || box.bottom >= box.top) return std::nullopt;
        }
    }
    return Box{box.left - kMargin, box.bottom - kMargin, box.right + kMargin, box.top + kMargin};
}

void Batcher::start() {
    m_entries.clear();
    m_batches.clear();
    m_open = 0;
}

void Batcher::cut(std::size_t item) {
    m_entries.push_back({item, {}});
    m_batches.push_back({nullptr, {}, m_entries.size() - 1, m_entries.size() - 1, 1});
    m_open = m_batches.size();
}

bool Batcher::overlapsAny(const Batch& batch, const Box& box, std::size_t& budget) const {
    if (!batch.box.overlaps(box)) return false;
    // Past the budget, a draw is taken to overlap: it stays where it was made.
    if (batch.count > budget) return true;
    budget -= batch.count;
    for (std::size_t at = batch.first; at != kNone; at = m_entries[at].next) {
        if (m_entries[at].box.overlaps(box)) return true;
    }
    return false;
}

void Batcher::add(std::size_t item, const Texture* texture, std::span<const Vertex> vertices) {
    const std::optional<Box> box = reach(texture, vertices);
    if (!box) return;
    m_entries.push_back({item, *box});
    const std::size_t entry = m_entries.size() - 1;
    std::size_t budget = kBoxesLooked;
    const std::size_t oldest = m_batches.size() - std::min(m_batches.size() - m_open, kLookBack);
    for (std::size_t at = m_batches.size(); at-- > oldest;) {
        Batch& batch = m_batches[at];
        if (batch.texture == texture) {
            // Drawn right after the last of its texture, before every batch that it overlaps none of.
            m_entries[batch.last].next = entry;
            batch.last = entry;
            ++batch.count;
            batch.box.unite(*box);
            return;
        }
        if (overlapsAny(batch, *box, budget)) break;
    }
    m_batches.push_back({texture, *box, entry, entry, 1});
}

const std::vector<std::size_t>& Batcher::order() {
    m_order.clear();
    for (const Batch& batch : m_batches) {
        for (std::size_t at = batch.first; at != kNone; at = m_entries[at].next) m_order.push_back(m_entries[at].item);
    }
    return m_order;
}

}  // namespace engine
