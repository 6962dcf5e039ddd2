#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#define GLM_FORCE_CTOR_INIT
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}
constexpr float Degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
inline float Length(Vec2 v) {
    return std::hypot(v.x, v.y);
}

/// Not clamped, so that an easing may overshoot. Exact at both ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    /// The point at a fraction of each side: (0, 0) is `min` and (1, 1) is `max`.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

/// A mapping of the plane: where it takes the two axes and the origin. `a * b` applies `b` first.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    static Affine Translation(Vec2 offset) { return {.origin = offset}; }
    static Affine Scaling(Vec2 factor) { return {{factor.x, 0}, {0, factor.y}}; }
    /// Scales, then turns x towards y, then moves.
    static Affine Placement(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator*(Vec2 p) const {
        return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y};
    }
    // Inline, since every frame does these for each thing drawn.
    Affine operator*(const Affine& inner) const {
        const Affine linear{x, y};
        return {linear * inner.x, linear * inner.y, *this * inner.origin};
    }
    bool IsInvertible() const {
        const float determinant = x.x * y.y - x.y * y.x;
        return std::isfinite(determinant + origin.x + origin.y) && std::abs(determinant) > 1e-12f;
    }
    /// The identity when there is no inverse.
    Affine Inverse() const;
    /// The smallest upright rectangle around the mapped `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(*this * rect.Centre(), {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                                    std::abs(x.y * size.x) + std::abs(y.y * size.y)});
    }
};

}  // namespace engine
