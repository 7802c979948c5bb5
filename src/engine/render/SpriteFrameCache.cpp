#include "engine/render/SpriteFrameCache.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::shared() {
    return *immortal<SpriteFrameCache>();
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string&) {
    // TODO: read the sheet through the plist reader.
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    frame->setName(name);
    m_frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeSpriteFrames() {
    m_frames.clear();
}

}  // namespace engine
