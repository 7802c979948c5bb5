/*
 * Keeps one program-wide scale, 1 until set.
 */
#include "engine/render/ContentScale.h"

namespace engine {
namespace {

float scaleFactor = 1;

}  // namespace

float contentScaleFactor() {
    return scaleFactor;
}

void setContentScaleFactor(float scale) {
    // Zero, negatives and NaN leave the old scale, since callers divide by it.
    if (scale > 0) scaleFactor = scale;
}

}  // namespace engine
