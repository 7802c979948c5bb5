#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/Sprite.h"

namespace engine {

/// The frames of every sprite sheet loaded so far, by frame name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    /// Loads the frames of a plist sheet; its texture is the sheet's own picture, beside it.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// Null when no sheet has the name: the game asks, and chooses another picture.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    void removeSpriteFrames();
    std::size_t count() const { return m_frames.size(); }

private:
    std::unordered_map<std::string, Ref<SpriteFrame>> m_frames;
};

}  // namespace engine
