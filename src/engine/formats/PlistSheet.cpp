/*
 * Builds a sprite sheet's frame table from a property list. readPlistSheet takes the texture name
 * and size from the metadata first, because readFrame checks each picture against that size. A bad
 * frame is dropped by itself and the rest are kept; only a list without a frames dictionary gives
 * a sheet that is not ok.
 */
#include "engine/formats/PlistSheet.h"

#include <cmath>

#include "engine/formats/Plist.h"
#include "engine/formats/Reading.h"

namespace engine {

namespace {

// Texture sizes beyond this are not a picture a phone can load.
constexpr double kLargest = 16384;

bool inRange(double value) {
    return std::isfinite(value) && value >= -kLargest && value <= kLargest;
}

// "{{x,y},{w,h}}" with four numbers in range, or nothing.
bool readNumbers(const PlistValue& value, std::size_t count, double* out) {
    const auto numbers = numbersIn(value.text());
    // A missing entry has empty text and so no numbers, which fails here for any count above zero.
    if (numbers.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!inRange(numbers[i])) return false;
        out[i] = numbers[i];
    }
    return true;
}

bool readFrame(const PlistValue& entry, const PlistSheet& sheet, SheetFrame& frame) {
    double rect[4];
    if (!readNumbers(entry["frame"], 4, rect)) return false;
    // The range check in readNumbers keeps these casts, and the sums below, inside int.
    frame.x = int(rect[0]);
    frame.y = int(rect[1]);
    frame.width = int(rect[2]);
    frame.height = int(rect[3]);
    frame.rotated = entry["rotated"].boolean();
    double offset[2] = {0, 0};
    if (!entry["offset"].isNone() && !readNumbers(entry["offset"], 2, offset)) return false;
    frame.offsetX = float(offset[0]);
    frame.offsetY = float(offset[1]);
    // Without a source size the picture counts as untrimmed.
    double source[2] = {rect[2], rect[3]};
    if (!entry["sourceSize"].isNone() && !readNumbers(entry["sourceSize"], 2, source)) return false;
    frame.sourceWidth = int(source[0]);
    frame.sourceHeight = int(source[1]);
    if (frame.x < 0 || frame.y < 0 || frame.width <= 0 || frame.height <= 0) return false;
    if (frame.sourceWidth < frame.width || frame.sourceHeight < frame.height) return false;
    // A turned picture swaps its sides in the texture: 64 × 32 upright takes 32 across and 64
    // down. At x 100 it needs a texture at least 132 wide.
    const int across = frame.rotated ? frame.height : frame.width;
    const int down = frame.rotated ? frame.width : frame.height;
    if (sheet.textureWidth > 0 && frame.x + across > sheet.textureWidth) return false;
    if (sheet.textureHeight > 0 && frame.y + down > sheet.textureHeight) return false;
    return true;
}

}  // namespace

const SheetFrame* PlistSheet::frame(std::string_view name) const {
    const auto found = frames.find(name);
    return found == frames.end() ? nullptr : &found->second;
}

PlistSheet readPlistSheet(std::string_view xml) {
    const PlistValue root = readPlist(xml);
    const PlistValue& frames = root["frames"];
    if (frames.type() != PlistValue::Type::Dictionary) return {};
    PlistSheet sheet;
    const PlistValue& metadata = root["metadata"];
    sheet.texture = plainFileName(metadata["textureFileName"].text());
    if (sheet.texture.empty()) sheet.texture = plainFileName(metadata["realTextureFileName"].text());
    // Zero stands for an unknown size, and readFrame then skips the bounds check.
    double size[2] = {0, 0};
    if (readNumbers(metadata["size"], 2, size) && size[0] > 0 && size[1] > 0) {
        sheet.textureWidth = int(size[0]);
        sheet.textureHeight = int(size[1]);
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SheetFrame frame;
        // emplace keeps the first frame when a name comes twice.
        if (readFrame(frames.at(i), sheet, frame)) sheet.frames.emplace(frames.keys()[i], frame);
    }
    sheet.ok = true;
    return sheet;
}

}  // namespace engine
