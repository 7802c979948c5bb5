#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/Node.h"

/// The game's music, by index. Playing the silence only stops the music.
enum VQSoundBGM {
    VQSoundBGMNone = 0,
    VQSoundBGMAvatar = 1,
    VQSoundBGMGame = 2,
    VQSoundBGMJobMap = 3,
    VQSoundBGMLoveGame = 4,
    /// Plays once, to the end of the credits.
    VQSoundBGMStaffroll = 5,
    /// The board's music again, as the start scene asks for it.
    VQSoundBGMGameFromStart = 6,
};

/// The game's sound effects, by index.
enum VQSoundEffect {
    VQSoundEffectButtonClose = 0,
    /// The sound of nearly every button, after its action.
    VQSoundEffectButtonOpen = 1,
    VQSoundEffectGacha = 2,
    VQSoundEffectGachaJingle1 = 3,
    VQSoundEffectGachaJingle2 = 4,
    VQSoundEffectGachaKyuin = 5,
    VQSoundEffectLoveTime = 6,
    VQSoundEffectGageUp = 7,
    VQSoundEffectMoveCar = 8,
    VQSoundEffectPress = 9,
    VQSoundEffectRoulette = 10,
    VQSoundEffectShowTelop = 11,
    VQSoundEffectSlide = 12,
};

/// The one way the game plays sound: music by index, fading out over a second when the track changes, effects by
/// index, and one switch, kept on the device, that silences both.
///
/// A node only so that its fade can run on the frame's timers; it is never in a scene.
class VQSoundManager : public engine::Node {
public:
    static constexpr int kEffectCount = 13;
    static constexpr float kFadeSeconds = 1;

    static VQSoundManager* getInstance();
    bool init() override;

    /// Plays the track at once, from its start; with the switch off, only remembers it.
    void playBGM(VQSoundBGM bgm);
    /// Fades the music out over a second, then plays the track, the same one too.
    void changeBGM(VQSoundBGM bgm);
    /// Remembers the music that plays now, for changeBGMGame, and changes to the track.
    void changeBGMAvatar(VQSoundBGM bgm);
    void changeBGMGame();
    bool isPlayBGM() const;

    void playEffect(VQSoundEffect effect, bool loop = false);
    /// Stops the last start of the effect.
    void stopEffect(VQSoundEffect effect);

    void pause();
    void resume();
    void stop();

    /// The switch, for music and effects together; the device keeps it.
    void onBGM();
    void offBGM();
    bool isBGM() const { return m_isBGM; }

    void preloadEffects();
    void unloadEffects();

    static std::string makeFullPathFileName(const std::string& name);
    static std::string makeFullPathEffectFileName(const std::string& name);

    /// The track that plays now, or will once the fade ends or the switch is turned on.
    VQSoundBGM getBGM() const { return m_bgm; }
    /// The handle of the effect's last start; 0 before the first.
    std::uint32_t getEffectID(VQSoundEffect effect) const {
        return effect >= 0 && effect < kEffectCount ? m_effectIDs[effect] : 0;
    }

private:
    friend VQSoundManager* engine::immortal<VQSoundManager>();
    VQSoundManager() = default;

    void changeFadeOut(float dt);
    static std::string effectFile(int effect);

    float m_fadeVolume = 1;
    float m_fadeTime = 0;
    std::array<std::uint32_t, kEffectCount> m_effectIDs{};
    VQSoundBGM m_bgm = VQSoundBGMNone;
    VQSoundBGM m_savedBGM = VQSoundBGMNone;
    bool m_isBGM = true;
};
