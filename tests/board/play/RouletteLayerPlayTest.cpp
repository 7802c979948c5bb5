// The roulette wheel in the real game, flung and tapped through the touch dispatcher.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "app/widgets/VQRouletteLayer.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "tests/support/StartPlayer.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/player/Player.h"

namespace mirufo::test {
namespace {

using engine::Point;

/// What a wheel told its owner.
struct WheelLog : engine::Object, VQRouletteLayerDelegate {
    void rouletteLayerWillStartRotation(VQRouletteLayer* wheel) override {
        ++starts;
        if (onStart) onStart(wheel);
    }
    // The number is copied at the moment of the report, so a later change to the wheel does not
    // alter what the log says.
    void rouletteLayerDidEndRotation(VQRouletteLayer* wheel) override {
        ++ends;
        endedOn = wheel->getDeme();
    }
    void rouletteLayerDidChangeNumber(VQRouletteLayer*, int number) override { numbers.push_back(number); }
    void rouletteLayerCancel(VQRouletteLayer*) override { ++cancels; }
    int starts = 0, ends = 0, cancels = 0, endedOn = 0;
    std::vector<int> numbers;
    std::function<void(VQRouletteLayer*)> onStart;
};

/// The number the picture shows under the needle: "1" at twelve o'clock, rising clockwise, the needle at 240
/// degrees round.
int numberUnderNeedle(float angle, int type) {
    // The picture turns with the wheel, so the needle points at 240 - angle on it. With ten
    // segments of 36 degrees and the wheel at 0, (240 + 18) / 36 is 7.17, which rounds down to 7
    // and gives number 8.
    const double seg = 360.0 / type;
    double picture = std::fmod(240.0 - angle, 360.0);
    // fmod keeps the sign of its first operand: at angle 300 it yields -60, which is the same
    // place as 300.
    if (picture < 0) picture += 360;
    // Numbers are centred on their angle, so "1" reaches from half a segment before twelve o'clock
    // to half a segment after. Adding the half makes 350 degrees come out as 10, and the remainder
    // brings that back to number 1.
    return static_cast<int>(std::floor((picture + seg / 2) / seg)) % type + 1;
}

class WheelPlay : public ::testing::Test {
protected:
    void SetUp() override {
        player = startPlayer(m_folder / "data", 3);
        ASSERT_TRUE(player);
        scene = engine::Scene::create();
        engine::Director::shared().replaceScene(scene);
        player->wait(0.1);
        log = engine::make<WheelLog>();
    }
    // The wheels leave the scene and one short wait passes while the game still runs; the player
    // goes last.
    void TearDown() override {
        scene->removeAllChildren();
        player->wait(0.05);
        player.reset();
    }

    // A deme of 0 makes the wheel wait for start() to bring the number, -1 lets it draw one
    // itself, and a positive one is the number it will stop on. The wheel reports to the log that
    // is current at this moment, so a test wanting a new log must replace it beforehand.
    VQRouletteLayer* addWheel(VQRouletteLayerType type, int deme, bool back = true, Point centre = {240, 160},
                              float scale = 1) {
        VQRouletteLayer* wheel = VQRouletteLayer::create(type, log, deme, centre, scale, true, back, -1);
        scene->addChild(wheel, 0, 46);
        player->wait(0.05);
        return wheel;
    }
    float wheelAngle(VQRouletteLayer* wheel) const {
        return wheel->getChildByTag(VQRouletteLayer::kWheelGroupTag)
            ->getChildByTag(VQRouletteLayer::kWheelTag)
            ->getRotation();
    }
    /// A hard flick down the wheel's right side, the way the hand shows.
    void fling() { player->drag({335, 210}, {335, 110}, 1.0 / 30); }
    // Waits in steps of 0.1 second of game time and gives up silently after the limit; the caller
    // has to check that the wheel has ended.
    void waitForEnd(VQRouletteLayer* wheel, double seconds = 8) {
        for (double t = 0; t < seconds && !wheel->isEnded(); t += 0.1) player->wait(0.1);
    }
    // Pictures are saved only when MIRUFO_SHOTS names a folder; otherwise the call does nothing.
    void shot(const std::string& name) {
        if (const char* folder = std::getenv("MIRUFO_SHOTS"))
            player->shot((std::filesystem::path(folder) / name).string());
    }

    // Declared ahead of the player so that it is destroyed after it, as the player's data lies in
    // this folder.
    TemporaryFolder m_folder;
    std::unique_ptr<drive::Player> player;
    engine::Ref<engine::Scene> scene;
    engine::Ref<WheelLog> log;
};

TEST_F(WheelPlay, AFlingWaitsForTheServersNumberAndTheNeedleStopsOnIt) {
    for (const VQRouletteLayerType type : {VQRouletteLayerType10, VQRouletteLayerType6}) {
        // The enum value of the wheel type is its number of segments, so it serves as the upper
        // limit here and as the divisor in numberUnderNeedle.
        for (int number = 1; number <= type; ++number) {
            SCOPED_TRACE(std::to_string(type) + " segments, " + std::to_string(number));
            log = engine::make<WheelLog>();
            VQRouletteLayer* wheel = addWheel(type, 0);
            fling();
            ASSERT_EQ(log->starts, 1);
            EXPECT_TRUE(wheel->isStarted());
            EXPECT_EQ(wheel->getStrength(), 3);
            // The wheel turns and waits; the answer comes a while later.
            player->wait(0.7);
            EXPECT_TRUE(wheel->isReady());
            EXPECT_EQ(log->ends, 0);
            wheel->start(number);
            // A second number for the same spin must be ignored. It is the next one round, 10
            // being followed by 1, so it differs from the first and would show under the needle.
            wheel->start(number % type + 1);
            waitForEnd(wheel);
            // Some time beyond the end, so that a second report would be counted too.
            player->wait(0.3);
            EXPECT_EQ(log->ends, 1);
            EXPECT_EQ(wheel->getDeme(), number);
            EXPECT_EQ(numberUnderNeedle(wheelAngle(wheel), type), number) << "at " << wheelAngle(wheel);
            ASSERT_FALSE(log->numbers.empty());
            EXPECT_EQ(log->numbers.back(), number);
            shot("wheel" + std::to_string(type) + "_" + std::to_string(number) + ".png");
            scene->removeChild(wheel);
        }
    }
}

TEST_F(WheelPlay, APlainTapOnTheWheelSpinsHardAndTheSixWheelDrawsItsOwnNumber) {
    // The wheel draws its number at random, so several rounds are played and checked against the
    // picture, not against a fixed value.
    for (int round = 0; round < 6; ++round) {
        log = engine::make<WheelLog>();
        VQRouletteLayer* wheel = addWheel(VQRouletteLayerType6, -1, false);
        player->tap({241, 240});
        EXPECT_EQ(log->starts, 1);
        EXPECT_EQ(wheel->getStrength(), 3);
        waitForEnd(wheel);
        const int drawn = wheel->getDeme();
        EXPECT_GE(drawn, 1);
        EXPECT_LE(drawn, 6);
        EXPECT_EQ(log->ends, 1);
        EXPECT_EQ(numberUnderNeedle(wheelAngle(wheel), 6), drawn) << "at " << wheelAngle(wheel);
        if (round == 0) shot("wheel6.png");
        // The title spins its toy wheel again and again.
        wheel->stop();
        // After stop() the wheel is back at angle 0, and -1 sets it to draw for itself again.
        wheel->setDeme(-1);
        EXPECT_EQ(wheelAngle(wheel), 0);
        scene->removeChild(wheel);
    }
}

TEST_F(WheelPlay, TapsAndDragsThatShouldNotSpinDoNot) {
    VQRouletteLayer* wheel = addWheel(VQRouletteLayerType10, 0);
    // A tap on the clear backdrop.
    player->tap({40, 300});
    EXPECT_EQ(log->starts, 0);
    // A slow drag, two degrees a movement: too weak to start.
    player->drag({335, 200}, {335, 160}, 0.2);
    EXPECT_EQ(log->starts, 0);
    EXPECT_FALSE(wheel->isStarted());
    // The wheel did follow the finger; the drag was merely too slow to count as a flick.
    EXPECT_NE(wheel->getDragAngle(), 0);
    // A flick that ends outside the wheel picture.
    player->drag({335, 200}, {470, 10}, 1.0 / 30);
    EXPECT_EQ(log->starts, 0);
    // A flick from the backdrop may end anywhere.
    player->drag({420, 230}, {420, 80}, 1.0 / 30);
    EXPECT_EQ(log->starts, 1);
}

TEST_F(WheelPlay, TheBackButtonCancelsBeforeTheFlickOnly) {
    VQRouletteLayer* wheel = addWheel(VQRouletteLayerType10, 0);
    player->tap({33, 10});
    EXPECT_EQ(log->cancels, 1);
    fling();
    // The same tap as before is ignored once the wheel has been flung, so the count stays at 1.
    player->tap({33, 10});
    EXPECT_EQ(log->cancels, 1);
    // A failed request aborts the wait; the wheel can be flung again and waits again.
    wheel->stop();
    EXPECT_FALSE(wheel->isStarted());
    EXPECT_EQ(wheelAngle(wheel), 0);
    fling();
    // A second start is counted, which shows that stop() has returned the wheel to the state
    // before the flick.
    EXPECT_EQ(log->starts, 2);
    player->wait(0.5);
    EXPECT_TRUE(wheel->isReady());
}

TEST_F(WheelPlay, ATouchDuringTheResultSpinSkipsToItsEnd) {
    // The number is known from the beginning, so the fling leads straight into the result spin
    // with no call to start().
    VQRouletteLayer* wheel = addWheel(VQRouletteLayerType10, 4);
    fling();
    player->wait(0.5);
    ASSERT_FALSE(wheel->isEnded());
    // A touch elsewhere jumps to within a degree of the end.
    player->tap({40, 300});
    EXPECT_LE(std::fabs(wheel->getToAngle() - wheel->getAngle()), 1.5f);
    player->wait(1.5);
    EXPECT_EQ(log->ends, 1);
    EXPECT_EQ(numberUnderNeedle(wheelAngle(wheel), 10), 4);
    // Once the spin is over, another touch must not report the end again.
    player->tap({40, 300});
    player->wait(0.5);
    EXPECT_EQ(log->ends, 1);
}

TEST_F(WheelPlay, ASpinEndsOnTheSameAngleAtThirtyFramesASecond) {
    float angles[2] = {};
    int steps[2] = {};
    for (int run = 0; run < 2; ++run) {
        log = engine::make<WheelLog>();
        VQRouletteLayer* wheel = addWheel(VQRouletteLayerType10, 0);
        fling();
        // Seeding after the fling and right before start() gives both runs the same random numbers
        // from here on, so the frame length is the one thing that differs.
        engine::random::seed(99);
        wheel->start(6);
        const float dt = run == 0 ? 1.f / 60 : 1.f / 30;
        // The limit of 2000 frames ends the loop even if the wheel does not stop.
        while (!wheel->isEnded() && steps[run] < 2000) {
            engine::Director::shared().step(dt);
            engine::Director::shared().endFrame();
            ++steps[run];
        }
        angles[run] = wheel->getAngle();
        scene->removeChild(wheel);
    }
    // Compared exactly, without tolerance: the final angle must not depend on how finely time was
    // divided.
    EXPECT_EQ(angles[0], angles[1]);
    // Both spins last equally long in game time, so half the frame length needs twice the frames:
    // 150 at thirty a second match 300 at sixty, give or take 3.
    EXPECT_NEAR(steps[0], 2 * steps[1], 3);
}

}  // namespace
}  // namespace mirufo::test
