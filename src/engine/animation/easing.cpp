/*
 * Maps the progress of an animation onto a curve, chosen by enum value or looked up by name.
 * Progress at or beyond either end gives exactly 0 or 1, but some curves leave that range on the
 * way.
 */
#include "engine/animation/easing.h"

#include <array>

#include "engine/base/math.h"

namespace engine {
namespace {

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Falls to about -0.1 near t = 0.42 before it rises to 1.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three rebounds, each half as long as the one before.
float OutBounce(float t) {
    const float x = t * 2.75f;
    if (x < 1) return x * x;
    const float halfWidth = x < 2 ? 0.5f : x < 2.5f ? 0.25f : 0.125f;
    // At t = 0.5, x is 1.375, in the rebound from 1 to 2 with its middle at 1.5. The result is 1 -
    // 0.25 + 0.0156, about 0.766.
    const float fromPeak = x - (3 - 3 * halfWidth);
    return 1 - halfWidth * halfWidth + fromPeak * fromPeak;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    // OutElastic needs this to land on 1, as its formula gives about 1.0005 there. Step makes its
    // whole jump here.
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutSine: return (1 - std::cos(Radians(180 * t))) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(left);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(Radians(1200 * t));
    }
    return t;
}

std::optional<Ease> EaseNamed(std::string_view name) {
    // The index becomes the enum value, so the names must stand in the order of Ease: "outQuad",
    // at index 3, becomes value 3.
    constexpr std::array<std::string_view, 11> kNames{"linear",    "step",      "inQuad",    "outQuad",
                                                      "inOutSine", "inCubic",   "outCubic",  "inBack",
                                                      "outBack",   "outBounce", "outElastic"};
    const auto* found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<Ease>(found - kNames.begin());
}

}  // namespace engine
