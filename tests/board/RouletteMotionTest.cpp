// The wheel's motion as plain rules: numbers under the needle, where a spin aims, how it ends, and the needle.

#include <gtest/gtest.h>

#include <cmath>

#include "app/widgets/RouletteMotion.h"

namespace {

using namespace roulette;

/// The number that the picture shows under the needle with the wheel turned to `angle`: "1" at twelve o'clock and
/// rising clockwise, the needle 240 degrees round.
int numberUnderNeedle(float angle, int type) {
    const double seg = 360.0 / type;
    double picture = std::fmod(240.0 - angle, 360.0);
    if (picture < 0) picture += 360;
    return static_cast<int>(std::floor((picture + seg / 2) / seg)) % type + 1;
}

TEST(RouletteMotion, NumbersFallAsBoundariesPassFromEightOfTenAndFiveOfSix) {
    std::vector<int> ten, six;
    for (int pass = 0; pass < 11; ++pass) ten.push_back(currentNumber(10, pass));
    for (int pass = 0; pass < 7; ++pass) six.push_back(currentNumber(6, pass));
    EXPECT_EQ(ten, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1, 10, 9, 8}));
    EXPECT_EQ(six, (std::vector<int>{5, 4, 3, 2, 1, 6, 5}));
    EXPECT_EQ(currentNumber(10, -1), 9);
    EXPECT_EQ(nextBoundary(10, 0), 6);
    EXPECT_EQ(nextBoundary(10, 2), 78);
    EXPECT_EQ(nextBoundary(6, 1), 90);
    // The picture agrees: between two boundaries the needle shows the number the count says.
    for (int type : {6, 10}) {
        for (int pass = 0; pass < 2 * type; ++pass) {
            const float middle = nextBoundary(type, pass) - static_cast<float>(segment(type)) / 2;
            EXPECT_EQ(numberUnderNeedle(middle, type), currentNumber(type, pass)) << type << " " << pass;
        }
    }
}

TEST(RouletteMotion, TheTargetLiesInsideTheNumbersSegmentWhateverTheJitter) {
    struct Case {
        int type, low, high;
    };
    for (const Case& c : {Case{10, 17, 43}, Case{6, 25, 75}}) {
        for (int number = 1; number <= c.type; ++number) {
            for (int random : {0, 1 << 29, 1 << 30, 2147483647}) {
                const float to = toAngle(number, c.type, 3, random);
                EXPECT_GE(to, 3 * 360.f);
                // Past the boundary after which the needle shows the number, by 17 to 43 (25 to 75) degrees.
                const int k = ((c.type == 6 ? 4 : 7) - number + c.type) % c.type;
                float past = std::fmod(to - nextBoundary(c.type, k), 360.f);
                if (past < 0) past += 360;
                EXPECT_GE(past, static_cast<float>(c.low)) << number << " " << random;
                EXPECT_LE(past, static_cast<float>(c.high)) << number << " " << random;
            }
        }
    }
}

TEST(RouletteMotion, EverySpinRestsOnItsNumberAndEndsOnce) {
    for (int type : {6, 10}) {
        for (int number = 1; number <= type; ++number) {
            for (int strength : {1, 2, 3}) {
                for (int random : {0, 123456789, 1 << 30, 1900000000, 2147483647}) {
                    Spin spin = Spin::towards(number, type, strength, random);
                    int ends = 0, steps = 0, last = currentNumber(type, 0);
                    while (steps < 2000) {
                        const Spin::Tick tick = spin.advance();
                        ++steps;
                        if (tick.passed) last = tick.number;
                        ends += tick.ended;
                        if (tick.stopped) break;
                    }
                    EXPECT_EQ(ends, 1);
                    EXPECT_EQ(last, number) << type << " " << number << " " << strength << " " << random;
                    EXPECT_EQ(numberUnderNeedle(spin.angle, type), number)
                        << type << " " << number << " " << strength << " " << random << " at " << spin.angle;
                    EXPECT_LT(steps, 400);
                }
            }
        }
    }
}

TEST(RouletteMotion, ATargetNearTheNextBoundaryBouncesBackShortOfIt) {
    // The largest jitter puts the target beyond the next boundary's reach: the wheel bounces.
    Spin spin = Spin::towards(7, 10, 3, 2147483647);
    bool bounced = false;
    float furthest = 0;
    for (int i = 0; i < 1000 && !spin.ended; ++i) {
        spin.advance();
        furthest = std::max(furthest, spin.angle);
        bounced = bounced || spin.bounced;
    }
    EXPECT_TRUE(bounced);
    EXPECT_LT(spin.angle, furthest);
    EXPECT_EQ(numberUnderNeedle(spin.angle, 10), 7);
    // A plain target in the middle of its segment runs in without a bounce.
    Spin calm = Spin::towards(7, 10, 3, 1 << 29);
    while (!calm.ended) calm.advance();
    EXPECT_FALSE(calm.bounced);
}

TEST(RouletteMotion, FiveTurnsTakeAboutFiveSecondsAndOneTurnAboutFour) {
    struct Case {
        int strength;
        int low, high;
    };
    for (const Case& c : {Case{3, 280, 360}, Case{1, 230, 320}}) {
        Spin spin = Spin::towards(4, 10, c.strength, 1 << 29);
        int steps = 0;
        while (!spin.ended) {
            spin.advance();
            ++steps;
        }
        EXPECT_GE(steps, c.low) << c.strength;
        EXPECT_LE(steps, c.high) << c.strength;
    }
}

TEST(RouletteMotion, DragsAreGradedByTheAngleOfEachMovement) {
    struct Case {
        float theta;
        int before, after;
    };
    for (const Case& c : {Case{16, 0, 3}, Case{15, 0, 2}, Case{11, 3, 2}, Case{10, 3, 1}, Case{5, 3, 1}, Case{4, 3, 0},
                          Case{1.5f, 3, 0}, Case{1, 2, 2}, Case{-20, 3, 3}}) {
        EXPECT_EQ(strengthOf(c.theta, c.before), c.after) << c.theta;
    }
    const engine::Point pivot{100, 100};
    // A quarter turn clockwise about the pivot: from above it to its right.
    EXPECT_NEAR(thetaDiff({150, 100}, {100, 150}, pivot), 90, 1e-4);
    EXPECT_NEAR(thetaDiff({100, 150}, {150, 100}, pivot), -90, 1e-4);
    EXPECT_NEAR(thetaDiff({150, 150}, {150, 150}, pivot), 0, 1e-6);
}

TEST(RouletteMotion, TheNeedleSwingsOutAndComesBackToRest) {
    for (bool forward : {true, false}) {
        NeedleSwing swing;
        swing.forward = forward;
        swing.swingDamping = 1.05f;
        float rotation = 0, furthest = 0;
        bool over = false;
        int steps = 0;
        while (!over && steps < 100) {
            rotation = swing.advance(rotation, over);
            furthest = forward ? std::min(furthest, rotation) : std::max(furthest, rotation);
            ++steps;
        }
        EXPECT_TRUE(over);
        EXPECT_EQ(rotation, 0);
        EXPECT_NEAR(std::fabs(furthest), 20, 1.5);
        EXPECT_GE(steps, 3);
        EXPECT_FALSE(swing.needleReturning);
    }
}

}  // namespace
