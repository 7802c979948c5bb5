#pragma once

#include <cstdint>

#include "engine/render/RenderTexture.h"

namespace KelKit {

/// How a render texture keeps its pixels. The engine keeps every picture as 32-bit RGBA, so the others only
/// say what the caller would settle for.
enum KELPixelFormat : std::int32_t {
    KELPixelFormatRGBA8888 = 0,
    KELPixelFormatRGB565 = 1,
    KELPixelFormatRGBA4444 = 2,
};

/// The engine's render texture with the toolkit's factories and a begin that clears to a colour.
class KELRenderTexture : public engine::RenderTexture {
public:
    /// Null when the size is not positive.
    static KELRenderTexture* renderTextureWithWidthAndHeight(int width, int height, KELPixelFormat format);
    static KELRenderTexture* renderTextureWithWidthAndHeight(int width, int height);

    /// Clears to transparent.
    void begin(engine::Renderer& renderer);
    /// Clears to the colour, each part from 0 to 1, then draws into the picture until `end`.
    void beginWithBackColor(engine::Renderer& renderer, float red, float green, float blue, float alpha);
};

}  // namespace KelKit
