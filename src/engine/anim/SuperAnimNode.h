#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/formats/SamFile.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace SuperAnim {

/// Told when a section of a frame animation has played to its end; a looping section reports every cycle.
class SuperAnimNodeListener : public virtual engine::Watchable {
public:
    virtual void OnAnimSectionEnd(int /*id*/, const std::string& /*sectionName*/) {}
    virtual void OnTimeEvent(int /*id*/, const std::string& /*label*/, int /*eventId*/) {}
};

/// Plays a ".sam" frame animation section by section. It takes no touches.
///
/// Like the animations of the phone, it reads its own position in pixels of the art: the screens place a
/// full-screen animation at half the design size divided by the content scale, and its stage's centre then lies
/// in the middle of the screen. A section that the file lacks, or a file that is missing, ends at the next step.
class SuperAnimNode : public engine::Node {
public:
    /// `file` is the full path, as the search paths resolve it; the listener is watched, not held.
    static SuperAnimNode* create(const std::string& file, int id, SuperAnimNodeListener* listener);

    /// Starts a section from its first frame; false when the animation has no such section.
    bool PlaySection(const std::string& name, bool loop = false);
    void Pause();
    void Resume();
    bool IsPause() const { return m_paused; }
    bool IsPlaying() const { return m_playing; }
    bool HasSection(const std::string& name) const;
    std::string GetCurSectionName() const { return m_section; }
    int GetId() const { return m_id; }

    engine::Transform nodeToParentTransform() const override;
    void update(float dt) override;
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;
    void onEnter() override;

private:
    void endSection();

    std::shared_ptr<const engine::SamFile> m_file;
    std::string m_path;
    std::vector<engine::Ref<engine::Texture>> m_images;
    engine::Weak<SuperAnimNodeListener> m_listener;
    int m_id = 0;
    std::string m_section;
    const engine::SamSection* m_current = nullptr;
    bool m_loop = false;
    bool m_playing = false;
    bool m_paused = false;
    bool m_endPending = false;
    float m_time = 0;
    int m_frame = 0;
    unsigned m_generation = 0;
};

}  // namespace SuperAnim
