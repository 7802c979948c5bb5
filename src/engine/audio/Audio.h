#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The game's sound: one music track at a time, and short effects that play over it, each start known by a handle.
///
/// Names are looked up through `Files`; a name that finds no file is reported as a missing asset and plays nothing.
/// Until `openDevice` succeeds, and on a machine with no sound at all, every call is a silent no-op that still keeps
/// the music's state, so the game runs the same without a device; a track played once still ends after its length
/// on the game's clock. Game thread only.
class Audio {
public:
    using Handle = std::uint32_t;
    /// Never the handle of a started effect.
    static constexpr Handle kNoHandle = 0;

    static Audio* getInstance();
    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Opens the sound device. False, and silence from then on, when there is none; that is said in one line on
    /// standard error, and the sound libraries' own diagnostics never reach the terminal.
    bool openDevice();
    /// Stops all sound and lets go of the device and of every loaded sound.
    void closeDevice();
    bool hasDevice() const { return m_open; }

    // Music.
    /// Loads a track ahead, so that playing it starts at once.
    void preloadMusic(const std::string& name);
    /// Starts the track from its beginning, in place of any other; once or again and again.
    void playMusic(const std::string& name, bool loop);
    /// With `release`, the track's data goes too.
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    /// Playing and not paused. Always false without a device, since nothing plays then.
    bool isMusicPlaying() const;
    /// The track last started and not stopped since, or "".
    const std::string& getMusicName() const { return m_musicName; }
    /// The track that is heard now, or would be with a device: started and not stopped, found, and when started to
    /// play once, not yet at its end; "" in silence.
    std::string getPlayingMusic() const;
    /// From 0 to 1.
    void setMusicVolume(float volume);
    float getMusicVolume() const { return m_musicVolume; }

    // Effects.
    void preloadEffect(const std::string& name);
    void unloadEffect(const std::string& name);
    /// kNoHandle when the effect is missing or no channel is free.
    Handle playEffect(const std::string& name, bool loop = false);
    /// Stops that start of an effect; does nothing once it has ended, also when its channel plays another by now.
    void stopEffect(Handle handle);
    void stopAllEffects();
    /// From 0 to 1, for every effect.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }

private:
    struct Sample;
    struct Track;

    Sample* loadEffect(const std::string& name);
    Track* loadMusic(const std::string& name);

    bool m_open = false;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    std::string m_musicName;
    /// When the track started to play once ends, on the game's clock; 0 while it plays on.
    double m_musicEnds = 0;
    bool m_musicFound = false;
    std::unique_ptr<Track> m_track;
    std::map<std::string, std::unique_ptr<Sample>> m_samples;
    // The handle each channel plays, kNoHandle when idle; without a device, handles are counted and nothing more.
    std::vector<Handle> m_channels;
    Handle m_lastHandle = kNoHandle;
};

}  // namespace engine
