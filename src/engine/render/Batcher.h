#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

/// Finds an order for the draws of a frame in which the texture changes less often, with the same pixels.
///
/// The draws are added in the order in which they were made. Two draws that change no pixel in common give the
/// same pixels in either order, so a draw moves earlier, to follow the last draw of its own texture, when it
/// overlaps none of the draws that it passes. Whether two draws overlap is judged by boxes: the box of a draw's
/// corners, or of the part of its picture that is not clear, grown by a margin that covers filtering and the
/// rounding of corners to whole pixels. Nothing moves across a cut, such as a change of clip. A draw looks back
/// over a few batches and boxes only, so a frame costs a few steps a draw however many it has. A draw of nothing
/// but clear pixels is left out.
class Batcher {
public:
    /// Starts a frame afresh, with none of the last one's draws.
    void start();
    /// A draw, known to the caller as `item`, with its corners in points of the screen.
    void add(std::size_t item, const Texture* texture, std::span<const Vertex> vertices);
    /// An item that keeps its place and that nothing moves across.
    void cut(std::size_t item);
    /// The items kept, in the order found: each batch's draws in the order in which they were made, batch by batch.
    const std::vector<std::size_t>& order();

private:
    /// An upright box, edge by edge.
    struct Box {
        float left, bottom, right, top;
        bool overlaps(const Box& other) const {
            return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
        }
        void unite(const Box& other);
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    /// A draw, in the chain of its batch.
    struct Entry {
        std::size_t item;
        Box box;
        std::size_t next = kNone;
    };
    /// Draws of one texture that are drawn one after another, or a cut.
    struct Batch {
        const Texture* texture;
        Box box;
        std::size_t first, last, count;
    };

    /// The box that the draw may change, grown by the margin; null when it can change no pixel at all.
    static std::optional<Box> reach(const Texture* texture, std::span<const Vertex> vertices);
    /// The box that what shows of the picture covers on the screen, when its quad says it.
    static std::optional<Box> shownBox(const Texture& texture, std::span<const Vertex> vertices);
    bool overlapsAny(const Batch& batch, const Box& box, std::size_t& budget) const;

    std::vector<Entry> m_entries;
    std::vector<Batch> m_batches;
    std::vector<std::size_t> m_order;
    /// The first batch that a draw may join: the one after the last cut.
    std::size_t m_open = 0;
};

}  // namespace engine
