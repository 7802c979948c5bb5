#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// Decodes the kind of PNG that the game's art is made of, 8 bits a channel of RGB or RGBA, not interlaced,
/// straight into pixels, several times faster than the general decoder. It checks every chunk's checksum and
/// the image data's length; a file of any other kind, or one that fails a check, gives nothing, so that the
/// general decoder can decide what it is. The pixels go into `room` when it has space for them and a row more.
std::optional<Pixels> readPlainPng(std::span<const std::uint8_t> file, std::vector<std::uint8_t> room = {});

}  // namespace engine
