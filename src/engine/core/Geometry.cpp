/*
 * Holds the geometry that needs the maths library: lengths, overlaps, and building, applying and
 * inverting affine maps.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

}  // namespace

float Point::length() const {
    return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const {
    // Ranges 0 to 10 and 20 to 30 give low 20 and high 10; the difference of -10 is raised to 0,
    // so the result is empty.
    const Point low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Point high{std::min(right(), other.right()), std::min(top(), other.top())};
    return {low, {std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f)}};
}

Transform Transform::rotation(float degrees) {
    const float sine = std::sin(degrees * kRadiansPerDegree);
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    // At 90 degrees the point (1, 0) maps to (0, -1), which is clockwise with y pointing up.
    return {cosine, -sine, sine, cosine, 0, 0};
}

Transform Transform::skewing(float degreesX, float degreesY) {
    return {1, std::tan(degreesY * kRadiansPerDegree), std::tan(degreesX * kRadiansPerDegree), 1, 0, 0};
}

Rect Transform::apply(const Rect& rect) const {
    // Absolute values add up the reach of both sides, so turning or mirroring cannot make the box
    // negative.
    const Size half{(std::abs(a * rect.size.width) + std::abs(c * rect.size.height)) / 2,
                    (std::abs(b * rect.size.width) + std::abs(d * rect.size.height)) / 2};
    return {apply(rect.centre()) - Point{half.width, half.height}, half * 2};
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = a * d - b * c;
    // Rejects zero, subnormal, infinite and NaN determinants before the division.
    if (!std::isnormal(determinant)) return std::nullopt;
    const float k = 1 / determinant;
    return Transform{k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

}  // namespace engine
