#pragma once

#include <string>

namespace engine {

/// Seconds of sound in an Ogg Vorbis or a PCM WAV file, read from its headers alone; 0 when it cannot tell.
/// So a track played once can end on the game's clock when there is no device to play it.
double trackSeconds(const std::string& path);

}  // namespace engine
