/*
 * Exercises the audio engine through its public calls, with real sound files and with or without
 * an output device. The fixture writes short tones into a temporary asset folder and points the
 * file lookup at it. Tests that open a device first name an SDL driver in the environment: the
 * dummy one for playback, an unusable one for silence. Playback on the dummy device takes real
 * time, so those tests poll or sleep, while the silent case moves a simulated clock. The audio
 * object is one shared instance, so the device is closed after each test.
 */
#include "engine/audio/Audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/MissingAssets.h"
#include "engine/storage/Files.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using mirufo::test::TemporaryFolder;

// A mono 16-bit tone, as the art writes its effects.
void writeTone(const fs::path& path, double seconds) {
    constexpr std::uint32_t kRate = 22050;
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    std::ofstream out(path, std::ios::binary);
    // Emits the lowest byte first, as RIFF wants: 22050 is 0x5622 and goes out as 22 56.
    auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    out << "RIFF";
    // The RIFF size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
    // the data header make 36. Five seconds are 110250 frames, so 220500 bytes of samples and
    // 220536 here.
    put(36 + frames * 2, 4);
    out << "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(kRate, 4);
    // Bytes per second, then bytes per frame: one channel of 16 bits takes 2, so 44100 a second.
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    out << "data";
    put(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // The peak of 8000 stays well within 16 bits, and 0.1 radian per frame gives about 351 Hz.
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))), 2);
    }
}

// The headers of an Ogg Vorbis file of that many seconds at 22050 Hz, as a decoder would find its length: the
// identification header on the first page, the samples decoded by its end on the last.
void writeOggHeaders(const fs::path& path, double seconds) {
    std::ofstream out(path, std::ios::binary);
    auto put = [&out](std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    // Writes one Ogg page with a single packet. Its size must stay below 255, since a size byte of
    // 255 would announce that the packet goes on in a further segment.
    auto page = [&](int type, std::uint64_t granule, std::uint32_t sequence, const std::string& packet) {
        out << "OggS";
        put(0, 1);
        put(static_cast<std::uint64_t>(type), 1);
        put(granule, 8);
        put(0x4d495255, 4);
        put(sequence, 4);
        put(0, 4);
        put(1, 1);
        put(packet.size(), 1);
        out << packet;
    };
    std::string identification = std::string("\x01vorbis", 7);
    // The explicit lengths keep the zero bytes, at which a plain literal would end.
    identification += std::string("\0\0\0\0\x01", 5);
    identification += std::string("\x22\x56\0\0", 4);  // 22050
    identification += std::string(14, '\0');
    // Page type 2 marks the start of the stream and 4 its end.
    page(2, 0, 0, identification);
    // A position of all ones means that no packet ends on this page, so it must not be taken for a
    // length.
    page(0, ~std::uint64_t{0}, 1, std::string(40, 'x'));
    // For 91.5 seconds the last position is 2017575, which divided by the rate of 22050 gives the
    // length back.
    page(4, static_cast<std::uint64_t>(seconds * 22050), 2, std::string(40, 'y'));
}

// Real time passes on the device's own clock.
template <class Condition>
bool within(std::chrono::milliseconds limit, Condition condition) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(10ms);
    }
    // One more look after the deadline, so a condition that came true during the last sleep still
    // counts.
    return condition();
}

class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(assets / "Sound.android");
        writeTone(assets / "Sound.android/short.wav", 0.1);
        writeTone(assets / "Sound.android/long.wav", 5);
        writeTone(assets / "Sound.android/tune.wav", 0.3);
        Files::getInstance()->setAssetRoot(assets.path());
        // The sounds lie beside the hd folder and not in it, so they are found through the asset
        // root, which is searched after the listed paths.
        Files::getInstance()->setSearchPaths({"hd"});
    }
    // Runs after a failed or skipped test too, and before the temporary folder member is
    // destroyed.
    void TearDown() override { audio.closeDevice(); }

    // SDL reads the driver name when its audio starts, so the variable must be set before the
    // device is opened. It stays set for later tests in the same process.
    void openDummyDevice() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(audio.openDevice());
    }

    TemporaryFolder assets;
    Audio& audio = *Audio::getInstance();
};

TEST_F(AudioTest, WithoutADeviceEverythingIsSilentButKeepsItsState) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(audio.openDevice());
    EXPECT_FALSE(audio.hasDevice());

    audio.setMusicVolume(0.5f);
    audio.playMusic("Sound.android/tune.wav", true);
    // The name is kept although nothing sounds, so what was asked for and what is heard are
    // separate answers.
    EXPECT_EQ(audio.getMusicName(), "Sound.android/tune.wav");
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.pauseMusic();
    audio.resumeMusic();
    EXPECT_FLOAT_EQ(audio.getMusicVolume(), 0.5f);

    // Effects get distinct, valid handles even in silence, so callers need no special path for a
    // machine without sound.
    const Audio::Handle first = audio.playEffect("Sound.android/short.wav");
    const Audio::Handle second = audio.playEffect("Sound.android/short.wav", true);
    EXPECT_NE(first, Audio::kNoHandle);
    EXPECT_NE(second, Audio::kNoHandle);
    EXPECT_NE(first, second);
    audio.stopEffect(first);
    audio.stopAllEffects();
    audio.unloadEffect("Sound.android/short.wav");
    audio.stopMusic(true);
    EXPECT_EQ(audio.getMusicName(), "");
    EXPECT_TRUE(missingAssets().empty());
}

// Nothing consumes samples here, so the end of a track must come from the length in its file and
// the simulated clock. For 91.5 seconds the clock goes to 91.4, where the track still plays, and
// then to 91.6, where it has ended.
TEST_F(AudioTest, WithoutADeviceATrackPlayedOnceEndsAfterItsLengthOnTheGamesClock) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(audio.openDevice());
    clock::simulate(1000);
    writeOggHeaders(assets / "Sound.android/roll.ogg", 91.5);
    for (const char* track : {"Sound.android/roll.ogg", "Sound.android/tune.wav"}) {
        SCOPED_TRACE(track);
        // One side is a std::string so that the text is compared and not the two pointers.
        const double length = track == std::string("Sound.android/tune.wav") ? 0.3 : 91.5;
        audio.playMusic(track, false);
        EXPECT_EQ(audio.getPlayingMusic(), track);
        clock::advance(length - 0.1);
        EXPECT_EQ(audio.getPlayingMusic(), track);
        clock::advance(0.2);
        EXPECT_EQ(audio.getPlayingMusic(), "");
        // The track that was started is still the one named, and looped it plays on.
        EXPECT_EQ(audio.getMusicName(), track);
        audio.playMusic(track, true);
        // Ten lengths on, a track played once would be long over.
        clock::advance(10 * length);
        EXPECT_EQ(audio.getPlayingMusic(), track);
        audio.stopMusic();
        EXPECT_EQ(audio.getPlayingMusic(), "");
    }
    audio.playMusic("Sound.android/none.ogg", true);
    EXPECT_EQ(audio.getPlayingMusic(), "") << "a missing track is not heard";
}

TEST_F(AudioTest, WithoutASoundCardTheTerminalGetsOneLineOfOurOwn) {
    // The sound library of Linux, asked for a card that is not there, has much to say of it by itself.
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);
    // The capture redirects the error stream of the whole process, so what the system library
    // prints is caught as well.
    testing::internal::CaptureStderr();
    const bool opened = audio.openDevice();
    // Ends the capture before the skip below can leave the test, or the redirection would stay on.
    const std::string said = testing::internal::GetCapturedStderr();
    if (opened) GTEST_SKIP() << "this machine has a sound card";
    EXPECT_TRUE(said.starts_with("mirufo: no sound device")) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(AudioTest, MissingSoundsAreReportedWithOrWithoutADevice) {
    audio.playMusic("Sound.android/none.ogg", true);
    EXPECT_EQ(audio.playEffect("Sound.android/none.wav"), Audio::kNoHandle);
    // Compares the whole set, so any other reported name fails too. The later checks only ask
    // whether a name is in it.
    EXPECT_EQ(missingAssets(), (std::set<std::string>{"Sound.android/none.ogg", "Sound.android/none.wav"}));

    openDummyDevice();
    audio.preloadEffect("Sound.android/gone.wav");
    audio.preloadMusic("Sound.android/gone.ogg");
    EXPECT_TRUE(missingAssets().contains("Sound.android/gone.wav"));
    EXPECT_TRUE(missingAssets().contains("Sound.android/gone.ogg"));

    // A file that is there but holds no sound counts as missing too.
    std::ofstream(assets / "Sound.android/broken.wav") << "not a sound";
    EXPECT_EQ(audio.playEffect("Sound.android/broken.wav"), Audio::kNoHandle);
    EXPECT_TRUE(missingAssets().contains("Sound.android/broken.wav"));
    std::ofstream(assets / "Sound.android/broken.ogg") << "not a tune";
    audio.playMusic("Sound.android/broken.ogg", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_TRUE(missingAssets().contains("Sound.android/broken.ogg"));
}

TEST_F(AudioTest, MusicPlaysOnceOrLoopsAndPauses) {
    openDummyDevice();
    audio.playMusic("Sound.android/tune.wav", false);
    EXPECT_TRUE(audio.isMusicPlaying());
    // The tune lasts 0.3 seconds, so the limit of 3 leaves ample room for a slow machine.
    EXPECT_TRUE(within(3s, [&] { return !audio.isMusicPlaying(); })) << "a track played once ends by itself";

    audio.playMusic("Sound.android/tune.wav", true);
    // More than two lengths of the tune, so it must have started over to be playing still.
    std::this_thread::sleep_for(700ms);
    EXPECT_TRUE(audio.isMusicPlaying());

    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());

    // Starting again while paused plays.
    audio.pauseMusic();
    audio.playMusic("Sound.android/long.wav", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.getMusicName(), "Sound.android/long.wav");

    audio.setMusicVolume(0.25f);
    // Passing -1 asks for the volume without changing it. A quarter of the full 128 is 32.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    // A factor above 1 ends at full volume.
    audio.setMusicVolume(2);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_TRUE(missingAssets().empty());
}

// Handles outlive the effects they were given for, while mixer channels are used again. Stopping
// by a handle must therefore check that its channel still plays that same effect.
TEST_F(AudioTest, AnEffectIsStoppedByItsOwnHandleOnly) {
    openDummyDevice();
    const Audio::Handle done = audio.playEffect("Sound.android/short.wav");
    ASSERT_NE(done, Audio::kNoHandle);
    // With -1 the mixer returns how many channels are playing.
    EXPECT_TRUE(within(3s, [] { return Mix_Playing(-1) == 0; }));

    // The channel that the ended effect had now plays another one.
    const Audio::Handle looping = audio.playEffect("Sound.android/short.wav", true);
    ASSERT_NE(looping, Audio::kNoHandle);
    EXPECT_NE(looping, done);
    audio.stopEffect(done);
    // Three lengths of the 0.1 second effect, so only the loop can keep it playing.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(Mix_Playing(-1), 1) << "an old handle stopped a newer effect";

    // This one lasts 5 seconds, long enough not to end by itself during the next checks and upset
    // the counts.
    const Audio::Handle other = audio.playEffect("Sound.android/long.wav");
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio.stopEffect(looping);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.stopEffect(Audio::kNoHandle);
    EXPECT_EQ(Mix_Playing(-1), 1);

    audio.setEffectsVolume(0.5f);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);

    audio.unloadEffect("Sound.android/long.wav");
    // Unloading also silences the effect where it is still playing, so no channel is left using
    // its samples.
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_NE(audio.playEffect("Sound.android/long.wav"), Audio::kNoHandle) << "an unloaded effect loads again";
    audio.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    static_cast<void>(other);
}

}  // namespace
}  // namespace engine
