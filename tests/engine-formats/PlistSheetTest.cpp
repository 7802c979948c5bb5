/*
 * Checks how a sprite sheet's plist turns into named frames, with most inputs assembled from text
 * by two small helpers: frameEntry makes one frame and sheet wraps any number of them with the
 * metadata. The tests hold the reader to two levels of failure. A bad frame vanishes alone and
 * leaves its neighbours readable, while text that is no sheet at all clears ok and yields no
 * frames. A lookup by name returns a null pointer for a frame that is absent, so the tests check
 * the pointer where absence is possible.
 */
#include "engine/formats/PlistSheet.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// The extra text lands inside the frame's own dict, after its rectangle, so it must consist of
// whole key and value pairs.
std::string frameEntry(const std::string& name, const std::string& frame, const std::string& extra = "") {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + frame + "</string>" + extra + "</dict>";
}

// The default size of 256 by 128 is what the out-of-bounds cases below are measured against;
// changing it can turn a bad frame into a good one.
std::string sheet(const std::string& frames, const std::string& size = "{256,128}") {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>)" +
           frames + R"(</dict><key>metadata</key><dict>
<key>format</key><integer>2</integer>
<key>size</key><string>)" +
           size + R"(</string><key>textureFileName</key><string>ground_sheet.png</string></dict></dict></plist>)";
}

// As the art kit writes a sheet.
const std::string kKitSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>ground_close.png</key>
        <dict>
            <key>frame</key><string>{{2,2},{160,64}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><false/>
            <key>sourceColorRect</key><string>{{0,0},{160,64}}</string>
            <key>sourceSize</key><string>{160,64}</string>
        </dict>
        <key>ground_coin.png</key>
        <dict>
            <key>frame</key><string>{{2,138},{64,64}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><false/>
            <key>sourceColorRect</key><string>{{0,0},{64,64}}</string>
            <key>sourceSize</key><string>{64,64}</string>
        </dict>
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer>2</integer>
        <key>realTextureFileName</key><string>ground_sheet.png</string>
        <key>size</key><string>{236,204}</string>
        <key>textureFileName</key><string>ground_sheet.png</string>
    </dict>
</dict>
</plist>
)";

TEST(PlistSheet, ReadsTheKitsSheet) {
    const PlistSheet read = readPlistSheet(kKitSheet);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.texture, "ground_sheet.png");
    EXPECT_EQ(read.textureWidth, 236);
    EXPECT_EQ(read.textureHeight, 204);
    ASSERT_EQ(read.frames.size(), 2u);
    // The pointer leads into read, so read has to stay alive, as a named variable, while coin is
    // used.
    const SheetFrame* coin = read.frame("ground_coin.png");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->x, 2);
    EXPECT_EQ(coin->y, 138);
    EXPECT_EQ(coin->width, 64);
    EXPECT_EQ(coin->height, 64);
    EXPECT_FALSE(coin->rotated);
    EXPECT_EQ(coin->sourceWidth, 64);
    EXPECT_EQ(read.frame("ground_close.png")->width, 160);
    EXPECT_EQ(read.frame("ground_star.png"), nullptr);
}

TEST(PlistSheet, RotatedAndTrimmedFrames) {
    const PlistSheet read =
        readPlistSheet(sheet(frameEntry("car.png", "{{10,20},{60,30}}",
                                        "<key>rotated</key><true/><key>offset</key><string>{-1.5,2}</string>"
                                        "<key>sourceSize</key><string>{64,36}</string>") +
                             frameEntry("plain.png", "{{0,0},{8,8}}")));
    ASSERT_TRUE(read.ok);
    const SheetFrame* car = read.frame("car.png");
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->rotated);
    // Width and height stay as the file gives them, 60 by 30, even though the turned frame covers
    // 30 across and 60 down in the texture. Whoever cuts the picture out must swap them when
    // rotated is set.
    EXPECT_EQ(car->width, 60);
    EXPECT_EQ(car->height, 30);
    // Exact comparison works here because -1.5 and 2 have exact binary values; an offset such as
    // 0.1 would need the f suffix at least.
    EXPECT_EQ(car->offsetX, -1.5f);
    EXPECT_EQ(car->offsetY, 2.0f);
    EXPECT_EQ(car->sourceWidth, 64);
    EXPECT_EQ(car->sourceHeight, 36);
    // Without a source size the frame was not trimmed.
    EXPECT_EQ(read.frame("plain.png")->sourceWidth, 8);
}

TEST(PlistSheet, BadFramesAreAbsentAndTheRestStays) {
    const std::string good = frameEntry("good.png", "{{0,0},{16,16}}");
    // Each entry breaks one rule. With the sheet at 256 by 128, 250 + 16 = 266 passes the right
    // edge. The turned frame starts at 80 and reaches down by its width, 80 + 60 = 140, past 128;
    // unturned it would end at 110 and fit, so this case fails if the reader forgets to swap the
    // sides. A source size of 8 by 8 cannot hold a 16 by 16 frame.
    for (const std::string& bad : {
             frameEntry("bad.png", "{{0,0},{0,16}}"),                                 // no area
             frameEntry("bad.png", "{{250,0},{16,16}}"),                              // past the right edge
             frameEntry("bad.png", "{{0,80},{60,30}}", "<key>rotated</key><true/>"),  // turned, past the bottom
             frameEntry("bad.png", "{{-4,0},{16,16}}"),
             frameEntry("bad.png", "{{0,0},{16}}"),
             frameEntry("bad.png", "{{0,0},{16,16}}", "<key>sourceSize</key><string>{8,8}</string>"),
             frameEntry("bad.png", "{{0,0},{1e999,16}}"),
             std::string("<key>bad.png</key><string>not a frame</string>"),
         }) {
        // The good frame comes first in the text, and must outlive whatever the bad one after it
        // does to the reading.
        const PlistSheet read = readPlistSheet(sheet(good + bad));
        ASSERT_TRUE(read.ok) << bad;
        EXPECT_EQ(read.frame("bad.png"), nullptr) << bad;
        EXPECT_NE(read.frame("good.png"), nullptr) << bad;
    }
}

TEST(PlistSheet, TextureNamesStayBesideThePlist) {
    std::string text = kKitSheet;
    const std::string name = "<key>textureFileName</key><string>ground_sheet.png</string>";
    // Searching with the opening key tag passes over realTextureFileName, which stands earlier in
    // the sheet. That key still says ground_sheet.png, so the result below also shows which of the
    // two names is used.
    text.replace(text.find(name), name.size(), "<key>textureFileName</key><string>../../etc/ground.png</string>");
    EXPECT_EQ(readPlistSheet(text).texture, "ground.png");
}

TEST(PlistSheet, BrokenTextIsNoSheet) {
    for (const std::string& text : {std::string(), std::string("<plist><dict></dict></plist>"),
                                    kKitSheet.substr(0, kKitSheet.size() / 2), std::string("{\"frames\": {}}")}) {
        // The four texts fail at different depths: nothing to parse, a proper plist without
        // frames, a sheet cut in half, and another format altogether.
        const PlistSheet read = readPlistSheet(text);
        EXPECT_FALSE(read.ok);
        EXPECT_TRUE(read.frames.empty());
    }
}

}  // namespace
}  // namespace engine
