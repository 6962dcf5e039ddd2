#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"

namespace pellamora {

/// A line through the world, measured by its length so that what moves along it keeps an even pace.
class Curve {
public:
    /// `shape` gives the points from 0 to 1, at any pace.
    explicit Curve(const std::function<engine::Vec2(float)>& shape);

    /// From `from` to `to`, the middle raised by `rise`.
    static Curve Arch(engine::Vec2 from, engine::Vec2 to, float rise);
    /// From `from` to `to`, swinging `sway` to either side in turn, the middle moved `bend` to the right.
    static Curve Winding(engine::Vec2 from, engine::Vec2 to, float sway, float bend);

    float Length() const { return distances_.back(); }
    /// The point at a fraction of the length.
    engine::Vec2 At(float fraction) const;
    /// The way it leads there, in degrees anticlockwise from x.
    float HeadingAt(float fraction) const;

private:
    std::vector<engine::Vec2> points_;
    std::vector<float> distances_;
};

}  // namespace pellamora
