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
    /// Loads, when the art has it, a sheet of pictures that the game also asks for by their own file names:
    /// a sprite of such a picture draws it from the sheet, so that the pictures of a screen share a texture.
    /// Art without the sheet draws each from its own file.
    void addPackedPictures(const std::string& plist);
    /// The frame of a packed sheet that holds the picture of `texture`: one of its name and its size.
    SpriteFrame* packedPicture(const Texture& texture) const;
    /// Changes whenever frames come or go.
    std::uint64_t generation() const { return m_generation; }
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// Null when no sheet has the name: the game asks, and chooses another picture.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    void removeSpriteFrames();
    std::size_t count() const { return m_frames.size(); }

private:
    std::unordered_map<std::string, Ref<SpriteFrame>> m_frames;
    std::unordered_map<std::string, Ref<SpriteFrame>> m_packed;
    std::uint64_t m_generation = 1;
};

}  // namespace engine
