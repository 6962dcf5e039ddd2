/*
 * Builds and inverts the engine's affine mappings.
 */
#include "engine/base/math.h"

namespace engine {
namespace {

float Determinant(const Affine& m) {
    return m.x.x * m.y.y - m.x.y * m.y.x;
}

}  // namespace

Affine Affine::Placement(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Affine Affine::Inverse() const {
    if (!IsInvertible()) return {};
    const float determinant = Determinant(*this);
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    // The origin is still zero here, so this applies only the linear part: with scale 2 and origin
    // (6, 0) it gives (3, 0), and the inverse gets (-3, 0).
    inverse.origin = -(inverse * origin);
    return inverse;
}

}  // namespace engine
