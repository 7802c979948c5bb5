/*
 * Plays music and effects through SDL_mixer, and keeps enough state to answer for the music when
 * no device is open. Names go through Files to a path and then to loaded data: one music track at
 * a time, and a map of effect samples. playEffect writes its handle into the slot of the mixer
 * channel it was given, and stopEffect searches those slots. openDevice discards what was looked
 * up before it and applies the stored volumes; closeDevice frees the sounds while the mixer is
 * still open.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/TrackLength.h"
#include "engine/core/Clock.h"
#include "engine/core/MissingAssets.h"
#include "engine/core/Object.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
// At 44100 frames a second, 1024 frames are about 23 ms of sound per buffer.
constexpr int kBufferFrames = 1024;
// The game never plays more than a handful of effects at once.
constexpr int kEffectChannels = 16;

/// The sound library of Linux writes its own complaints to the terminal, eight lines of them on a machine without a
/// sound card; the game says what matters in one line of its own.
void ignoreAlsa(const char*, int, const char*, int, const char*, ...) {}

void quietSoundLibrary() {
    // The static initialiser makes this run once, however often the device is opened.
    static const bool quiet = [] {
        // The audio layer opens the same library by the same name, later, and finds it loaded with this handler.
        // It stays loaded for the process's life.
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!alsa) return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
        return setHandler && setHandler(ignoreAlsa) == 0;
    }();
    static_cast<void>(quiet);
}

void playInSilence(const char* reason) {
    std::fprintf(stderr, "mirufo: no sound device (%s); the game plays on in silence\n", reason);
}

// Maps 0 to 1 onto the mixer's whole steps, where MIX_MAX_VOLUME is 128: 0.5 gives 64, and
// anything above 1 gives 128.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// Owns one decoded effect. The chunk is null when the name was looked up without a device; such an
// entry only records that the file exists.
struct Audio::Sample {
    Mix_Chunk* chunk = nullptr;
    ~Sample() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

struct Audio::Track {
    std::string name;
    Mix_Music* music = nullptr;
    ~Track() {
        if (music) Mix_FreeMusic(music);
    }
};

Audio* Audio::getInstance() {
    return immortal<Audio>();
}

Audio::Audio() = default;

Audio::~Audio() {
    closeDevice();
}

bool Audio::openDevice() {
    if (m_open) return true;
    quietSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        playInSilence(SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
        playInSilence(Mix_GetError());
        // Undoes the steps taken so far, so a later call can start afresh.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_open = true;
    // What was looked up in silence holds no sound data yet.
    m_samples.clear();
    m_track.reset();
    Mix_AllocateChannels(kEffectChannels);
    // One slot for each mixer channel, so a channel number from the mixer is also an index here.
    m_channels.assign(kEffectChannels, kNoHandle);
    Mix_Volume(-1, mixerVolume(m_effectsVolume));
    Mix_VolumeMusic(mixerVolume(m_musicVolume));
    return true;
}

void Audio::closeDevice() {
    if (!m_open) return;
    // Playback stops first, then the sounds are freed, and only then does the mixer close, since
    // chunks and music must not be freed after Mix_CloseAudio.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    m_samples.clear();
    m_track.reset();
    m_channels.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_open = false;
}

// Returns a borrowed pointer, valid until another track is loaded, the track is released or the
// device closes. The path is checked before the device, so a missing file is reported in silence
// too.
Audio::Track* Audio::loadMusic(const std::string& name) {
    if (m_track && m_track->name == name) return m_track.get();
    const std::string path = Files::getInstance()->fullPath(name);
    if (path.empty()) {
        reportMissingAsset(name);
        return nullptr;
    }
    if (!m_open) return nullptr;
    // Only one track is held, so loading another name, also by preloadMusic, stops the music that
    // plays and frees it before the new file is opened.
    Mix_HaltMusic();
    m_track.reset();
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        reportMissingAsset(name);
        return nullptr;
    }
    m_track = std::make_unique<Track>();
    m_track->name = name;
    m_track->music = music;
    return m_track.get();
}

void Audio::preloadMusic(const std::string& name) {
    loadMusic(name);
}

void Audio::playMusic(const std::string& name, bool loop) {
    m_musicName = name;
    const std::string path = Files::getInstance()->fullPath(name);
    m_musicFound = !path.empty();
    const double seconds = loop || path.empty() ? 0 : trackSeconds(path);
    // A track of 90 s started at 1000 ends at 1090. Zero stands for no known end: the track loops,
    // was not found, or its length could not be read.
    m_musicEnds = seconds > 0 ? clock::preciseNow() + seconds : 0;
    Track* track = loadMusic(name);
    if (!track) return;
    if (Mix_PlayMusic(track->music, loop ? -1 : 1) != 0) return;
    // Some decoders reset the volume when they start.
    Mix_VolumeMusic(mixerVolume(m_musicVolume));
}

void Audio::stopMusic(bool release) {
    // The state is cleared before the device check, so that getPlayingMusic also falls silent
    // without a device.
    m_musicName.clear();
    m_musicFound = false;
    if (!m_open) return;
    Mix_HaltMusic();
    if (release) m_track.reset();
}

void Audio::pauseMusic() {
    if (m_open) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (m_open) Mix_ResumeMusic();
}

bool Audio::isMusicPlaying() const {
    return m_open && Mix_PlayingMusic() && !Mix_PausedMusic();
}

std::string Audio::getPlayingMusic() const {
    // The mixer counts paused music as playing, so a paused track is still named here, while
    // isMusicPlaying returns false for it.
    if (m_open) return Mix_PlayingMusic() ? m_musicName : std::string();
    const bool ended = m_musicEnds > 0 && clock::preciseNow() >= m_musicEnds;
    return m_musicFound && !ended ? m_musicName : std::string();
}

void Audio::setMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_open) Mix_VolumeMusic(mixerVolume(m_musicVolume));
}

// Finds the sample in the map or loads it. Failures are not stored, so a missing or undecodable
// effect is tried and reported again at the next call.
Audio::Sample* Audio::loadEffect(const std::string& name) {
    if (auto found = m_samples.find(name); found != m_samples.end()) return found->second.get();
    const std::string path = Files::getInstance()->fullPath(name);
    if (path.empty()) {
        reportMissingAsset(name);
        return nullptr;
    }
    auto sample = std::make_unique<Sample>();
    if (m_open) {
        // The mixer forgets to close a file it cannot decode, so the file is closed here.
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        sample->chunk = file ? Mix_LoadWAV_RW(file, 0) : nullptr;
        if (file) SDL_RWclose(file);
        if (!sample->chunk) {
            reportMissingAsset(name);
            return nullptr;
        }
    }
    return m_samples.emplace(name, std::move(sample)).first->second.get();
}

void Audio::preloadEffect(const std::string& name) {
    loadEffect(name);
}

void Audio::unloadEffect(const std::string& name) {
    // Freeing a chunk stops the channels that play it.
    m_samples.erase(name);
}

Audio::Handle Audio::playEffect(const std::string& name, bool loop) {
    Sample* sample = loadEffect(name);
    if (!sample) return kNoHandle;
    Handle handle = ++m_lastHandle;
    // The counter is unsigned and wraps from 4294967295 to 0, which is kNoHandle, so that value is
    // skipped and the next handle is 1.
    if (handle == kNoHandle) handle = ++m_lastHandle;
    if (!m_open) return handle;
    // Channel -1 asks for the first free one. The last argument counts repeats: -1 loops without
    // end and 0 plays once.
    const int channel = Mix_PlayChannel(-1, sample->chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(m_channels.size())) return kNoHandle;
    // Replaces the handle of whatever played here before. If effect 7 ended and effect 9 took its
    // channel, stopEffect(7) finds no match and leaves 9 alone.
    m_channels[static_cast<std::size_t>(channel)] = handle;
    return handle;
}

void Audio::stopEffect(Handle handle) {
    if (handle == kNoHandle) return;
    for (std::size_t channel = 0; channel < m_channels.size(); ++channel) {
        if (m_channels[channel] != handle) continue;
        m_channels[channel] = kNoHandle;
        // A slot keeps its handle after the effect ends by itself, so the mixer is asked whether
        // the channel still plays.
        if (Mix_Playing(static_cast<int>(channel))) Mix_HaltChannel(static_cast<int>(channel));
    }
}

void Audio::stopAllEffects() {
    if (!m_open) return;
    Mix_HaltChannel(-1);
    std::fill(m_channels.begin(), m_channels.end(), kNoHandle);
}

void Audio::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_open) Mix_Volume(-1, mixerVolume(m_effectsVolume));
}

}  // namespace engine
