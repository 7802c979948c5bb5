#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/scene/Scene.h"

namespace engine {

class Renderer;

/// How a scene takes over from the one before it.
struct Transition {
    /// Seconds for the whole change: the old scene fades to the colour in the first half, the new one out of it.
    float duration = 0;
    Color color = kBlack;
};

/// Runs the game: the scenes, the step of timers and actions, and drawing. Game thread only.
class Director {
public:
    static Director& shared();

    Size getWinSize() const { return m_designSize; }
    void setDesignSize(Size size) { m_designSize = size; }
    float getContentScaleFactor() const;
    void setContentScaleFactor(float scale);
    float getAnimationInterval() const { return m_interval; }
    void setAnimationInterval(float seconds) { m_interval = seconds; }
    void setDisplayStats(bool) {}

    void runWithScene(Scene* scene);
    /// Replaces the running scene; during a change already under way, the newest scene wins.
    void replaceScene(Scene* scene, Transition transition = {});
    /// The scene that game code adds to: during a fade, the one coming in.
    Scene* getRunningScene() const { return m_running; }
    bool isSendCleanupToScene() const { return true; }
    bool isInTransition() const { return m_outgoing != nullptr; }

    /// One step of the game: what other threads delivered, timers, actions, then the scene change.
    void step(float dt);
    /// Draws the running scene, and during a change both scenes and the fade.
    void draw(Renderer& renderer);
    /// Lets go of the objects that nobody kept this frame.
    void endFrame();
    /// The renderer that draws the frames, for a node that draws into a picture of its own at another time than
    /// the frame's drawing; null while no window is open. The window sets it for as long as it lives.
    Renderer* getRenderer() const { return m_renderer; }
    void setRenderer(Renderer* renderer) { m_renderer = renderer; }

    /// Pausing stops timers and actions; drawing goes on.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    /// Stopping the animation stops the frame loop altogether, until it starts again.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    /// Asks the program to end after this frame.
    void end();
    bool isEnding() const { return m_ending; }

    /// The longest step that the game is given: a stall is not a leap.
    static constexpr float kLongestStep = 0.1f;

private:
    void finishTransition();
    void prepareIncoming(Renderer& renderer);

    Size m_designSize{480, 320};
    float m_interval = 1.f / 60;
    Renderer* m_renderer = nullptr;
    Ref<Scene> m_running;
    Ref<Scene> m_outgoing;
    Transition m_transition;
    float m_transitionElapsed = 0;
    bool m_paused = false;
    bool m_animating = true;
    bool m_ending = false;
    /// Whether this frame was drawn by a renderer that takes pictures: while frames are, pictures start decoding
    /// when they are made.
    bool m_drewPictures = false;
    /// Texture::filesMade at the last frame that looked for pictures to decode.
    std::uint64_t m_filesSeen = 0;
    /// The scene drawn last, so that a scene's first frame looks for its pictures whatever was made before it;
    /// only compared, never followed.
    const Scene* m_lastShown = nullptr;
};

}  // namespace engine
