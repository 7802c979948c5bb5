// Files cut short or with a byte spoiled anywhere must read as something or nothing, and never crash.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/formats/PlistSheet.h"
#include "engine/formats/SamFile.h"
#include "engine/formats/TmxMap.h"

namespace engine {
namespace {

// Both frames lie inside the 64 by 64 sheet: b.png is turned, so its 8 by 30 takes 30 across and 8
// down. One changed digit is enough to push a frame over an edge, as 16 turning into 96 does.
const std::string kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>a.png</key><dict><key>frame</key><string>{{2,2},{16,16}}</string><key>offset</key><string>{0,0}</string>
<key>rotated</key><false/><key>sourceSize</key><string>{16,16}</string></dict>
<key>b.png</key><dict><key>frame</key><string>{{20,2},{8,30}}</string><key>rotated</key><true/></dict>
</dict><key>metadata</key><dict><key>size</key><string>{64,64}</string>
<key>textureFileName</key><string>s.png</string><key>data</key><data>UE5HREFUQQ==</data></dict></dict></plist>)";

// One layer is packed and the other is plain CSV, so damage reaches the base64 and zlib steps as
// well as the number parsing.
const std::string kMap = R"(<map orientation="isometric" width="3" height="2" tilewidth="128" tileheight="64">
 <tileset firstgid="1" name="Masu" tilewidth="128" tileheight="64"><image source="m.png" width="512" height="64"/></tileset>
 <layer name="Masu" width="3" height="2"><data encoding="base64" compression="zlib">eJxjZGBgYGJAAGYgZgFiAACAAAs=</data></layer>
 <layer name="Buildings" width="3" height="2"><data encoding="csv">0,0,5,6,0,0</data></layer>
</map>)";

const std::string kAnimation =
    "mirufo-sam 1\nfps 24\nstage 960 640\nimage 0 a.png\nimage 1 b.png\nsection go 0 1\nsection go-loop 1 1\n"
    "frame 0\nsprite 0 -12.5 40 1 1 0 255\nframe 1\nsprite 1 0 0 0.5 2 -30 128\nsprite 0 1 1 1 1 0 0\n";

// Calls read about eight times for each byte of text, once for a cut and seven times for a
// replaced byte, so the samples have to stay small. Where a byte already equals its replacement,
// the reader gets the text undamaged.
void spoilEveryWay(const std::string& text, const std::function<void(const std::string&)>& read) {
    for (std::size_t length = 0; length < text.size(); ++length) read(text.substr(0, length));
    for (std::size_t at = 0; at < text.size(); ++at) {
        for (const char bad : {'\0', '<', '9', ',', '-', ' ', '\xff'}) {
            std::string spoiled = text;
            spoiled[at] = bad;
            read(spoiled);
        }
    }
}

TEST(DamagedFiles, NeverCrashAReader) {
    spoilEveryWay(kSheet, [](const std::string& text) {
        const PlistSheet sheet = readPlistSheet(text);
        for (const auto& [name, frame] : sheet.frames) EXPECT_GT(frame.width, 0) << name;
    });
    spoilEveryWay(kMap, [](const std::string& text) {
        const TmxMap map = readTmxMap(text);
        for (const auto& layer : map.layers) {
            // Widening each side before multiplying keeps a damaged, huge size from overflowing
            // int in the check itself.
            EXPECT_EQ(layer.gids.size(), std::size_t(layer.width) * std::size_t(layer.height));
            // The result is dropped on purpose: a damaged tile id may belong to no tileset, and
            // the lookup only has to survive it.
            map.tilesetOf(layer);
        }
    });
    spoilEveryWay(kAnimation, [](const std::string& text) {
        const SamFile file = readSamFile(text);
        // A negative lastFrame turns into a huge number in this cast, so the one comparison checks
        // both ends of the range.
        for (const auto& section : file.sections) EXPECT_LT(std::size_t(section.lastFrame), file.frames.size());
        for (const auto& frame : file.frames) {
            for (const auto& sprite : frame) EXPECT_LT(std::size_t(sprite.image), file.images.size());
        }
    });
}

}  // namespace
}  // namespace engine
