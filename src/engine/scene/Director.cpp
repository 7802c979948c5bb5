#include "engine/scene/Director.h"

#include <algorithm>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/core/Mailbox.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/ContentScale.h"
#include "engine/render/Occluder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

/// The pictures of an incoming scene decoded in each frame of the fade before it shows: one for each helper.
constexpr std::size_t kPreparedEachFrame = 4;

/// Draws nothing and notes the textures that a frame would draw, in order.
class TextureCollector final : public Renderer {
public:
    void drawTriangles(Texture* texture, std::span<const Vertex>, std::span<const int>) override {
        if (texture && (textures.empty() || textures.back() != texture)) textures.push_back(texture);
    }
    void setScissor(std::optional<Rect> box) override { m_scissor = box; }
    std::optional<Rect> getScissor() const override { return m_scissor; }
    void beginTarget(Texture*, std::optional<Color>, std::uint8_t) override {}
    void endTarget() override {}

    std::vector<Texture*> textures;

private:
    std::optional<Rect> m_scissor;
};

/// Holds each frame back until it is drawn whole, so that what an opaque screen hides is left out. Its room
/// stays from frame to frame.
Occluder& occluder() {
    static auto* const shared = new Occluder;
    return *shared;
}

/// Visits the scene as the whole screen, drawing on `renderer` only what can be seen.
void drawSeen(Scene& scene, Renderer& renderer) {
    Occluder& seen = occluder();
    seen.begin(renderer);
    scene.visit(seen, Transform{});
    seen.finish();
}

}  // namespace

Director& Director::shared() {
    return *immortal<Director>();
}

float Director::getContentScaleFactor() const {
    return contentScaleFactor();
}

void Director::setContentScaleFactor(float scale) {
    engine::setContentScaleFactor(scale);
}

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene, Transition transition) {
    if (!scene || scene == m_running.get()) return;
    // A change under way ends at once; its incoming scene becomes the one that leaves.
    if (m_outgoing) finishTransition();
    const Ref<Scene> previous = m_running;
    m_running = scene;
    if (previous && transition.duration > 0) {
        m_outgoing = previous;
        m_transition = transition;
        m_transitionElapsed = 0;
        previous->onExitTransitionDidStart();
        TouchDispatcher::shared().setDispatchEvents(false);
        scene->onEnter();
        return;
    }
    if (previous) {
        previous->onExitTransitionDidStart();
        previous->onExit();
        previous->cleanup();
    }
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::finishTransition() {
    const Ref<Scene> outgoing = m_outgoing;
    m_outgoing = nullptr;
    outgoing->onExit();
    outgoing->cleanup();
    TouchDispatcher::shared().setDispatchEvents(true);
    if (m_running) m_running->onEnterTransitionDidFinish();
}

void Director::step(float dt) {
    dt = std::clamp(dt, 0.f, kLongestStep);
    mailbox::deliver();
    if (!m_paused) {
        Scheduler::shared().update(dt);
        ActionManager::shared().update(dt);
        if (m_outgoing) {
            m_transitionElapsed += dt;
            if (m_transitionElapsed >= m_transition.duration) finishTransition();
        }
    }
}

void Director::draw(Renderer& renderer) {
    const Transform identity;
    const float half = m_transition.duration / 2;
    const bool firstHalf = m_outgoing && m_transitionElapsed < half;
    Scene* shown = firstHalf ? m_outgoing.get() : m_running.get();
    // A screen that opens brings many pictures at once: they are decoded side by side, not one after another
    // as the drawing comes to each. So does a scene when it first shows, its pictures made while the last one
    // still showed.
    m_drewPictures = m_drewPictures || renderer.takesPictures();
    const bool newScene = shown != m_lastShown;
    m_lastShown = shown;
    if (shown && renderer.takesPictures() && (Texture::filesMade() != m_filesSeen || newScene)) {
        m_filesSeen = Texture::filesMade();
        TextureCollector collector;
        drawSeen(*shown, collector);
        Texture::decodeAhead(collector.textures);
        renderer.takeDecodedAhead();
    }
    if (shown) drawSeen(*shown, renderer);
    Texture::finishDecodingAhead();
    if (!m_outgoing) return;
    if (firstHalf && renderer.takesPictures()) prepareIncoming(renderer);
    const float progress = half > 0 ? std::clamp(m_transitionElapsed / half, 0.f, 2.f) : 2.f;
    const float cover = firstHalf ? progress : 2 - progress;
    renderer.setScissor(std::nullopt);
    renderer.fillRect(identity, Rect{{0, 0}, m_designSize}, m_transition.color,
                      static_cast<std::uint8_t>(std::clamp(cover, 0.f, 1.f) * 255));
}

void Director::prepareIncoming(Renderer& renderer) {
    // While the old scene fades out, the new one is there but not drawn: a few of its pictures a frame are
    // decoded and taken to the device then, so that its first frame finds them ready.
    TextureCollector collector;
    drawSeen(*m_running, collector);
    std::vector<Texture*> waiting;
    for (Texture* texture : collector.textures) {
        if (!texture->waitsForDecoding()) continue;
        if (std::find(waiting.begin(), waiting.end(), texture) != waiting.end()) continue;
        waiting.push_back(texture);
        if (waiting.size() == kPreparedEachFrame) break;
    }
    if (waiting.empty()) return;
    Texture::decodeAhead(waiting);
    renderer.takeDecodedAhead();
    Texture::finishDecodingAhead();
}

void Director::endFrame() {
    Texture::frameEnded(m_drewPictures);
    m_drewPictures = false;
    Object::endFrame();
}

void Director::pause() {
    m_paused = true;
}

void Director::resume() {
    m_paused = false;
}

void Director::end() {
    m_ending = true;
}

}  // namespace engine
