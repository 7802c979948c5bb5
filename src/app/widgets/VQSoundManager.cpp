/*
 * Turns a track or effect index into a file name through one table and hands it to the shared
 * engine::Audio. changeBGM only records the track and runs a timer; when the fade is over,
 * changeFadeOut calls playBGM, where music is started. m_bgm holds the wanted track even while the
 * switch m_isBGM is off, which is how onBGM knows what to bring back.
 */
#include "app/widgets/VQSoundManager.h"

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/Settings.h"

namespace {

constexpr auto kSwitchKey = "VQBgmOnOff";

// Music by its index, then the effects from row 6 on.
constexpr const char* kNames[] = {
    "",
    "vq77_s_bgm_avatarlayer",
    "vq77_s_bgm_gamelayer",
    "vq77_s_bgm_jobmap",
    "vq77_s_bgm_lovegame",
    "vq77_s_bgm_staffroll",
    "vq77_s_ef_button_close",
    "vq77_s_ef_button_open",
    "vq77_s_ef_gacha",
    "vq77_s_ef_gacha_jingle_1",
    "vq77_s_ef_gacha_jingle_2",
    "vq77_s_ef_gacha_kyuin",
    "vq77_s_ef_lovetime",
    "vq77_s_ef_gageup",
    "vq77_s_ef_movecar",
    "vq77_s_ef_press",
    "vq77_s_ef_roulette",
    "vq77_s_ef_showtelop",
    "vq77_s_ef_slide",
};
constexpr int kFirstEffectRow = 6;
// Effects index the table from row 6, so 6 + 13 = 19 rows must exist. A missing or extra name
// fails the build here, but a wrong order does not.
static_assert(std::size(kNames) == kFirstEffectRow + VQSoundManager::kEffectCount);

constexpr int kMusicRows = kFirstEffectRow;

engine::Audio& audio() {
    return *engine::Audio::getInstance();
}

}  // namespace

VQSoundManager* VQSoundManager::getInstance() {
    static VQSoundManager* const instance = [] {
        VQSoundManager* manager = engine::immortal<VQSoundManager>();
        manager->init();
        return manager;
    }();
    return instance;
}

bool VQSoundManager::init() {
    if (!Node::init()) return false;
    m_bgm = VQSoundBGMNone;
    m_savedBGM = VQSoundBGMNone;
    m_isBGM = engine::Settings::getInstance()->getBool(kSwitchKey, true);
    m_effectIDs.fill(engine::Audio::kNoHandle);
    return true;
}

std::string VQSoundManager::makeFullPathFileName(const std::string& name) {
    return fmt::format("Sound.android/{}.ogg", name);
}

std::string VQSoundManager::makeFullPathEffectFileName(const std::string& name) {
    return fmt::format("Sound.android/{}.wav", name);
}

// Effect 2 reads row 6 + 2 = 8 and gives "Sound.android/vq77_s_ef_gacha.wav". The index isn't
// checked here, so callers must keep it below kEffectCount.
std::string VQSoundManager::effectFile(int effect) {
    return makeFullPathEffectFileName(kNames[kFirstEffectRow + effect]);
}

// ---- Music ---------------------------------------------------------------------------------------------------

void VQSoundManager::playBGM(VQSoundBGM bgm) {
    // VQSoundBGMGameFromStart is 6, the row of the first effect, so it must become VQSoundBGMGame
    // before the lookup. The track is stored ahead of the switch test so that onBGM can start it
    // later.
    m_bgm = bgm == VQSoundBGMGameFromStart ? VQSoundBGMGame : bgm;
    if (!m_isBGM) return;
    audio().stopMusic(true);
    if (m_bgm <= VQSoundBGMNone || m_bgm >= kMusicRows) return;
    const std::string file = makeFullPathFileName(kNames[m_bgm]);
    audio().preloadMusic(file);
    audio().playMusic(file, m_bgm != VQSoundBGMStaffroll);
}

// Another call during a fade replaces the timer and starts the second over, and the newest track
// wins. The timer repeats forever, so it runs until changeFadeOut unschedules it under the same
// key.
void VQSoundManager::changeBGM(VQSoundBGM bgm) {
    m_bgm = bgm;
    if (!m_isBGM) return;
    m_fadeVolume = 1;
    m_fadeTime = 0;
    engine::Scheduler& scheduler = engine::Scheduler::shared();
    const engine::TimerKey key = timerKey<&VQSoundManager::changeFadeOut>();
    scheduler.unschedule(this, key);
    scheduler.schedule(
        this, key, [this](float dt) { changeFadeOut(dt); }, 0, engine::kRepeatForever, 0, engine::TimerPause::never);
}

void VQSoundManager::changeFadeOut(float dt) {
    m_fadeTime += dt;
    if (m_fadeTime < kFadeSeconds) {
        audio().setMusicVolume(m_fadeVolume * (1 - m_fadeTime / kFadeSeconds));
        return;
    }
    // The volume comes back after the old music has stopped and before the new track starts, which
    // would otherwise begin almost silent. If the switch went off during the fade, playBGM starts
    // nothing.
    audio().stopMusic(true);
    audio().setMusicVolume(m_fadeVolume);
    engine::Scheduler::shared().unschedule(this, timerKey<&VQSoundManager::changeFadeOut>());
    playBGM(m_bgm);
}

// Only one track is remembered: a second call before changeBGMGame replaces it with whatever m_bgm
// holds by then.
void VQSoundManager::changeBGMAvatar(VQSoundBGM bgm) {
    m_savedBGM = m_bgm;
    changeBGM(bgm);
}

void VQSoundManager::changeBGMGame() {
    changeBGM(m_savedBGM);
}

bool VQSoundManager::isPlayBGM() const {
    return audio().isMusicPlaying();
}

void VQSoundManager::pause() {
    if (audio().isMusicPlaying()) audio().pauseMusic();
}

void VQSoundManager::resume() {
    if (m_isBGM) audio().resumeMusic();
}

void VQSoundManager::stop() {
    audio().stopMusic(false);
}

// ---- Effects -------------------------------------------------------------------------------------------------

void VQSoundManager::playEffect(VQSoundEffect effect, bool loop) {
    if (!m_isBGM || effect < 0 || effect >= kEffectCount) return;
    // A new start overwrites the handle, so stopEffect can't reach an earlier start of the same
    // effect.
    m_effectIDs[effect] = audio().playEffect(effectFile(effect), loop);
}

void VQSoundManager::stopEffect(VQSoundEffect effect) {
    if (effect < 0 || effect >= kEffectCount) return;
    audio().stopEffect(m_effectIDs[effect]);
}

void VQSoundManager::preloadEffects() {
    for (int effect = 0; effect < kEffectCount; ++effect) audio().preloadEffect(effectFile(effect));
}

void VQSoundManager::unloadEffects() {
    for (int effect = 0; effect < kEffectCount; ++effect) audio().unloadEffect(effectFile(effect));
}

// ---- The switch ----------------------------------------------------------------------------------------------

void VQSoundManager::onBGM() {
    if (m_isBGM) return;
    // Set before playBGM, which returns without a sound while the switch is off.
    m_isBGM = true;
    engine::Settings::getInstance()->setBool(kSwitchKey, true);
    engine::Settings::getInstance()->flush();
    playBGM(m_bgm);
}

void VQSoundManager::offBGM() {
    if (!m_isBGM) return;
    m_isBGM = false;
    engine::Settings::getInstance()->setBool(kSwitchKey, false);
    engine::Settings::getInstance()->flush();
    stop();
    audio().stopAllEffects();
}
