#pragma once

#include <deque>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/core/Object.h"

namespace SuperAnim {
class SuperAnimNode;
class SuperAnimNodeListener;
}  // namespace SuperAnim

/// Whether a section plays again and again: those whose name holds "-loop".
bool isLoopSection(const std::string& name);
/// A full-screen frame animation of the file, its stage's centre on the screen's; null when the file is missing.
SuperAnim::SuperAnimNode* makeFullScreenAnimation(const std::string& file, int id,
                                                  SuperAnim::SuperAnimNodeListener* listener);

/// The sections of a frame animation still to play, first in first out: each reported end of a section plays
/// the next one. A section whose name holds "-loop" loops, and keeps looping, since nothing follows it.
class VQAnimQueue {
public:
    /// A new animation: its node, and no sections yet.
    void reset(SuperAnim::SuperAnimNode* node = nullptr);
    void push(std::string section);
    void push(std::initializer_list<const char*> sections);
    /// Plays the next section, and names it; nothing without a node or a section. `loops` false plays every
    /// section once.
    std::optional<std::string> playNext(bool loops = true);

    SuperAnim::SuperAnimNode* getNode() const { return m_node; }
    bool empty() const { return m_sections.empty(); }
    std::size_t size() const { return m_sections.size(); }

private:
    std::deque<std::string> m_sections;
    engine::Weak<SuperAnim::SuperAnimNode> m_node;
};
