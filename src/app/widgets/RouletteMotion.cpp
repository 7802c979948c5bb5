/*
 * Turns a wheel angle into segments and numbers, and steps a spin and its needle one tick at a
 * time. Spin::towards fixes a resting angle through toAngle. Each Spin::advance then counts a
 * passed boundary, tests for the end, bounces or slows, and moves the angle last. The damping it
 * reports with a passed boundary is meant for NeedleSwing, whose advance keeps its own state
 * between calls.
 */
#include "app/widgets/RouletteMotion.h"

#include <cmath>

namespace roulette {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

/// The distance between two angles, cut to hundredths.
float hundredths(float a, float b) {
    return std::fabs(std::trunc(100 * a - 100 * b)) / 100;
}

}  // namespace

int segment(int type) {
    return 360 / type;
}

int bounceReach(int type) {
    return 360 / (3 * type);
}

float nextBoundary(int type, int passCount) {
    return static_cast<float>(segment(type) * (passCount + 1) - 30);
}

int currentNumber(int type, int passCount) {
    const int off = type == 6 ? 1 : 2;
    // The number falls by one per boundary and wraps: on a wheel of 10, 0 passed gives 7 and so 8,
    // while 8 passed gives -1, lifted to 9 and so 10.
    int remainder = (type - off - 1 - passCount) % type;
    if (remainder < 0) remainder += type;
    return remainder + 1;
}

float thetaDiff(engine::Point current, engine::Point previous, engine::Point pivot) {
    const engine::Point a = current - pivot;
    const engine::Point p = previous - pivot;
    const double cross = static_cast<double>(p.x) * a.y - static_cast<double>(p.y) * a.x;
    const double dot = static_cast<double>(p.x) * a.x + static_cast<double>(p.y) * a.y;
    // The minus makes clockwise positive with y upwards: from (0, 1) to (1, 0) about the origin,
    // cross is -1 and dot 0, which gives 90.
    return static_cast<float>(-std::atan2(cross, dot) * kDegreesPerRadian);
}

int strengthOf(float theta, int strength) {
    if (theta > 15) return 3;
    if (theta > 10) return 2;
    if (theta > 4) return 1;
    if (theta > 1) return 0;
    return strength;
}

float toAngle(int number, int type, int turns, int random) {
    const int seg = segment(type);
    const int off7 = type == 6 ? 4 : 7;
    const int jitter = static_cast<int>(static_cast<float>(seg - 10) * (static_cast<float>(random) / 2147483648.f));
    const int k = ((off7 - number + type) % type + type) % type;
    // For number 8 of 10, one turn and random 0, k is 9 and a is 324 + 36 - 25 = 335, so the
    // result is 335 + 12 + 360 = 707, between the boundaries at 690 and 726. Jitter can carry the
    // aim past 726; the bounce in Spin::advance then brings it back.
    const int a = ((jitter + seg * k + seg - 25) % 360 + 360) % 360;
    return static_cast<float>(a + bounceReach(type) + turns * 360);
}

Spin Spin::towards(int number, int type, int strength, int random) {
    Spin spin;
    spin.type = type;
    spin.needleDamping = 1.05f;
    spin.needleDampingStep = static_cast<float>(3 - strength) * 0.02f;
    spin.to = toAngle(number, type, 2 * strength - 1, random);
    return spin;
}

Spin::Tick Spin::advance() {
    Tick tick;
    const float boundary = nextBoundary(type, passCount);
    const bool near = boundary < angle + 2;
    // At most one boundary is counted per call, so when a step spans more than a segment the later
    // calls catch up.
    if (boundary < angle) {
        tick.passed = true;
        tick.damping = needleDamping;
        ++passCount;
        needleDamping += needleDampingStep;
        needleDampingStep += 0.001f;
        tick.number = currentNumber(type, passCount);
    }
    if (hundredths(angle, to) < 0.2f) {
        angle = to;
        tick.stopped = true;
        if (!ended) tick.ended = true;
        ended = true;
    }
    const float distance = hundredths(to, angle);
    if (!bounced && distance < static_cast<float>(bounceReach(type)) && near) {
        // Reverses the step of the previous call, so this must come before any new step is worked
        // out. The aim is mirrored about the present angle: at 725 with an aim of 730, it becomes
        // 720.
        step *= -1.1f;
        bounced = true;
        to -= 2 * distance;
    } else {
        step = (to - angle) / 35;
    }
    angle += step;
    return tick;
}

float NeedleSwing::advance(float rotation, bool& over) {
    const float limit = forward ? -kNeedleLimit : kNeedleLimit;
    // With damping 2 the way out runs -10, -15, -17.5, halving the gap to the limit; on the way
    // back the gap grows by half each call. Damping must stay above 1, since at exactly 1 the
    // needle lands on the limit and the gap stays 0.
    rotation += needleReturning ? (rotation - limit) / swingDamping : (limit - rotation) / swingDamping;
    if (forward ? needleLastAngle < limit + 1 : needleLastAngle > limit - 1) needleReturning = true;
    over = false;
    if (needleReturning && (forward ? needleLastAngle > -1 : needleLastAngle < 1)) {
        rotation = 0;
        needleReturning = false;
        over = true;
    }
    needleLastAngle = rotation;
    return rotation;
}

}  // namespace roulette
