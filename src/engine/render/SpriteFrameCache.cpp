#include "engine/render/SpriteFrameCache.h"

#include "engine/core/MissingAssets.h"
#include "engine/formats/PlistSheet.h"
#include "engine/render/ContentScale.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// The name of a file that lies beside `beside`, a name of the game too.
std::string besideFile(const std::string& beside, const std::string& name) {
    const auto slash = beside.find_last_of('/');
    return slash == std::string::npos ? name : beside.substr(0, slash + 1) + name;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    return *immortal<SpriteFrameCache>();
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    const std::optional<std::string> text = Files::getInstance()->readBytes(plist);
    const PlistSheet sheet = text ? readPlistSheet(*text) : PlistSheet{};
    if (!sheet.ok) {
        reportMissingAsset(plist);
        return;
    }
    std::string picture = sheet.texture;
    if (picture.empty()) {
        picture = plist.ends_with(".plist") ? plist.substr(0, plist.size() - 6) + ".png" : plist + ".png";
    } else {
        picture = besideFile(plist, picture);
    }
    // Decoded when a frame is first drawn, like any picture.
    Texture* texture = TextureCache::shared().addImage(picture);
    const float scale = contentScaleFactor();
    for (const auto& [name, frame] : sheet.frames) {
        const Rect rect{Point{frame.x, frame.y} / scale, Size{frame.width, frame.height} / scale};
        const Point offset = Point{frame.offsetX, frame.offsetY} / scale;
        const Size original = Size{frame.sourceWidth, frame.sourceHeight} / scale;
        addSpriteFrame(SpriteFrame::create(texture, rect, frame.rotated, offset, original), name);
    }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    frame->setName(name);
    m_frames[name] = frame;
    ++m_generation;
}

void SpriteFrameCache::addPackedPictures(const std::string& plist) {
    if (!Files::getInstance()->exists(plist)) return;
    // Packed pictures are asked for by their own files, not as frames: they are kept aside.
    std::unordered_map<std::string, Ref<SpriteFrame>> frames;
    frames.swap(m_frames);
    addSpriteFramesWithFile(plist);
    for (auto& [name, frame] : m_frames) m_packed[name] = frame;
    m_frames.swap(frames);
    ++m_generation;
}

SpriteFrame* SpriteFrameCache::packedPicture(const Texture& texture) const {
    if (m_packed.empty()) return nullptr;
    const auto found = m_packed.find(texture.getName());
    if (found == m_packed.end()) return nullptr;
    SpriteFrame* frame = found->second.get();
    // A picture of the same name and another size, from other art, is drawn from its own file.
    if (frame->isRotated() || frame->getOriginalSize() != texture.getContentSize()) return nullptr;
    return frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeSpriteFrames() {
    m_frames.clear();
    m_packed.clear();
    ++m_generation;
}

}  // namespace engine
