/*
 * Plays sections of a parsed animation file as a run of frames, each a list of sprites drawn with
 * textures. PlaySection picks the section and resets the time, update turns elapsed time into a
 * frame index and tells the listener when the section ends, and draw paints the frame that the
 * index names. When a section cannot be played, the listener hears of its end from the next update
 * that is not paused. After a section that does not loop, its last frame goes on being drawn.
 */
#include "engine/anim/SuperAnimNode.h"

#include <cmath>
#include <map>

#include "engine/core/MissingAssets.h"
#include "engine/render/ContentScale.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"

namespace SuperAnim {
namespace {

using engine::Point;

/// Animations are read once and shared by every node that plays them.
std::shared_ptr<const engine::SamFile> load(const std::string& path) {
    static auto& cache = *engine::immortal<std::map<std::string, std::shared_ptr<const engine::SamFile>>>();
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    const auto bytes = engine::Files::getInstance()->readBytes(path);
    auto file = std::make_shared<engine::SamFile>(bytes ? engine::readSamFile(*bytes) : engine::SamFile{});
    // A file that failed is returned but not cached, so the next node with this path tries to read
    // it again. The result is still an object and not null, which is why the methods use m_file
    // without a check.
    if (!file->ok) {
        engine::reportMissingAsset(path);
        return file;
    }
    cache.emplace(path, file);
    return file;
}

}  // namespace

SuperAnimNode* SuperAnimNode::create(const std::string& file, int id, SuperAnimNodeListener* listener) {
    auto* node = engine::create<SuperAnimNode>();
    node->m_path = file;
    node->m_file = load(file);
    node->m_id = id;
    node->m_listener = listener;
    // The images lie beside the animation: "a/b/x.sam" gives the folder "a/b/", and a bare "x.sam"
    // gives "".
    const auto slash = file.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : file.substr(0, slash + 1);
    // Adds one entry per image in the file's order, because draw uses sprite.image as an index
    // into this list.
    for (const std::string& image : node->m_file->images) {
        node->m_images.emplace_back(engine::TextureCache::shared().addImage(folder + image));
    }
    const float scale = engine::contentScaleFactor();
    node->setContentSize(
        {static_cast<float>(node->m_file->stageWidth) / scale, static_cast<float>(node->m_file->stageHeight) / scale});
    node->scheduleUpdate();
    return node;
}

void SuperAnimNode::onEnter() {
    Node::onEnter();
    // A node that enters again picks up where it was.
    scheduleUpdate();
}

bool SuperAnimNode::HasSection(const std::string& name) const {
    return m_file->section(name) != nullptr;
}

bool SuperAnimNode::PlaySection(const std::string& name, bool loop) {
    // Counts each start, also a failed one or the same section again, so update can notice a
    // restart that the name alone would not show.
    ++m_generation;
    m_section = name;
    m_loop = loop;
    m_time = 0;
    // Points into m_file, which the node keeps for as long as it uses the pointer.
    m_current = m_file->section(name);
    if (!m_current || m_current->frameCount() <= 0 || m_current->lastFrame >= static_cast<int>(m_file->frames.size()) ||
        m_current->firstFrame < 0) {
        // When the file itself failed, load has already reported it, so only a section lacking in
        // a good file is named here.
        if (m_file->ok) engine::reportMissingAsset(m_path + "#" + name);
        m_current = nullptr;
        m_playing = false;
        m_endPending = true;
        return false;
    }
    m_frame = m_current->firstFrame;
    m_playing = true;
    m_endPending = false;
    return true;
}

void SuperAnimNode::Pause() {
    m_paused = true;
}

void SuperAnimNode::Resume() {
    m_paused = false;
}

void SuperAnimNode::update(float dt) {
    if (m_paused) return;
    if (m_endPending) {
        m_endPending = false;
        endSection();
        return;
    }
    if (!m_playing || !m_current) return;
    m_time += dt;
    const float frameTime = 1 / std::max(m_file->fps, 1.f);
    // One long step may cross several frames. At 10 frames a second, a section of frames 5 to 7
    // moves to 6 after 0.1 s, to 7 after 0.2 s, and ends after 0.3 s, so the last frame also gets
    // its full time. A loop carries the remaining time into the next cycle.
    while (m_time >= frameTime && m_playing) {
        m_time -= frameTime;
        if (m_frame < m_current->lastFrame) {
            ++m_frame;
            continue;
        }
        if (m_loop) {
            m_frame = m_current->firstFrame;
        } else {
            m_playing = false;
        }
        const unsigned generation = m_generation;
        endSection();
        // The listener started another section, or took the node away: this step is over.
        if (generation != m_generation || !getParent()) return;
    }
}

void SuperAnimNode::endSection() {
    // Keeps the node alive through the call, in case the listener drops the last other reference
    // to it.
    const engine::Ref<SuperAnimNode> self{this};
    // A copy: the listener may start another section before it is done with the name of this one.
    const std::string section = m_section;
    if (SuperAnimNodeListener* listener = m_listener) listener->OnAnimSectionEnd(m_id, section);
}

engine::Transform SuperAnimNode::nodeToParentTransform() const {
    const float scale = engine::contentScaleFactor();
    // The rightmost factor acts first: scale, then rotation, then the move. With a content scale
    // of 2, position 100 becomes 200.
    engine::Transform transform = engine::Transform::translation(getPosition() * scale);
    if (getRotation() != 0) transform = transform * engine::Transform::rotation(getRotation());
    if (getScaleX() != 1 || getScaleY() != 1) {
        transform = transform * engine::Transform::scaling(getScaleX(), getScaleY());
    }
    return transform;
}

void SuperAnimNode::draw(engine::Renderer& renderer, const engine::Transform& toWorld) {
    if (!m_current || m_frame < 0 || m_frame >= static_cast<int>(m_file->frames.size())) return;
    const float scale = engine::contentScaleFactor();
    const std::uint8_t nodeAlpha = getDisplayedOpacity();
    for (const engine::SamSprite& sprite : m_file->frames[static_cast<std::size_t>(m_frame)]) {
        if (sprite.image < 0 || sprite.image >= static_cast<int>(m_images.size())) continue;
        engine::Texture* texture = m_images[static_cast<std::size_t>(sprite.image)];
        if (!texture || sprite.opacity <= 0) continue;
        const engine::Size size = texture->getContentSize();
        // The corners are laid out around the origin, so a sprite turns and scales about its own
        // middle before it is moved to its place.
        const engine::Transform place =
            toWorld * engine::Transform::translation(Point{sprite.x / scale, sprite.y / scale}) *
            engine::Transform::rotation(sprite.rotation) * engine::Transform::scaling(sprite.scaleX, sprite.scaleY);
        const float halfWidth = size.width / 2, halfHeight = size.height / 2;
        const Point corners[4] = {
            place.apply(Point{-halfWidth, -halfHeight}), place.apply(Point{halfWidth, -halfHeight}),
            place.apply(Point{-halfWidth, halfHeight}), place.apply(Point{halfWidth, halfHeight})};
        // Clamping first keeps the result within a byte: sprite opacity 128 under node opacity 128
        // gives 16384 / 255, which is 64.
        const auto alpha = static_cast<std::uint8_t>(std::clamp(sprite.opacity, 0, 255) * nodeAlpha / 255);
        renderer.annotate(engine::Renderer::Content::picture, texture->getName());
        renderer.drawQuad(texture, corners, engine::Rect{0, 0, 1, 1}, getColor(), alpha);
    }
}

}  // namespace SuperAnim
