#pragma once

#include "engine/core/Geometry.h"

// The motion of the roulette wheel, in steps of 1/60 s: where its boundaries lie, which number shows under the
// needle, where a spin aims, how it slows and bounces, and how the needle swings. Angles are degrees, clockwise.

namespace roulette {

/// Segments of 36 degrees on a wheel of 10, 60 on a wheel of 6.
int segment(int type);
/// A third of a segment in whole degrees, 12 on a wheel of 10 and 20 on a wheel of 6: how near its end a spin may
/// bounce, and a part of where it aims.
int bounceReach(int type);
/// The wheel angle at which the boundary after `passCount` passed ones reaches the needle.
float nextBoundary(int type, int passCount);
/// The number under the needle after `passCount` boundaries: with the wheel at rest 8 of 10, 5 of 6.
int currentNumber(int type, int passCount);
/// The clockwise angle that a finger swept about the pivot from its previous place to its present one.
float thetaDiff(engine::Point current, engine::Point previous, engine::Point pivot);
/// How hard a drag of `theta` degrees in one movement flicks: 3 hardest, 0 too weak; none for less.
int strengthOf(float theta, int strength);
/// Where a spin to `number` comes to rest, `turns` whole turns away; `random` from 0 to 2³¹ − 1 shifts it
/// inside the number's segment.
float toAngle(int number, int type, int turns, int random);

/// A result spin: each step covers 1/35 of the way left, and once near its end the wheel may bounce back off the
/// next boundary.
struct Spin {
    int type = 10;
    float angle = 0;
    float to = 0;
    float step = 0;
    int passCount = 0;
    float needleDamping = 1.05f;
    float needleDampingStep = 0;
    bool bounced = false;
    bool ended = false;

    /// What one step did.
    struct Tick {
        /// A boundary passed the needle: the needle swings with this damping and the number changed.
        bool passed = false;
        float damping = 0;
        int number = 0;
        /// The spin has just come to rest; this happens once.
        bool ended = false;
        /// The spin is over: no more steps.
        bool stopped = false;
    };

    /// Strength 1 to 3 gives 1, 3 or 5 turns, and a needle that slows the weaker the flick.
    static Spin towards(int number, int type, int strength, int random);
    Tick advance();
};

/// A needle swing: out towards the limit and back to 0.
struct NeedleSwing {
    /// Forward swings go out towards −20 degrees, backward ones towards +20.
    bool forward = true;
    bool needleReturning = false;
    float needleLastAngle = 0;
    float swingDamping = 2.0f;

    static constexpr float kNeedleLimit = 20;
    /// The needle's next angle from its present one, and whether the swing is over.
    float advance(float rotation, bool& over);
};

}  // namespace roulette
