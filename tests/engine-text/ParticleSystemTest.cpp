/*
 * Checks how a particle effect is read from its plist, emits, ages, stops and finds its picture.
 * Most tests build a plist as text, write it to a temporary folder, load a particle system from it
 * into a live scene and step the shared director a fixed number of frames. Results are then read
 * from the live particle count, from draw calls caught by a recording renderer, or from the list
 * of missing assets. Times are counted in frames of a sixtieth of a second, so the frame counts
 * depend on the lifespans and durations in the plist.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/MissingAssets.h"
#include "engine/formats/Plist.h"
#include "engine/render/ContentScale.h"
#include "engine/scene/Director.h"
#include "tests/engine-text/SoftwareScreen.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;
using mirufo::test::RecordingRenderer;

namespace {

constexpr float kFrame = 1.f / 60;

/// A particle file as the effect tools write it; the keys that a test sets come first, and a reader takes the first.
std::string particleFile(const std::string& extra) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>)" +
           extra + R"(
<key>emitterType</key><real>0</real>
<key>maxParticles</key><real>20</real>
<key>particleLifespan</key><real>0.5</real>
<key>particleLifespanVariance</key><real>0</real>
<key>angle</key><real>90</real>
<key>speed</key><real>100</real>
<key>startParticleSize</key><real>8</real>
<key>finishParticleSize</key><real>2</real>
<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.5</real>
<key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>
<key>finishColorAlpha</key><real>0</real>
<key>textureFileName</key><string>spark.png</string>
</dict></plist>)";
}

/// Bytes packed as zlib data in stored blocks, then written in base64: the inlined picture of a particle file.
std::string packedPicture(const std::string& bytes) {
    // The two header bytes, read as one big-endian number, must divide by 31: 0x7801 is 30721, or
    // 31 × 991.
    std::string zlib = "\x78\x01";
    std::size_t at = 0;
    // The body runs once even for empty input, since the stream needs a final block.
    do {
        // A stored block holds its length in 16 bits, so longer data is split.
        const std::size_t length = std::min<std::size_t>(65535, bytes.size() - at);
        // The lowest bit marks the last block; the zero bits above it mean "stored".
        zlib += static_cast<char>(at + length == bytes.size() ? 1 : 0);
        // The length and then its complement, each low byte first: 5 gives 05 00 fa ff.
        for (const std::size_t half : {length, ~length & 0xffff}) {
            zlib += static_cast<char>(half & 0xff);
            zlib += static_cast<char>(half >> 8);
        }
        zlib += bytes.substr(at, length);
        at += length;
    } while (at < bytes.size());
    // The Adler-32 checksum of the unpacked bytes. For the single byte 0x61 both sums end at 98.
    std::uint32_t a = 1, b = 0;
    for (const unsigned char c : bytes) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    // The checksum goes high byte first, unlike the block lengths above.
    for (const int shift : {24, 16, 8, 0}) zlib += static_cast<char>((b << 16 | a) >> shift & 0xff);

    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Three bytes become four digits of six bits each: 78 01 01 gives "eAEB". Bytes past the end
    // count as zero, and their digits are written as "=" instead.
    for (std::size_t i = 0; i < zlib.size(); i += 3) {
        const std::size_t left = zlib.size() - i;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 3; ++j)
            group = group << 8 | (j < left ? static_cast<unsigned char>(zlib[i + j]) : 0);
        text += kDigits[group >> 18 & 63];
        text += kDigits[group >> 12 & 63];
        text += left > 1 ? kDigits[group >> 6 & 63] : '=';
        text += left > 2 ? kDigits[group & 63] : '=';
    }
    return text;
}

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        setContentScaleFactor(2);
        mirufo::test::writePng(folder / "spark.png", mirufo::test::filled(16, 16, 0xffffffff));
        scene = Scene::create();
        Director::shared().replaceScene(scene);
        frames(1);
    }
    // The shared director outlives the test, so the systems leave the scene here, while their
    // folder still exists.
    void TearDown() override {
        scene->removeAllChildren();
        frames(2);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            Director::shared().step(kFrame);
            Director::shared().endFrame();
        }
    }
    // Each call overwrites the same plist, and `extra` replaces the default duration rather than
    // adding to it. The scene keeps the system alive; the caller gets a plain pointer.
    ParticleSystem* addSystem(const std::string& extra = "<key>duration</key><real>-1</real>") {
        const std::string path = folder / "warp.plist";
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // it is loaded.
        std::ofstream(path) << particleFile(extra);
        ParticleSystem* system = ParticleSystem::create(path);
        system->setPosition({240, 160});
        scene->addChild(system);
        return system;
    }

    // Declared before the scene, so it is destroyed after it.
    mirufo::test::TemporaryFolder folder;
    Ref<Scene> scene;
};

TEST_F(ParticleSystemTest, ReadsTheEmitterFromItsFile) {
    const ParticleSettings s = ParticleSettings::fromPlist(readPlist(particleFile(R"(
<key>emitterType</key><real>1</real><key>maxRadius</key><real>60</real><key>minRadius</key><real>5</real>
<key>rotatePerSecond</key><real>180</real><key>gravityy</key><real>-30</real><key>duration</key><real>2.5</real>
<key>maxParticles</key><real>1e12</real><key>textureFileName</key><string>../../etc/spark.png</string>)")));
    EXPECT_EQ(s.mode, ParticleSettings::Mode::radius);
    EXPECT_FLOAT_EQ(s.startRadius, 60);
    EXPECT_FLOAT_EQ(s.endRadius, 5);
    EXPECT_FLOAT_EQ(s.rotatePerSecond, 180);
    EXPECT_FLOAT_EQ(s.gravity.y, -30);
    EXPECT_FLOAT_EQ(s.duration, 2.5f);
    EXPECT_FLOAT_EQ(s.lifespan, 0.5f);
    EXPECT_FLOAT_EQ(s.startColor.g, 0.5f);
    EXPECT_FLOAT_EQ(s.finishColor.r, 1);  // not in the file
    EXPECT_FLOAT_EQ(s.finishColor.a, 0);
    // Counts from a file are bounded, and the picture can only lie beside the file.
    EXPECT_LE(s.maxParticles, 5000);
    EXPECT_EQ(s.textureFileName, "spark.png");
}

TEST_F(ParticleSystemTest, StoppingEndsTheEmittingAndTheLiveParticlesFinish) {
    ParticleSystem* system = addSystem();
    EXPECT_FALSE(missingAssets().contains(folder / "spark.png"));
    // Half a second, one whole lifespan of the default file.
    frames(30);
    const std::size_t live = system->getParticleCount();
    EXPECT_GT(live, 5u);
    EXPECT_LE(live, 20u);
    RecordingRenderer renderer;
    renderer.draw(scene);
    ASSERT_EQ(renderer.calls.size(), 1u);
    // One quad of four corners for each live particle, all in a single call.
    EXPECT_EQ(renderer.calls[0].vertices.size(), live * 4);
    EXPECT_EQ(renderer.calls[0].texture, system->getTexture());

    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    frames(1);
    EXPECT_GT(system->getParticleCount(), 0u);
    EXPECT_LE(system->getParticleCount(), live);
    // 40 frames are about 0.67 s, longer than the 0.5 s that the youngest particle can still live.
    frames(40);
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), scene.get());  // stays unless asked to go

    system->resetSystem();
    frames(10);
    EXPECT_GT(system->getParticleCount(), 0u);
    system->setAutoRemoveOnFinish(true);
    system->stopSystem();
    // A weak reference doesn't keep the system alive, so it shows the removal; `system` itself
    // must not be used after the next frames.
    const Weak<ParticleSystem> watched = system;
    frames(40);
    EXPECT_EQ(watched.get(), nullptr);
}

// The duration of 0.2 s is 12 frames: still emitting after 10, stopped after 20 with its last
// particles in flight, and gone after 60.
TEST_F(ParticleSystemTest, ASystemWithADurationStopsByItself) {
    ParticleSystem* system = addSystem("<key>duration</key><real>0.2</real>");
    system->setAutoRemoveOnFinish(true);
    const Weak<ParticleSystem> watched = system;
    frames(10);
    EXPECT_TRUE(system->isActive());
    frames(10);
    EXPECT_FALSE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0u);
    frames(40);
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(ParticleSystemTest, ParticlesStayWhereTheyLeftWhenTheEmitterMoves) {
    // At speed 0 a particle stays where it was born, and with 2 s to live none dies in these 20
    // frames.
    ParticleSystem* system = addSystem("<key>speed</key><real>0</real><key>particleLifespan</key><real>2</real>");
    frames(20);
    system->stopSystem();
    system->setPosition({400, 160});
    RecordingRenderer renderer;
    renderer.draw(scene);
    ASSERT_EQ(renderer.calls.size(), 1u);
    // The emitter is now 160 points away. An unturned particle 8 wide reaches 4 from its centre,
    // within the 5 allowed.
    for (const Vertex& corner : renderer.calls[0].vertices) {
        EXPECT_NEAR(corner.position.x, 240, 5);
        EXPECT_NEAR(corner.position.y, 160, 5);
    }
    // Orange turning to the finish colour, white and clear, as they age.
    const Vertex& oldest = renderer.calls[0].vertices[0];
    // At about a third of a second out of two, green has gone from 0.5 to roughly 0.58 and alpha
    // from 1 to roughly 0.83, while red is 1 at both ends.
    EXPECT_EQ(oldest.r, 255);
    EXPECT_GT(oldest.g, 128);
    EXPECT_LT(oldest.g, 255);
    EXPECT_LT(oldest.a, 255);
}

TEST_F(ParticleSystemTest, APictureInsideTheFileServesWhenNoneLiesBesideIt) {
    const std::string png = folder / "dot.png";
    // The size and colour differ from those of spark.png, so the checks can tell which picture was
    // used.
    mirufo::test::writePng(png, mirufo::test::filled(6, 4, 0x00ff00ff));
    std::ifstream file(png, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    ParticleSystem* system = addSystem(
        "<key>textureFileName</key><string>gone.png</string>"
        "<key>textureImageData</key><string>" +
        packedPicture(bytes) + "</string>");
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 6);
    EXPECT_EQ(system->getTexture()->pixels().at(1, 1), 0x00ff00ffu);
    // This has to come before the broken system below, which puts the same name on the list.
    EXPECT_FALSE(missingAssets().contains(folder / "gone.png"));

    // Broken inlined data is no picture: the named file is reported and its placeholder drawn.
    ParticleSystem* broken = addSystem(
        "<key>textureFileName</key><string>gone.png</string>"
        "<key>textureImageData</key><string>H4sI!!!</string>");
    // Asking for the pixels makes the texture try its file, so the checks after it see the
    // outcome.
    broken->getTexture()->pixels();
    EXPECT_TRUE(broken->getTexture()->isPlaceholder());
    EXPECT_TRUE(missingAssets().contains(folder / "gone.png"));
}

// Even without its file, creation gives a system that can join a scene and be stepped; it just
// never emits.
TEST_F(ParticleSystemTest, AMissingFileIsReportedAndShowsNothing) {
    ParticleSystem* system = ParticleSystem::create(folder / "barrier.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(missingAssets().contains(folder / "barrier.plist"));
    scene->addChild(system);
    frames(10);
    EXPECT_EQ(system->getParticleCount(), 0u);
}

}  // namespace
