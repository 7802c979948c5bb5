/*
 * Checks the reader of a line-based animation text: a first line with the version, then speed,
 * stage, images, sections, and frames made of sprite lines. Sections name ranges of frames and
 * sprites point at images by number, so most rules tested here concern those references staying in
 * range. Extra lines of an unknown kind are passed over, but one wrong value in a known line voids
 * the whole file. Nearly all cases are the one sample below with a single piece of text changed.
 */
#include "engine/formats/SamFile.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// As the art kit writes a two-section animation.
const std::string kKitAnimation = R"(mirufo-sam 1
fps 12
stage 480 320
image 0 a.png
image 1 b.png
section pop 0 1
section pop-loop 2 3
frame 0
sprite 0 0 0 0.5 0.5 0 0
frame 1
sprite 0 20 -10 1 1 90 255
frame 2
sprite 0 20 -10 1 1 0 255
sprite 1 -40 60 1.5 0.75 0 128
frame 3
sprite 0 20 -10 1 1 0 255
sprite 1 -40 60 1.5 0.75 0 128
)";

TEST(SamFile, ReadsTheKitsAnimation) {
    const SamFile file = readSamFile(kKitAnimation);
    ASSERT_TRUE(file.ok);
    EXPECT_EQ(file.fps, 12);
    EXPECT_EQ(file.stageWidth, 480);
    EXPECT_EQ(file.stageHeight, 320);
    EXPECT_EQ(file.images, (std::vector<std::string>{"a.png", "b.png"}));
    ASSERT_EQ(file.frames.size(), 4u);
    const SamSection* loop = file.section("pop-loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->firstFrame, 2);
    EXPECT_EQ(loop->lastFrame, 3);
    // Both ends belong to the section: frames 2 to 3 make 3 - 2 + 1 = 2.
    EXPECT_EQ(loop->frameCount(), 2);
    EXPECT_EQ(file.section("pop")->frameCount(), 2);
    EXPECT_EQ(file.section("warp_end"), nullptr);

    ASSERT_EQ(file.frames[1].size(), 1u);
    const SamSprite& turned = file.frames[1][0];
    EXPECT_EQ(turned.x, 20);
    EXPECT_EQ(turned.y, -10);
    EXPECT_EQ(turned.rotation, 90);
    EXPECT_EQ(turned.opacity, 255);
    ASSERT_EQ(file.frames[2].size(), 2u);
    // Sprites keep the order of their lines, so the second line of frame 2 is at index 1.
    const SamSprite& heart = file.frames[2][1];
    EXPECT_EQ(heart.image, 1);
    EXPECT_EQ(heart.scaleX, 1.5f);
    EXPECT_EQ(heart.scaleY, 0.75f);
    EXPECT_EQ(heart.opacity, 128);
}

TEST(SamFile, CommentsBlankLinesWindowsEndsAndNewKindsOfLinePass) {
    std::string text = "# made by hand\n\n" + kKitAnimation + "sound 3 pop.wav\n";
    // Inserting the carriage return moves the line feed from at to at + 1, so the search resumes
    // at at + 2. Resuming one earlier would find the same line feed again and never finish.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) text.insert(at, "\r");
    const SamFile file = readSamFile(text);
    ASSERT_TRUE(file.ok);
    EXPECT_EQ(file.frames.size(), 4u);
    EXPECT_EQ(file.images[1], "b.png");
}

TEST(SamFile, OpacityIsKeptInRange) {
    std::string text = kKitAnimation;
    // The search finds frame 0's sprite, and 11 is the length of the text searched for. An opacity
    // of 999 is pulled down to 255 and the file still reads, unlike the out-of-range numbers
    // further down.
    text.replace(text.find("0.5 0.5 0 0"), 11, "0.5 0.5 0 999");
    EXPECT_EQ(readSamFile(text).frames[0][0].opacity, 255);
}

// Changes the first match only, in a copy. A text that is not found makes std::string::replace
// throw, so a case that no longer fits the sample fails loudly instead of testing the unchanged
// file.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(SamFile, BrokenFilesReadAsNothing) {
    // The references are checked against the sample's counts: it has frames 0 to 3, so a section
    // ending at 4 is refused, and images 0 and 1, so sprite 2 points at nothing. The sprite line
    // being changed occurs in frames 2 and 3, and spoiling it in the first of them is enough to
    // void the file.
    for (const std::string& text : {
             std::string(),
             std::string("mirufo-sam 1\n"),                            // no stage, no frames
             replaced(kKitAnimation, "mirufo-sam 1", "mirufo-sam 2"),  // a later version
             replaced(kKitAnimation, "mirufo-sam 1\n", ""),            // no first line
             replaced(kKitAnimation, "fps 12", "fps 0"),
             replaced(kKitAnimation, "fps 12", "fps 1e999"),
             replaced(kKitAnimation, "stage 480 320", "stage 480"),
             replaced(kKitAnimation, "image 1 b.png", "image 2 b.png"),  // out of order
             replaced(kKitAnimation, "image 1 b.png", "image 1 .."),
             replaced(kKitAnimation, "section pop-loop 2 3", "section pop-loop 2 4"),  // past the last frame
             replaced(kKitAnimation, "section pop-loop 2 3", "section pop-loop 3 2"),
             replaced(kKitAnimation, "section pop-loop 2 3", "section pop 2 3"),  // twice
             replaced(kKitAnimation, "section pop-loop 2 3", "section pop-loop -1 3"),
             replaced(kKitAnimation, "frame 2", "frame 5"),
             replaced(kKitAnimation, "sprite 1 -40 60 1.5 0.75 0 128", "sprite 2 -40 60 1.5 0.75 0 128"),
             replaced(kKitAnimation, "sprite 1 -40 60 1.5 0.75 0 128", "sprite 1 -40 60 1.5 0.75 0"),
             replaced(kKitAnimation, "sprite 1 -40 60 1.5 0.75 0 128", "sprite 1 -40 nan 1.5 0.75 0 128"),
             replaced(kKitAnimation, "sprite 1 -40 60 1.5 0.75 0 128", "sprite 1 -40 1e30 1.5 0.75 0 128"),
             replaced(kKitAnimation, "frame 0\n", ""),  // a sprite before any frame
         }) {
        const SamFile file = readSamFile(text);
        EXPECT_FALSE(file.ok) << text;
        // A refused file hands out nothing, not even the frames read before the bad line.
        EXPECT_TRUE(file.frames.empty());
        EXPECT_EQ(file.section("pop"), nullptr);
    }
}

TEST(SamFile, ImageNamesStayBesideTheAnimation) {
    // The folders are cut off and the file stays valid; a name with nothing left after the cut,
    // such as the two dots above, voids it.
    EXPECT_EQ(readSamFile(replaced(kKitAnimation, "image 0 a.png", "image 0 ../../a.png")).images[0], "a.png");
}

}  // namespace
}  // namespace engine
