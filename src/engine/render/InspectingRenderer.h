#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A renderer that draws nothing and notes what would be seen: each picture and text with its box on the
/// screen, in drawing order, cut to the clip in force. What is clipped away entirely is left out. It counts what
/// it is given as a drawing renderer would, pictures that are clear all over left out once they are known to be.
class InspectingRenderer final : public Renderer {
public:
    struct Seen {
        Content content;
        std::string name;
        Rect box;
    };

    void drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void setScissor(std::optional<Rect> box) override { m_scissor = box; }
    std::optional<Rect> getScissor() const override { return m_scissor; }
    void beginTarget(Texture* target, std::optional<Color>, std::uint8_t) override;
    void endTarget() override;
    void annotate(Content content, const std::string& name) override;

    const std::vector<Seen>& seen() const { return m_seen; }

private:
    std::optional<Rect> m_scissor;
    std::vector<Seen> m_seen;
    /// The pictures being drawn into, each with the clip that was in force outside it.
    std::vector<std::pair<Texture*, std::optional<Rect>>> m_targets;
    bool m_pending = false;
    Content m_content = Content::picture;
    std::string m_name;
};

}  // namespace engine
