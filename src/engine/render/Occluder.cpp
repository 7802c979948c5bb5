#include "engine/render/Occluder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr Rect kScreen{0, 0, 480, 320};

bool coversScreen(const Rect& box) {
    return box.left() <= kScreen.left() && box.bottom() <= kScreen.bottom() && box.right() >= kScreen.right() &&
           box.top() >= kScreen.top();
}

}  // namespace

bool Occluder::hidesScreen(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                           const std::optional<Rect>& scissor) {
    if (vertices.size() != 4 || indices.size() != 6) return false;
    if (scissor && !coversScreen(*scissor)) return false;
    if (texture && !texture->isOpaque()) return false;
    if (std::any_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.a != 255; })) return false;
    // A quad as drawQuad makes it: two triangles that share the diagonal from the second corner to the third,
    // so that its outline runs through the first, second, fourth and third.
    static constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};
    if (!std::equal(indices.begin(), indices.end(), kQuad)) return false;
    const std::array<Point, 4> outline{vertices[0].position, vertices[1].position, vertices[3].position,
                                       vertices[2].position};
    // Convex, and every corner of the screen on the inner side of each edge: then the quad holds the whole screen.
    // A turn of a thousandth of a point is no gap that a pixel could show.
    constexpr double kSlack = 1e-3;
    const auto side = [](Point from, Point to, Point at) {
        return (static_cast<double>(to.x) - from.x) * (static_cast<double>(at.y) - from.y) -
               (static_cast<double>(to.y) - from.y) * (static_cast<double>(at.x) - from.x);
    };
    const double turn = side(outline[0], outline[1], outline[2]);
    if (std::abs(turn) < kSlack) return false;
    const double sign = turn > 0 ? 1 : -1;
    for (std::size_t i = 0; i < 4; ++i) {
        const Point from = outline[i], to = outline[(i + 1) % 4];
        if (side(from, to, outline[(i + 2) % 4]) * sign <= 0) return false;
        const double length = (to - from).length();
        for (const Point corner : {Point{kScreen.left(), kScreen.bottom()}, Point{kScreen.right(), kScreen.bottom()},
                                   Point{kScreen.left(), kScreen.top()}, Point{kScreen.right(), kScreen.top()}}) {
            if (side(from, to, corner) * sign < -kSlack * length) return false;
        }
    }
    return true;
}

void Occluder::begin(Renderer& renderer) {
    m_to = &renderer;
    m_targetDepth = 0;
    m_scissor = renderer.getScissor();
    forget();
}

void Occluder::finish() {
    pass();
    m_to = nullptr;
}

void Occluder::forget() {
    m_held.clear();
    m_vertices.clear();
    m_indices.clear();
    m_namesUsed = 0;
}

void Occluder::pass() {
    if (!m_to) return;
    if (m_to->drawsInAnyOrder()) {
        // Draws of one texture are brought together where they overlap nothing that they pass.
        std::optional<Rect> clip = m_to->getScissor();
        m_batcher.start();
        for (std::size_t i = 0; i < m_held.size(); ++i) {
            const Held& held = m_held[i];
            if (held.kind == Kind::draw) {
                const auto vertices = std::span{m_vertices}.subspan(held.first, held.count);
                if (held.count > 0 && m_to->mayChange(vertices, clip)) m_batcher.add(i, held.texture, vertices);
            } else if (held.kind == Kind::scissor && held.box != clip) {
                m_batcher.cut(i);
                clip = held.box;
            }
        }
        for (const std::size_t i : m_batcher.order()) send(m_held[i]);
    } else {
        for (const Held& held : m_held) send(held);
    }
    forget();
}

void Occluder::send(const Held& held) {
    switch (held.kind) {
        case Kind::draw: passDraw(held); break;
        case Kind::scissor: m_to->setScissor(held.box); break;
        case Kind::annotation: m_to->annotate(held.content, m_names[held.first]); break;
    }
}

void Occluder::drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (!m_to) return;
    if (m_targetDepth > 0) {
        m_to->drawTriangles(texture, vertices, indices);
        return;
    }
    if (hidesScreen(texture, vertices, indices, m_scissor)) {
        // What came before cannot be seen; the clip in force stays, and so does what this quad was said to show.
        std::optional<Held> said;
        if (!m_held.empty() && m_held.back().kind == Kind::annotation) said = m_held.back();
        if (said) m_held.pop_back();
        if (m_to->wantsHidden()) {
            m_to->setHidden(true);
            m_allHidden = true;
            pass();
            m_allHidden = false;
            m_to->setHidden(false);
        }
        if (said) std::swap(m_names[said->first], m_names.front());
        forget();
        hold({Kind::scissor, nullptr, 0, 0, 0, 0, m_scissor});
        if (said) {
            said->first = 0;
            m_namesUsed = 1;
            hold(*said);
        }
    }
    holdDraw(texture, vertices, indices);
}

void Occluder::setScissor(std::optional<Rect> box) {
    if (!m_to) return;
    if (m_targetDepth > 0) {
        m_to->setScissor(box);
        return;
    }
    m_scissor = box;
    hold({Kind::scissor, nullptr, 0, 0, 0, 0, box});
}

std::optional<Rect> Occluder::getScissor() const {
    if (m_targetDepth > 0 && m_to) return m_to->getScissor();
    return m_scissor;
}

void Occluder::beginTarget(Texture* target, std::optional<Color> clear, std::uint8_t clearAlpha) {
    if (!m_to) return;
    // The screen so far is drawn before the picture changes, in case it shows that picture as it was.
    if (m_targetDepth == 0) pass();
    ++m_targetDepth;
    m_to->beginTarget(target, clear, clearAlpha);
}

void Occluder::endTarget() {
    if (!m_to || m_targetDepth == 0) return;
    m_to->endTarget();
    --m_targetDepth;
}

void Occluder::annotate(Content content, const std::string& name) {
    if (!m_to) return;
    if (m_targetDepth > 0) {
        m_to->annotate(content, name);
        return;
    }
    if (m_namesUsed == m_names.size()) m_names.emplace_back();
    m_names[m_namesUsed] = name;
    Held held{Kind::annotation};
    held.first = m_namesUsed++;
    held.content = content;
    hold(held);
}

}  // namespace engine
