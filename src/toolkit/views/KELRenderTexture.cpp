/*
 * Passes the toolkit's factories and begin calls on to the engine's render texture; the pixel
 * format has no effect on the result.
 */
#include "toolkit/views/KELRenderTexture.h"

#include <algorithm>
#include <cmath>

namespace KelKit {
namespace {

std::uint8_t byteOf(float part) {
    // The clamp comes first so that the result fits a byte: 1.2 gives 255, -0.3 gives 0, and 0.5
    // gives 128, as 127.5 rounds away from zero.
    return static_cast<std::uint8_t>(std::lround(std::clamp(part, 0.f, 1.f) * 255));
}

}  // namespace

KELRenderTexture* KELRenderTexture::renderTextureWithWidthAndHeight(int width, int height, KELPixelFormat) {
    return engine::create<KELRenderTexture>(width, height);
}

KELRenderTexture* KELRenderTexture::renderTextureWithWidthAndHeight(int width, int height) {
    return renderTextureWithWidthAndHeight(width, height, KELPixelFormatRGBA8888);
}

void KELRenderTexture::begin(engine::Renderer& renderer) {
    beginWithBackColor(renderer, 0, 0, 0, 0);
}

void KELRenderTexture::beginWithBackColor(engine::Renderer& renderer, float red, float green, float blue, float alpha) {
    beginWithClear(renderer, {byteOf(red), byteOf(green), byteOf(blue)}, byteOf(alpha));
}

}  // namespace KelKit
