#include "engine/render/Covering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/ContentScale.h"
#include "engine/render/Occluder.h"
#include "engine/render/ShownParts.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr Rect kScreen{0, 0, 480, 320};
constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};
/// The side of the squares in which a picture's opaque area is sought, and the fewest of them across it.
constexpr int kSquare = 4;
constexpr int kFewestSquares = 8;
/// What a hiding quad gives up at each edge for the rasteriser's rounding of its corners, in points.
constexpr float kRounding = 1;
/// The least a hiding place is worth looking under, and the least hole that is worth cutting, in points.
constexpr float kLeastSide = 16;
/// The least area of a hiding place, in square points: a smaller one saves less than looking under it costs.
constexpr float kLeastPlace = 2048;
constexpr float kLeastHole = 64;
/// How near a product of floats must come to a whole number to be one.
constexpr float kWhole = 1e-3F;
/// The most places that one call of quads hides, and that are looked under.
constexpr std::size_t kMostCovers = 16;

bool isWhole(float value) {
    return std::abs(value - std::round(value)) < kWhole;
}

bool isUpright(std::span<const Vertex, 4> q) {
    return q[0].position.y == q[1].position.y && q[2].position.y == q[3].position.y &&
           q[0].position.x == q[2].position.x && q[1].position.x == q[3].position.x &&
           q[0].position.x != q[1].position.x && q[0].position.y != q[2].position.y;
}

bool texelsUpright(std::span<const Vertex, 4> q) {
    return q[0].u == q[2].u && q[1].u == q[3].u && q[0].v == q[1].v && q[2].v == q[3].v && q[0].u != q[1].u &&
           q[0].v != q[2].v;
}

Rect boxOf(std::span<const Vertex> vertices) {
    if (vertices.empty()) return {};
    Point low = vertices.front().position, high = low;
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.bottom() >= outer.bottom() &&
           inner.top() <= outer.top();
}

bool overlaps(const Rect& one, const Rect& other) {
    return one.left() < other.right() && other.left() < one.right() && one.bottom() < other.top() &&
           other.bottom() < one.top();
}

/// Where triangles can show: their box, cut to the clip in force and to the screen.
Rect showsOf(std::span<const Vertex> vertices, const std::optional<Rect>& clip) {
    const Rect box = boxOf(vertices).intersection(kScreen);
    return clip ? box.intersection(*clip) : box;
}

}  // namespace

std::optional<Rect> largestOpaqueArea(const Pixels& pixels) {
    const int across = pixels.width / kSquare, down = pixels.height / kSquare;
    if (across < kFewestSquares || down < kFewestSquares || pixels.rgba.size() < pixels.byteCount()) {
        return std::nullopt;
    }
    // A picture too small to hold a place worth looking under, drawn at its own size, is not searched.
    const float scale = contentScaleFactor();
    if (static_cast<float>(pixels.width) * static_cast<float>(pixels.height) < kLeastPlace * scale * scale) {
        return std::nullopt;
    }
    // Row of squares by row, the run of opaque squares up to it in each column, and the largest rectangle that the
    // runs of the row hold, found with a stack of rising runs.
    std::vector<int> runs(static_cast<std::size_t>(across), 0);
    std::vector<std::uint8_t> opaque(static_cast<std::size_t>(across));
    std::vector<int> rising;
    rising.reserve(static_cast<std::size_t>(across) + 1);
    long best = 0;
    Rect found;
    // The pixels of a row of squares, anded together down its rows a whole pixel at a time, so that the loop runs
    // over plain words; a square is opaque where the alpha of its four anded pixels is.
    const std::size_t wide = static_cast<std::size_t>(across) * kSquare;
    std::vector<std::uint32_t> anded(wide);
    std::vector<std::uint32_t> line(wide);
    for (int row = 0; row < down; ++row) {
        std::memcpy(anded.data(), &pixels.rgba[pixels.offsetOf(0, row * kSquare)], wide * 4);
        for (int y = row * kSquare + 1; y < (row + 1) * kSquare; ++y) {
            std::memcpy(line.data(), &pixels.rgba[pixels.offsetOf(0, y)], wide * 4);
            for (std::size_t x = 0; x < wide; ++x) anded[x] &= line[x];
        }
        for (std::size_t square = 0; square < opaque.size(); ++square) {
            const std::uint32_t* four = &anded[square * kSquare];
            std::uint8_t alpha[4];
            const std::uint32_t all = four[0] & four[1] & four[2] & four[3];
            std::memcpy(alpha, &all, 4);
            opaque[square] = alpha[3];
        }
        for (std::size_t square = 0; square < opaque.size(); ++square) {
            runs[square] = opaque[square] == 255 ? runs[square] + 1 : 0;
        }
        rising.clear();
        for (int column = 0; column <= across; ++column) {
            const int run = column < across ? runs[static_cast<std::size_t>(column)] : 0;
            while (!rising.empty() && runs[static_cast<std::size_t>(rising.back())] >= run) {
                const int high = runs[static_cast<std::size_t>(rising.back())];
                rising.pop_back();
                const int from = rising.empty() ? 0 : rising.back() + 1;
                const long area = static_cast<long>(high) * (column - from);
                if (area > best) {
                    best = area;
                    found = Rect{from * kSquare, (row + 1 - high) * kSquare, (column - from) * kSquare, high * kSquare};
                }
            }
            rising.push_back(column);
        }
    }
    if (found.size.width < kFewestSquares * kSquare || found.size.height < kFewestSquares * kSquare) {
        return std::nullopt;
    }
    return found;
}

std::optional<Rect> opaquePartOf(const Texture* texture, std::span<const Vertex, 4> quad) {
    if (std::any_of(quad.begin(), quad.end(), [](const Vertex& v) { return v.a != 255; })) return std::nullopt;
    if (!isUpright(quad)) return std::nullopt;
    Rect area = boxOf(quad);
    if (texture) {
        const std::vector<Rect>& areas = texture->opaqueAreas();
        if (areas.empty() || !texelsUpright(quad)) return std::nullopt;
        const auto wide = static_cast<float>(texture->getPixelsWide());
        const auto high = static_cast<float>(texture->getPixelsHigh());
        // The opaque rectangle under the texels that the quad shows: a sheet has one for each frame.
        const float fromU = std::min(quad[0].u, quad[1].u), fromV = std::min(quad[0].v, quad[2].v);
        const Rect texels{fromU * wide, fromV * high, (std::max(quad[0].u, quad[1].u) - fromU) * wide,
                          (std::max(quad[0].v, quad[2].v) - fromV) * high};
        const Rect* opaque = &areas.front();
        float most = 0;
        for (const Rect& candidate : areas) {
            const Rect under = candidate.intersection(texels);
            const float shared = under.isEmpty() ? 0 : under.size.width * under.size.height;
            if (shared > most) {
                most = shared;
                opaque = &candidate;
            }
        }
        // The texels whose neighbours are all opaque too, within what the quad shows of the texture.
        const float uLow = std::max((opaque->left() + 1) / wide, std::min(quad[0].u, quad[1].u));
        const float uHigh = std::min((opaque->right() - 1) / wide, std::max(quad[0].u, quad[1].u));
        const float vLow = std::max((opaque->bottom() + 1) / high, std::min(quad[0].v, quad[2].v));
        const float vHigh = std::min((opaque->top() - 1) / high, std::max(quad[0].v, quad[2].v));
        if (uLow >= uHigh || vLow >= vHigh) return std::nullopt;
        const auto atU = [&](float u) {
            return quad[0].position.x +
                   (u - quad[0].u) * (quad[1].position.x - quad[0].position.x) / (quad[1].u - quad[0].u);
        };
        const auto atV = [&](float v) {
            return quad[0].position.y +
                   (v - quad[0].v) * (quad[2].position.y - quad[0].position.y) / (quad[2].v - quad[0].v);
        };
        const float x0 = atU(uLow), x1 = atU(uHigh), y0 = atV(vLow), y1 = atV(vHigh);
        area = Rect{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    }
    return area;
}

std::size_t hidingPlaces(std::span<Rect> parts) {
    // Parts one above another with the same sides, as the bands of a picture's opaque middle lie, are one place.
    std::sort(parts.begin(), parts.end(), [](const Rect& a, const Rect& b) { return a.bottom() < b.bottom(); });
    const auto near = [](float a, float b) { return std::abs(a - b) < kWhole; };
    std::size_t places = 0;
    for (const Rect& part : parts) {
        Rect& last = parts[places > 0 ? places - 1 : 0];
        if (places > 0 && near(last.left(), part.left()) && near(last.right(), part.right()) &&
            near(last.top(), part.bottom())) {
            last.size.height = part.top() - last.bottom();
        } else {
            parts[places++] = part;
        }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < places; ++i) {
        const Rect& place = parts[i];
        const Rect in{place.left() + kRounding, place.bottom() + kRounding, place.size.width - 2 * kRounding,
                      place.size.height - 2 * kRounding};
        if (in.size.width >= kLeastSide && in.size.height >= kLeastSide &&
            in.size.width * in.size.height >= kLeastPlace) {
            parts[kept++] = in;
        }
    }
    return kept;
}

bool areQuads(std::span<const Vertex> vertices, std::span<const int> indices) {
    if (indices.empty() || indices.size() % 6 != 0 || vertices.size() != indices.size() / 6 * 4) return false;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] != static_cast<int>(i / 6 * 4) + kQuad[i % 6]) return false;
    }
    return true;
}

bool cutAround(const Texture* texture, std::span<const Vertex, 4> quad, const Rect& hole, std::vector<Vertex>& pieces) {
    if (!isUpright(quad)) return false;
    const float left = quad[0].position.x, right = quad[1].position.x;
    const float bottom = quad[0].position.y, top = quad[2].position.y;
    if (left > right || bottom > top) return false;
    const Vertex& first = quad[0];
    for (const Vertex& v : quad) {
        if (v.r != first.r || v.g != first.g || v.b != first.b || v.a != first.a) return false;
    }
    const float scale = contentScaleFactor();
    // The hole, inside what it was, at whole pixels.
    const Rect shown = hole.intersection(Rect{left, bottom, right - left, top - bottom});
    const float holeLeft = std::ceil(shown.left() * scale) / scale,
                holeRight = std::floor(shown.right() * scale) / scale;
    const float holeBottom = std::ceil(shown.bottom() * scale) / scale;
    const float holeTop = std::floor(shown.top() * scale) / scale;
    if (holeLeft >= holeRight || holeBottom >= holeTop ||
        (holeRight - holeLeft) * (holeTop - holeBottom) < kLeastHole) {
        return false;
    }
    float wide = 1, high = 1, fromU = 0, fromV = 0;
    if (texture) {
        // Texels one to a pixel, from a texel's edge, rows of the texture from the top.
        if (!texelsUpright(quad) || quad[0].u > quad[1].u || quad[2].v > quad[0].v) return false;
        wide = static_cast<float>(texture->getPixelsWide());
        high = static_cast<float>(texture->getPixelsHigh());
        fromU = quad[0].u * wide, fromV = quad[2].v * high;
        const float toU = quad[1].u * wide, toV = quad[0].v * high;
        for (const float value : {left * scale, right * scale, bottom * scale, top * scale, fromU, toU, fromV, toV}) {
            if (!isWhole(value)) return false;
        }
        if (std::abs(toU - fromU - (right - left) * scale) > kWhole ||
            std::abs(toV - fromV - (top - bottom) * scale) > kWhole) {
            return false;
        }
    }
    const auto uAt = [&](float x) {
        if (x == left) return quad[0].u;
        if (x == right) return quad[1].u;
        return texture ? texelEdge(std::round(fromU + (x - left) * scale), wide) : quad[0].u;
    };
    const auto vAt = [&](float y) {
        if (y == top) return quad[2].v;
        if (y == bottom) return quad[0].v;
        return texture ? texelEdge(std::round(fromV + (top - y) * scale), high) : quad[0].v;
    };
    const auto piece = [&](float x0, float y0, float x1, float y1) {
        for (const Point corner : {Point{x0, y0}, Point{x1, y0}, Point{x0, y1}, Point{x1, y1}}) {
            Vertex vertex = first;
            vertex.position = corner;
            vertex.u = uAt(corner.x);
            vertex.v = vAt(corner.y);
            pieces.push_back(vertex);
        }
    };
    if (holeBottom > bottom) piece(left, bottom, right, holeBottom);
    if (holeTop < top) piece(left, holeTop, right, top);
    if (holeLeft > left) piece(left, holeBottom, holeLeft, holeTop);
    if (holeRight < right) piece(holeRight, holeBottom, right, holeTop);
    return true;
}

// ---- The occluder's part: what lies under opaque quads -------------------------------------------------------

void Occluder::holdDraw(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    Held held{Kind::draw, texture, m_vertices.size(), vertices.size(), m_indices.size(), indices.size(), m_scissor};
    held.whole = {held.first, held.count, held.firstIndex, held.indexCount};
    held.shows = showsOf(vertices, m_scissor);
    hold(held);
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    m_indices.insert(m_indices.end(), indices.begin(), indices.end());
    hideUnder(m_held.size() - 1);
}

void Occluder::hideUnder(std::size_t at) {
    const Held& cover = m_held[at];
    // Most drawings hide nothing, and are let go at a glance: a picture with too little of it opaque, drawn at its
    // own size or smaller, or anything drawn too small.
    if (cover.shows.size.width * cover.shows.size.height < kLeastPlace) return;
    if (cover.texture) {
        const float least = kLeastPlace * contentScaleFactor() * contentScaleFactor();
        const std::vector<Rect>& areas = cover.texture->opaqueAreas();
        if (std::none_of(areas.begin(), areas.end(),
                         [&](const Rect& area) { return area.size.width * area.size.height >= least; })) {
            return;
        }
    }
    const std::span<const Vertex> vertices = std::span{m_vertices}.subspan(cover.first, cover.count);
    if (cover.shows.isEmpty() ||
        !areQuads(vertices, std::span{m_indices}.subspan(cover.firstIndex, cover.indexCount))) {
        return;
    }
    std::array<Rect, kMostCovers> covers;
    std::size_t coverCount = 0;
    for (std::size_t quad = 0; quad + 4 <= vertices.size() && coverCount < kMostCovers; quad += 4) {
        if (const auto hides = opaquePartOf(cover.texture, vertices.subspan(quad).first<4>())) {
            covers[coverCount++] = *hides;
        }
    }
    coverCount = hidingPlaces(std::span{covers.data(), coverCount});
    for (std::size_t i = 0; i < coverCount; ++i) covers[i] = covers[i].intersection(cover.shows);
    const std::span<const Rect> places{covers.data(), coverCount};
    if (places.empty()) return;
    for (std::size_t i = 0; i < at; ++i) {
        Held& under = m_held[i];
        if (under.kind != Kind::draw || under.indexCount == 0 || under.shows.isEmpty()) continue;
        if (std::none_of(places.begin(), places.end(),
                         [&](const Rect& place) { return overlaps(under.shows, place); })) {
            continue;
        }
        if (std::any_of(places.begin(), places.end(), [&](const Rect& place) { return within(under.shows, place); })) {
            under.cut = true;
            under.count = under.indexCount = 0;
            continue;
        }
        cutUnder(under, places);
    }
}

void Occluder::cutUnder(Held& under, std::span<const Rect> places) {
    const std::span<const Vertex> vertices = std::span{m_vertices}.subspan(under.first, under.count);
    if (!areQuads(vertices, std::span{m_indices}.subspan(under.firstIndex, under.indexCount))) return;
    m_pieces.clear();
    bool changed = false;
    for (std::size_t at = 0; at < vertices.size(); at += 4) {
        const std::span<const Vertex, 4> quad = vertices.subspan(at).first<4>();
        const Rect shows = showsOf(quad, under.box);
        if (!shows.isEmpty() &&
            std::any_of(places.begin(), places.end(), [&](const Rect& place) { return within(shows, place); })) {
            changed = true;
            continue;
        }
        const bool cut = !shows.isEmpty() && std::any_of(places.begin(), places.end(), [&](const Rect& place) {
            return overlaps(shows, place) && cutAround(under.texture, quad, place, m_pieces);
        });
        if (cut) {
            changed = true;
        } else {
            m_pieces.insert(m_pieces.end(), quad.begin(), quad.end());
        }
    }
    if (!changed) return;
    under.cut = true;
    under.first = m_vertices.size();
    under.count = m_pieces.size();
    under.firstIndex = m_indices.size();
    under.indexCount = m_pieces.size() / 4 * 6;
    m_vertices.insert(m_vertices.end(), m_pieces.begin(), m_pieces.end());
    for (std::size_t quad = 0; quad < m_pieces.size() / 4; ++quad) {
        for (const int corner : kQuad) m_indices.push_back(static_cast<int>(quad * 4) + corner);
    }
    under.shows = showsOf(m_pieces, under.box);
}

void Occluder::passDraw(const Held& held) {
    const auto draw = [&](const Range& range) {
        m_to->drawTriangles(held.texture, std::span{m_vertices}.subspan(range.first, range.count),
                            std::span{m_indices}.subspan(range.firstIndex, range.indexCount));
    };
    if (!held.cut) {
        draw({held.first, held.count, held.firstIndex, held.indexCount});
        return;
    }
    // The inspecting renderer is told what the tree drew, hidden, and counts what is drawn of it.
    if (m_to->wantsHidden()) {
        if (!m_allHidden) m_to->setHidden(true);
        draw(held.whole);
        if (!m_allHidden) m_to->setHidden(false);
    }
    if (!m_allHidden && held.indexCount > 0) draw({held.first, held.count, held.firstIndex, held.indexCount});
}

}  // namespace engine
