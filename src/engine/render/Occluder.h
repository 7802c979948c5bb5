#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Passes a frame on to a renderer, leaving out all that an opaque picture over the whole screen hides.
///
/// It holds what is drawn on the screen until the frame is done; a quad that lies straight over the whole
/// screen, opaque all over and drawn at full opacity, with no clip that leaves part of the screen out, drops all
/// that came before it, or hands it on marked hidden to a renderer that wants it. Only what is drawn changes: the
/// hidden nodes are visited as before, their actions and timers run, and a picture drawn into another picture is drawn
/// at once. A picture is known to be opaque once it is decoded, so the first frame that shows it still draws what lies
/// under it. A renderer that draws in any order is given the draws in batches of one texture (see Batcher).
///
/// Short of the whole screen, an opaque quad that lines up with the axes hides what lies wholly under it, and cuts
/// around itself the quads partly under it where that leaves their pixels as they were (see Covering.h).
class Occluder final : public Renderer {
public:
    /// Starts a frame for `renderer`; `finish` hands it all that shows.
    void begin(Renderer& renderer);
    void finish();

    void drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void setScissor(std::optional<Rect> box) override;
    std::optional<Rect> getScissor() const override;
    void beginTarget(Texture* target, std::optional<Color> clear, std::uint8_t clearAlpha) override;
    void endTarget() override;
    void annotate(Content content, const std::string& name) override;
    bool takesPictures() const override { return m_to && m_to->takesPictures(); }
    void takeDecodedAhead() override {
        if (m_to) m_to->takeDecodedAhead();
    }

    /// Whether the triangles hide the whole screen of 480×320 points: one quad, straight, opaque and unclipped.
    static bool hidesScreen(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                            const std::optional<Rect>& scissor);

private:
    enum class Kind { draw, scissor, annotation };
    struct Range {
        std::size_t first = 0, count = 0, firstIndex = 0, indexCount = 0;
    };
    /// One call held back; the vertices, indices and names lie in the pools, which keep their room from frame
    /// to frame. A draw keeps the clip in force as its box, and where it can show; once opaque quads drawn later
    /// hide some or all of it, it is `cut`, its triangles are what is left to draw, and `whole` is what was drawn.
    struct Held {
        Kind kind;
        Texture* texture = nullptr;
        std::size_t first = 0, count = 0, firstIndex = 0, indexCount = 0;
        std::optional<Rect> box;
        Content content = Content::picture;
        Rect shows;
        Range whole;
        bool cut = false;
    };

    void hold(Held held) { m_held.push_back(held); }
    /// Holds a draw, and leaves out of what came before it what its opaque quads hide (Covering.cpp).
    void holdDraw(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
    void hideUnder(std::size_t at);
    void cutUnder(Held& under, std::span<const Rect> places);
    void passDraw(const Held& held);
    void forget();
    void pass();
    void send(const Held& held);

    Renderer* m_to = nullptr;
    int m_targetDepth = 0;
    std::optional<Rect> m_scissor;
    std::vector<Held> m_held;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<std::string> m_names;
    std::size_t m_namesUsed = 0;
    std::vector<Vertex> m_pieces;
    /// Whether what is being passed on is all hidden under an opaque screen.
    bool m_allHidden = false;
    Batcher m_batcher;
};

}  // namespace engine
