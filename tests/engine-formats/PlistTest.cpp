/*
 * Checks the plist reader and the byte and file name helpers that go with it. A plist text becomes
 * a tree of values that is walked by key or index, and a wrong step gives an empty value instead
 * of an error, so lookups can be chained without a check after each. Damaged text gives an empty
 * root and not a partial tree. The helpers below it undo base64 and gzip, reporting failure
 * through an empty optional, and reduce a path to its last name.
 */
#include "engine/formats/Plist.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/formats/Reading.h"

namespace engine {
namespace {

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

// The keys of a particle system, as such files write them.
const std::string kParticles = plist(R"(<dict>
    <key>maxParticles</key><integer>120</integer>
    <key>duration</key><real>-1</real>
    <key>angle</key><real>90.5</real>
    <key>startColorRed</key><string>0.75</string>
    <key>blendAdditive</key><true/>
    <key>textureFileName</key><string>warp_spark.png</string>
    <key>textureImageData</key><data>
      H4sIAAAAAAACAwvwc3dxDHEEAEcYGtsHAAAA
    </data>
    <key>colors</key><array><real>1</real><integer>0</integer><string>x</string></array>
    <key>nested</key><dict><key>inner</key><dict><key>deep</key><integer>7</integer></dict></dict>
</dict>)");

TEST(Plist, ReadsEveryKindOfValueInFileOrder) {
    const PlistValue root = readPlist(kParticles);
    ASSERT_EQ(root.type(), PlistValue::Type::Dictionary);
    EXPECT_EQ(root.keys().front(), "maxParticles");
    // Counts the top-level keys alone; what lies inside colors and nested does not add to it.
    EXPECT_EQ(root.size(), 9u);
    EXPECT_EQ(root["maxParticles"].integer(), 120);
    EXPECT_EQ(root["duration"].number(), -1);
    EXPECT_DOUBLE_EQ(root["angle"].number(), 90.5);
    EXPECT_TRUE(root["blendAdditive"].boolean());
    EXPECT_EQ(root["textureFileName"].text(), "warp_spark.png");
    EXPECT_EQ(root["colors"].size(), 3u);
    EXPECT_EQ(root["colors"].at(0).number(), 1);
    EXPECT_EQ(root["nested"]["inner"]["deep"].integer(), 7);
    // Particle textures are gzip inside base64.
    EXPECT_EQ(root["textureImageData"].type(), PlistValue::Type::Data);
    // The value's text is already free of base64, with the line breaks around it ignored, so only
    // the gzip layer is left to undo. The 1000 is a cap on the unpacked size, far above the 7
    // bytes expected.
    EXPECT_EQ(inflateBytes(root["textureImageData"].text(), 1000), "PNGDATA");
}

TEST(Plist, MissingKeysAndOtherTypesGiveEmptyValues) {
    const PlistValue root = readPlist(kParticles);
    EXPECT_TRUE(root["absent"].isNone());
    // Both the key lookup and the index work on an empty value and return another, so a chain may
    // break at any link.
    EXPECT_TRUE(root["absent"]["deeper"].at(3).isNone());
    // The argument is the fallback for a value that is missing.
    EXPECT_EQ(root["absent"].integer(5), 5);
    EXPECT_EQ(root["textureFileName"].number(), 0);   // a name is no number
    EXPECT_EQ(root["startColorRed"].number(), 0.75);  // a number written as a string is
    // Conversion goes one way: text can be read as a number, but a number is not turned into text.
    EXPECT_EQ(root["maxParticles"].text(), "");
    EXPECT_FALSE(root["colors"].boolean());
    // Element 2 is the string x, so this asks a string for a key.
    EXPECT_TRUE(root["colors"].at(2)["key"].isNone());
    EXPECT_TRUE(root["colors"].at(99).isNone());
}

TEST(Plist, NumbersSaturateAndNeverTurnInfinite) {
    const PlistValue root =
        readPlist(plist("<dict><key>big</key><integer>99999999999</integer><key>huge</key><real>1e999</real>"
                        "<key>small</key><integer>-99999999999</integer></dict>"));
    EXPECT_EQ(root["big"].integer(), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so its negation cannot be
    // spelled directly as one.
    EXPECT_EQ(root["small"].integer(), -2147483647 - 1);
    // 1e999 is more than a double can hold; it reads as 0, unlike the integers above, which stop
    // at the limit.
    EXPECT_EQ(root["huge"].number(), 0);
}

TEST(Plist, BrokenTextGivesNothing) {
    std::string deep;
    // Every array is closed again, so this text is well formed and is refused for its nesting
    // alone.
    for (int i = 0; i < 100; ++i) deep += "<array>";
    for (int i = 0; i < 100; ++i) deep += "</array>";
    for (const std::string& text : {
             std::string(),
             std::string("not a plist at all"),
             plist("<dict><key>a</key><integer>1</integer>"),  // cut short
             plist("<dict><key>a</key></dict>"),               // a key with no value
             plist("<dict><integer>1</integer></dict>"),       // a value with no key
             plist("<data>@@@</data>"),
             plist("<unknown/>"),
             std::string("<dict><key>a</key><integer>1</integer></dict>"),  // no plist around it
             plist(deep),
         }) {
        EXPECT_TRUE(readPlist(text).isNone()) << text;
    }
}

TEST(Reading, Base64AndInflate) {
    EXPECT_EQ(decodeBase64("UE5HREFUQQ=="), "PNGDATA");
    // Spaces and line breaks are skipped, and the closing padding may be left out.
    EXPECT_EQ(decodeBase64(" UE5H\nREFUQQ "), "PNGDATA");
    EXPECT_FALSE(decodeBase64("UE5H*"));
    // Padding is accepted at the end only; here more characters follow it.
    EXPECT_FALSE(decodeBase64("UE==5H"));
    const auto gzip = decodeBase64("H4sIAAAAAAACAwvwc3dxDHEEAEcYGtsHAAAA");
    ASSERT_TRUE(gzip);
    // The limit is inclusive: 7 bytes fit a limit of 7, while a limit of 6 fails outright and
    // gives no shortened result.
    EXPECT_EQ(inflateBytes(*gzip, 7), "PNGDATA");
    EXPECT_FALSE(inflateBytes(*gzip, 6));                  // would grow past the limit
    EXPECT_FALSE(inflateBytes(gzip->substr(0, 20), 100));  // cut short
    EXPECT_FALSE(inflateBytes("plain bytes", 100));
}

TEST(Reading, FileNamesStayBesideTheirFile) {
    EXPECT_EQ(plainFileName("ground_sheet.png"), "ground_sheet.png");
    EXPECT_EQ(plainFileName("../../settings.json"), "settings.json");
    // A backslash separates folders just as a slash does.
    EXPECT_EQ(plainFileName("C:\\art\\tile.png"), "tile.png");
    EXPECT_EQ(plainFileName(".."), "");
    EXPECT_EQ(plainFileName("pictures/"), "");
}

}  // namespace
}  // namespace engine
