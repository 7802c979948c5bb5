#pragma once

#include <string>

#include "engine/core/Object.h"

namespace KelKit {

/// A music channel that the platform side plays.
class BGMEngine : public engine::Object {
public:
    /// Channel 0 to 3; null for any other.
    static BGMEngine* sharedBGMEngine(int channel);

    virtual void load(const std::string& file) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;
    virtual float volume() = 0;
    /// Fades to `target` in steps of 0.1 s over `seconds`; at once for 0, or for less than one step.
    virtual void volume(float target, float seconds) = 0;
};

class CBGMEngine : public BGMEngine {
public:
    explicit CBGMEngine(int channel) : m_channel(channel) {}

    void load(const std::string& file) override;
    void play() override;
    void stop() override;
    void pause() override;
    float volume() override { return m_volume; }
    void volume(float target, float seconds) override;

    static constexpr int kChannels = 4;
    static constexpr float kFadeStep = 0.1f;

private:
    void fadeStep(float dt);
    void sendVolume(float volume);

    int m_channel;
    float m_volume = 1;
    float m_fadeTarget = 1;
    float m_fadeStep = 0;
    int m_fadeStepsLeft = 0;
    int m_fadeSteps = 0;
};

/// The four channels, for the life of the program.
extern CBGMEngine g_aSharedEngines[CBGMEngine::kChannels];

}  // namespace KelKit
