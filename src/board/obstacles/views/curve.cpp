/*
 * Samples a shape into points with their running distance from the start, then finds positions by
 * distance instead of by the shape's own parameter. Arch and Winding only supply shapes; At and
 * HeadingAt read the samples.
 */
#include "board/obstacles/views/curve.h"

namespace pellamora {

using engine::Vec2;

namespace {

constexpr int kSegments = 192;
constexpr float kSwingLength = 1.45f;

// 0 at both ends and 1 in the middle; a quarter of the way gives 0.75.
float Hump(float t) {
    return 4 * t * (1 - t);
}

}  // namespace

Curve::Curve(const std::function<Vec2(float)>& shape) : points_{shape(0)}, distances_{0} {
    for (int i = 1; i <= kSegments; ++i) {
        const Vec2 point = shape(static_cast<float>(i) / kSegments);
        distances_.push_back(distances_.back() + engine::Length(point - points_.back()));
        points_.push_back(point);
    }
}

Curve Curve::Arch(Vec2 from, Vec2 to, float rise) {
    return Curve([=](float t) { return engine::Lerp(from, to, t) + Vec2(0, rise * Hump(t)); });
}

Curve Curve::Winding(Vec2 from, Vec2 to, float sway, float bend) {
    const float span = engine::Length(to - from);
    // For a way straight up this is (1, 0). Equal ends would divide by zero, so they get no
    // sideways direction.
    const Vec2 right = span > 0 ? Vec2(to.y - from.y, from.x - to.x) / span : Vec2();
    // A whole number of half waves brings the sine back to zero at `to`. A span of 5.8 gives 4
    // swings.
    const float swings = std::max(2.0f, std::round(span / kSwingLength));
    return Curve([=](float t) {
        const float swing = std::sin(swings * std::numbers::pi_v<float> * t);
        return engine::Lerp(from, to, t) + right * (sway * swing + bend * Hump(t));
    });
}

Vec2 Curve::At(float fraction) const {
    const float distance = engine::Clamp01(fraction) * Length();
    // The first sample beyond the distance, so the divisor below is above zero. With distances 0,
    // 2, 5 and a distance of 3, the result lies a third of the way from the second point to the
    // third.
    const auto after = std::ranges::upper_bound(distances_, distance);
    if (after == distances_.end()) return points_.back();
    const auto index = after - distances_.begin();
    return engine::Lerp(points_[index - 1], points_[index], (distance - after[-1]) / (after[0] - after[-1]));
}

float Curve::HeadingAt(float fraction) const {
    // At clamps its fraction, so at the ends the step is measured on one side only.
    const Vec2 way = At(fraction + 0.01f) - At(fraction - 0.01f);
    return engine::Degrees(std::atan2(way.y, way.x));
}

}  // namespace pellamora
