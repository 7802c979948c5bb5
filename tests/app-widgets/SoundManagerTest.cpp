#include <gtest/gtest.h>

#include <string>

#include "app/widgets/VQSoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Settings.h"
#include "tests/app-widgets/WidgetFixture.h"

namespace mirufo::test {
namespace {

// No sound device here: the player keeps the track's name and volume, which is what the game decides.
class SoundManagerTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        sound->onBGM();
        sound->playBGM(VQSoundBGMNone);
    }
    static std::string playing() { return engine::Audio::getInstance()->getMusicName(); }
    static float volume() { return engine::Audio::getInstance()->getMusicVolume(); }
    // The fade runs on the frame's timers; the manager is in no scene.
    void seconds(float time) { frames(static_cast<int>(time * 60 + 0.5f)); }

    VQSoundManager* sound = VQSoundManager::getInstance();
    const bool startedOn = sound->isBGM();
};

constexpr auto kBoard = "Sound.android/vq77_s_bgm_gamelayer.ogg";
constexpr auto kJobMap = "Sound.android/vq77_s_bgm_jobmap.ogg";

TEST_F(SoundManagerTest, TheSwitchStartsOnAndSilencesMusicAndEffectsUntilItIsTurnedBack) {
    // Nothing was stored on this device: the sound is on.
    EXPECT_TRUE(startedOn);

    sound->playEffect(VQSoundEffectButtonOpen);
    const auto first = sound->getEffectID(VQSoundEffectButtonOpen);
    EXPECT_NE(first, 0u);

    sound->playBGM(VQSoundBGMJobMap);
    EXPECT_EQ(playing(), kJobMap);
    sound->offBGM();
    EXPECT_FALSE(engine::Settings::getInstance()->getBool("VQBgmOnOff", true));
    EXPECT_EQ(playing(), "");
    sound->playEffect(VQSoundEffectButtonOpen);
    EXPECT_EQ(sound->getEffectID(VQSoundEffectButtonOpen), first);
    // While off, a track is only remembered; the start scene's second name for the board's music is the board's.
    sound->playBGM(VQSoundBGMGameFromStart);
    EXPECT_EQ(playing(), "");
    EXPECT_EQ(sound->getBGM(), VQSoundBGMGame);
    sound->changeBGM(VQSoundBGMJobMap);
    seconds(2);
    EXPECT_EQ(playing(), "");

    sound->onBGM();
    EXPECT_TRUE(engine::Settings::getInstance()->getBool("VQBgmOnOff", false));
    EXPECT_EQ(playing(), kJobMap);
    sound->playEffect(VQSoundEffectSlide);
    EXPECT_NE(sound->getEffectID(VQSoundEffectSlide), 0u);
    sound->stopEffect(VQSoundEffectSlide);
    sound->stopEffect(VQSoundEffectPress);  // never started: nothing to stop
}

TEST_F(SoundManagerTest, AChangeFadesTheMusicOutOverASecondThenStartsTheTrack) {
    sound->playBGM(VQSoundBGMGame);
    sound->changeBGM(VQSoundBGMJobMap);
    seconds(0.5f);
    EXPECT_EQ(playing(), kBoard);
    EXPECT_NEAR(volume(), 0.5f, 0.05f);
    // A second change restarts the fade from full volume.
    sound->changeBGM(VQSoundBGMGameFromStart);
    seconds(0.25f);
    EXPECT_NEAR(volume(), 0.75f, 0.05f);
    seconds(0.8f);
    EXPECT_EQ(playing(), kBoard);
    EXPECT_FLOAT_EQ(volume(), 1);
    EXPECT_EQ(sound->getBGM(), VQSoundBGMGame);

    // Back to the music that played before a LOVE game.
    sound->changeBGMAvatar(VQSoundBGMLoveGame);
    seconds(1.1f);
    EXPECT_EQ(playing(), "Sound.android/vq77_s_bgm_lovegame.ogg");
    sound->changeBGMGame();
    seconds(1.1f);
    EXPECT_EQ(playing(), kBoard);

    sound->stop();
    EXPECT_EQ(playing(), "");
    sound->changeBGM(VQSoundBGMNone);
    seconds(1.1f);
    EXPECT_EQ(playing(), "");
}

TEST_F(SoundManagerTest, EveryTrackAndEffectIsThere) {
    for (const VQSoundBGM bgm :
         {VQSoundBGMAvatar, VQSoundBGMGame, VQSoundBGMJobMap, VQSoundBGMLoveGame, VQSoundBGMStaffroll}) {
        sound->playBGM(bgm);
    }
    sound->preloadEffects();
    for (int effect = 0; effect < VQSoundManager::kEffectCount; ++effect) {
        sound->playEffect(static_cast<VQSoundEffect>(effect));
    }
    sound->unloadEffects();
    EXPECT_EQ(VQSoundManager::makeFullPathFileName("a"), "Sound.android/a.ogg");
    EXPECT_EQ(VQSoundManager::makeFullPathEffectFileName("a"), "Sound.android/a.wav");
}

}  // namespace
}  // namespace mirufo::test
