#pragma once

#include <vector>

#include "engine/base/math.h"

namespace pellamora {

/// The geometry of a cell at rest, in the world. A lift does not change it.
struct BlockMeta {
    engine::Vec3 Center;
    engine::Vec2 Size;
    engine::Vec3 Position;
    engine::Vec3 Front, Back, Left, Right;
    /// Above, left of, below and right of the centre.
    engine::Vec3 FrontRight, FrontLeft, BackLeft, BackRight;
};

BlockMeta MeasureBlock(engine::Vec3 position, engine::Vec2 size, engine::Vec2 centerOffset,
                       engine::Vec2 posOffset);

/// Where up to four pieces stand, in the order of their arrival.
std::vector<engine::Vec3> SlotsFor(const BlockMeta& meta, int occupants);

}  // namespace pellamora
