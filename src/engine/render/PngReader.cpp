#include "engine/render/PngReader.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
/// The same limit as the size read from a header before decoding.
constexpr std::uint32_t kLargestSide = 1 << 15;
/// Chunks that say nothing about the pixels. Any other, a palette or transparency say, goes to the general
/// decoder, which knows what to make of it.
constexpr std::array<std::string_view, 6> kHarmless{"bKGD", "pHYs", "tEXt", "zTXt", "iTXt", "tIME"};

/// Deflate makes at most 1032 bytes of one.
constexpr std::size_t kMostInflation = 1032;

enum ColourType : std::uint8_t { kRgb = 2, kRgba = 6 };
enum Filter : std::uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

std::uint32_t word(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) << 24 | static_cast<std::uint32_t>(at[1]) << 16 |
           static_cast<std::uint32_t>(at[2]) << 8 | at[3];
}

struct Chunk {
    std::string_view type;
    std::span<const std::uint8_t> data;
};

/// The chunks of the file up to its end, each checked against its checksum; nothing when one is cut short or
/// spoiled.
std::optional<std::vector<Chunk>> chunksOf(std::span<const std::uint8_t> file) {
    if (file.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), file.begin())) {
        return std::nullopt;
    }
    std::vector<Chunk> chunks;
    std::size_t at = kSignature.size();
    while (true) {
        if (file.size() - at < 12) return std::nullopt;
        const std::uint32_t length = word(&file[at]);
        if (length > file.size() - at - 12) return std::nullopt;
        const std::uint8_t* type = &file[at + 4];
        const std::uint32_t sum = word(&file[at + 8 + length]);
        if (libdeflate_crc32(0, type, 4 + std::size_t{length}) != sum) return std::nullopt;
        chunks.push_back({{reinterpret_cast<const char*>(type), 4}, file.subspan(at + 8, length)});
        at += 12 + std::size_t{length};
        if (chunks.back().type == "IEND") {
            if (length != 0) return std::nullopt;
            return chunks;
        }
    }
}

/// A pixel's channels side by side, wide enough for the filters' sums: the filters that chain each pixel to the
/// one on its left undo all channels of a pixel at once, one vector instruction for each step, where each channel
/// alone would wait on the one before. The vectors are of the width that every processor with vectors has.
/// Filters choose without branches, which the pictures' noise would make a coin toss.
using Channels = std::int16_t __attribute__((vector_size(16)));
using PixelBytes = std::uint8_t __attribute__((vector_size(8)));

Channels loadPixel(const std::uint8_t* bytes) {
    PixelBytes pixel{};
    std::memcpy(&pixel, bytes, 4);
    return __builtin_convertvector(pixel, Channels);
}

void storePixel(Channels channels, std::uint8_t* bytes) {
    const PixelBytes pixel = __builtin_convertvector(channels, PixelBytes);
    std::memcpy(bytes, &pixel, 4);
}

Channels absolute(Channels value) {
    const Channels sign = value >> 15;
    return (value ^ sign) - sign;
}

/// `a` where the mask is set, `b` elsewhere.
Channels pick(Channels mask, Channels a, Channels b) {
    return (mask & a) | (~mask & b);
}

/// The neighbour nearest to left + up - upLeft, ties going to left, then up.
int paeth(int left, int up, int upLeft) {
    const int toLeft = std::abs(up - upLeft), toUp = std::abs(left - upLeft),
              toUpLeft = std::abs(left + up - 2 * upLeft);
    const int notLeft = toUp <= toUpLeft ? up : upLeft;
    return toLeft <= toUp && toLeft <= toUpLeft ? left : notLeft;
}

/// The same for each channel of a pixel at once.
Channels paeth(Channels left, Channels up, Channels upLeft) {
    const Channels toLeft = absolute(up - upLeft), toUp = absolute(left - upLeft),
                   toUpLeft = absolute(left + up - 2 * upLeft);
    const Channels notLeft = pick(toUp <= toUpLeft, up, upLeft);
    return pick((toLeft <= toUp) & (toLeft <= toUpLeft), left, notLeft);
}

/// Adds four bytes to four bytes, each on its own, without carries between them.
std::uint32_t addBytes(std::uint32_t a, std::uint32_t b) {
    return ((a & 0x7f7f7f7f) + (b & 0x7f7f7f7f)) ^ ((a ^ b) & 0x80808080);
}

/// Sixteen bytes at once, for the filter that adds the row above byte by byte: the compiler makes one vector
/// instruction of each addition, on any processor that has vectors.
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));

/// Undoes one row's filter. `prior` is the row above, already undone, or zeros for the first. The rows lie
/// apart, and the pixel to the left is kept at hand rather than read back from the row just written.
template <int kBytes>
bool unfilter(std::uint8_t filter, const std::uint8_t* __restrict in, std::uint8_t* __restrict out,
              const std::uint8_t* __restrict prior, std::size_t count) {
    switch (filter) {
        case kNone: std::memcpy(out, in, count); return true;
        case kSub:
            if constexpr (kBytes == 4) {
                // A whole pixel at a time: the row is a chain from its left edge, byte by byte four times longer.
                std::uint32_t pixel = 0;
                for (std::size_t i = 0; i < count; i += 4) {
                    std::uint32_t value;
                    std::memcpy(&value, in + i, 4);
                    pixel = addBytes(value, pixel);
                    std::memcpy(out + i, &pixel, 4);
                }
            } else {
                std::array<int, kBytes> left{};
                for (std::size_t i = 0; i < count; i += kBytes) {
#pragma GCC unroll 4
                    for (int c = 0; c < kBytes; ++c) {
                        out[i + c] = static_cast<std::uint8_t>(left[c] = (in[i + c] + left[c]) & 0xff);
                    }
                }
            }
            return true;
        case kUp: {
            std::size_t i = 0;
            for (; i + sizeof(Bytes16) <= count; i += sizeof(Bytes16)) {
                Bytes16 value, above;
                std::memcpy(&value, in + i, sizeof value);
                std::memcpy(&above, prior + i, sizeof above);
                value += above;
                std::memcpy(out + i, &value, sizeof value);
            }
            for (; i < count; ++i) out[i] = static_cast<std::uint8_t>(in[i] + prior[i]);
            return true;
        }
        case kAverage: {
            // Four bytes are read and written for each pixel: a pixel of three bytes writes the first byte of the
            // next, which that pixel then writes again. The last pixel takes only its own.
            Channels left{};
            std::size_t i = 0;
            for (; i + 4 <= count; i += kBytes) {
                left = (loadPixel(in + i) + ((left + loadPixel(prior + i)) >> 1)) & 0xff;
                storePixel(left, out + i);
            }
            for (; i < count; i += kBytes) {
                for (int c = 0; c < kBytes; ++c) {
                    left[c] = static_cast<std::int16_t>((in[i + c] + ((left[c] + prior[i + c]) >> 1)) & 0xff);
                    out[i + c] = static_cast<std::uint8_t>(left[c]);
                }
            }
            return true;
        }
        case kPaeth: {
            Channels left{}, upLeft{};
            std::size_t i = 0;
            for (; i + 4 <= count; i += kBytes) {
                const Channels up = loadPixel(prior + i);
                left = (loadPixel(in + i) + paeth(left, up, upLeft)) & 0xff;
                storePixel(left, out + i);
                upLeft = up;
            }
            for (; i < count; i += kBytes) {
                for (int c = 0; c < kBytes; ++c) {
                    const int up = prior[i + c];
                    left[c] = static_cast<std::int16_t>((in[i + c] + paeth(left[c], up, upLeft[c])) & 0xff);
                    out[i + c] = static_cast<std::uint8_t>(left[c]);
                    upLeft[c] = static_cast<std::int16_t>(up);
                }
            }
            return true;
        }
        default: return false;
    }
}

/// Spreads a row of three bytes a pixel to four, with an opaque alpha.
void spreadToFour(const std::uint8_t* __restrict row, std::uint8_t* __restrict out, std::size_t width) {
    for (std::size_t x = 0; x < width; ++x) {
        const std::uint8_t pixel[4] = {row[x * 3], row[x * 3 + 1], row[x * 3 + 2], 255};
        std::memcpy(out + x * 4, pixel, 4);
    }
}

struct FreeDecompressor {
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

}  // namespace

std::optional<Pixels> readPlainPng(std::span<const std::uint8_t> file, std::vector<std::uint8_t> room) {
    const auto chunks = chunksOf(file);
    if (!chunks || chunks->front().type != "IHDR" || chunks->front().data.size() != 13) return std::nullopt;
    const std::uint8_t* header = chunks->front().data.data();
    const std::uint32_t width = word(header), height = word(header + 4);
    const std::uint8_t depth = header[8], colour = header[9];
    const bool known =
        depth == 8 && (colour == kRgb || colour == kRgba) && header[10] == 0 && header[11] == 0 && header[12] == 0;
    if (!known || width == 0 || height == 0 || width >= kLargestSide || height >= kLargestSide) return std::nullopt;

    // The image data may come in several chunks, one after another.
    std::vector<std::uint8_t> joined;
    std::span<const std::uint8_t> compressed;
    std::size_t parts = 0;
    bool ended = false;
    for (std::size_t i = 1; i < chunks->size(); ++i) {
        const Chunk& chunk = (*chunks)[i];
        if (chunk.type == "IDAT") {
            if (ended) return std::nullopt;
            if (++parts == 2) joined.assign(compressed.begin(), compressed.end());
            if (parts >= 2) joined.insert(joined.end(), chunk.data.begin(), chunk.data.end());
            compressed = chunk.data;
            continue;
        }
        ended = parts > 0;
        const bool harmless = std::find(kHarmless.begin(), kHarmless.end(), chunk.type) != kHarmless.end();
        if (chunk.type != "IEND" && !harmless) return std::nullopt;
    }
    if (parts == 0) return std::nullopt;
    if (parts >= 2) compressed = joined;

    const int bytesPerPixel = colour == kRgba ? 4 : 3;
    const std::size_t rowBytes = std::size_t{width} * static_cast<std::size_t>(bytesPerPixel);
    const std::size_t rawBytes = (rowBytes + 1) * height;
    // A header may claim far more pixels than its data could hold: no buffer is made for them.
    if (rawBytes / kMostInflation > compressed.size()) return std::nullopt;
    Pixels pixels{static_cast<int>(width), static_cast<int>(height), std::move(room)};
    // The filtered rows are inflated into the end of the picture's own buffer and undone towards its start:
    // no row is overwritten before it is read, and no second buffer is needed.
    pixels.rgba.resize(pixels.byteCount() + height);
    std::uint8_t* const buffer = pixels.rgba.data();
    std::uint8_t* const raw = buffer + pixels.rgba.size() - rawBytes;
    const std::unique_ptr<libdeflate_decompressor, FreeDecompressor> decompressor{libdeflate_alloc_decompressor()};
    if (!decompressor || libdeflate_zlib_decompress(decompressor.get(), compressed.data(), compressed.size(), raw,
                                                    rawBytes, nullptr) != LIBDEFLATE_SUCCESS) {
        return std::nullopt;
    }

    const std::vector<std::uint8_t> zeros(rowBytes);
    const std::size_t outRow = std::size_t{width} * 4;
    if (colour == kRgba) {
        // Each filtered row is copied aside before its pixels are written over it.
        std::vector<std::uint8_t> filtered(rowBytes);
        for (std::size_t y = 0; y < height; ++y) {
            const std::uint8_t* in = raw + y * (rowBytes + 1);
            std::memcpy(filtered.data(), in + 1, rowBytes);
            std::uint8_t* out = buffer + y * outRow;
            if (!unfilter<4>(in[0], filtered.data(), out, y ? out - outRow : zeros.data(), rowBytes)) {
                return std::nullopt;
            }
        }
    } else {
        // Three bytes a pixel are undone beside the picture, then spread to four with an opaque alpha.
        std::vector<std::uint8_t> rows(2 * rowBytes);
        std::uint8_t* row = rows.data();
        std::uint8_t* prior = rows.data() + rowBytes;
        std::memcpy(prior, zeros.data(), rowBytes);
        for (std::size_t y = 0; y < height; ++y) {
            const std::uint8_t* in = raw + y * (rowBytes + 1);
            if (!unfilter<3>(in[0], in + 1, row, prior, rowBytes)) return std::nullopt;
            spreadToFour(row, buffer + y * outRow, width);
            std::swap(row, prior);
        }
    }
    pixels.rgba.resize(pixels.byteCount());
    return pixels;
}

}  // namespace engine
