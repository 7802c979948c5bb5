#include "engine/scene/Director.h"

#include <algorithm>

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
    // as the drawing comes to each.
    if (shown && renderer.takesPictures() && Texture::filesMade() != m_filesSeen) {
        m_filesSeen = Texture::filesMade();
        TextureCollector collector;
        drawSeen(*shown, collector);
        Texture::decodeAhead(collector.textures);
        renderer.takeDecodedAhead();
    }
    if (shown) drawSeen(*shown, renderer);
    Texture::finishDecodingAhead();
    if (!m_outgoing) return;
    const float progress = half > 0 ? std::clamp(m_transitionElapsed / half, 0.f, 2.f) : 2.f;
    const float cover = firstHalf ? progress : 2 - progress;
    renderer.setScissor(std::nullopt);
    renderer.fillRect(identity, Rect{{0, 0}, m_designSize}, m_transition.color,
                      static_cast<std::uint8_t>(std::clamp(cover, 0.f, 1.f) * 255));
}

void Director::endFrame() {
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
