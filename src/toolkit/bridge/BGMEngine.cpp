/*
 * Passes each music command to the Java side with its channel number and works out volume fades
 * here. A fade is a repeating timer that sends one volume per step, starting from the last volume
 * sent.
 */
#include "toolkit/bridge/BGMEngine.h"

#include "engine/scene/Scheduler.h"
#include "toolkit/bridge/KELPlatformSide.h"

namespace KelKit {
namespace {

// Only its address matters, as the timer's key.
constexpr char kFadeKey = 0;

}  // namespace

// Each index equals its channel's number, which the lookup below relies on.
CBGMEngine g_aSharedEngines[CBGMEngine::kChannels] = {CBGMEngine{0}, CBGMEngine{1}, CBGMEngine{2}, CBGMEngine{3}};

BGMEngine* BGMEngine::sharedBGMEngine(int channel) {
    if (channel < 0 || channel >= CBGMEngine::kChannels) return nullptr;
    return &g_aSharedEngines[channel];
}

void CBGMEngine::load(const std::string& file) {
    bridge::call("loadBGM", "(ILjava/lang/String;)V", {m_channel, file});
}

void CBGMEngine::play() {
    bridge::call("playBGM", "(I)V", {m_channel});
}

void CBGMEngine::stop() {
    bridge::call("stopBGM", "(I)V", {m_channel});
}

void CBGMEngine::pause() {
    bridge::call("pauseBGM", "(I)V", {m_channel});
}

void CBGMEngine::sendVolume(float volume) {
    bridge::call("volumeBGM", "(IF)V", {m_channel, volume});
    m_volume = volume;
}

void CBGMEngine::volume(float target, float seconds) {
    // A new volume replaces a running fade, which would otherwise go on towards its old target.
    engine::Scheduler::shared().unschedule(this, &kFadeKey);
    // A tiny margin, so that a whole number of steps is not lost to rounding (1 s is 10 steps).
    const int steps = seconds > 0 ? static_cast<int>(seconds / kFadeStep + 1e-3f) : 0;
    if (steps <= 0) {
        m_fadeStepsLeft = m_fadeSteps = 0;
        sendVolume(target);
        return;
    }
    m_fadeTarget = target;
    m_fadeSteps = m_fadeStepsLeft = steps;
    // From 1 to 0 over 0.5 s makes 5 steps of -0.2.
    m_fadeStep = (target - m_volume) / static_cast<float>(steps);
    engine::Scheduler::shared().schedule(
        this, &kFadeKey, [this](float dt) { fadeStep(dt); }, kFadeStep, engine::kRepeatForever, 0,
        engine::TimerPause::never);
}

void CBGMEngine::fadeStep(float) {
    --m_fadeStepsLeft;
    // The last step lands on the target itself.
    sendVolume(m_fadeStepsLeft <= 0 ? m_fadeTarget : m_volume + m_fadeStep);
    if (m_fadeStepsLeft <= 0) engine::Scheduler::shared().unschedule(this, &kFadeKey);
}

}  // namespace KelKit
