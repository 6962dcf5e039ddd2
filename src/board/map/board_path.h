// Lays cells out along the lines that a board file draws.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace pellamora {

/// `count` evenly spaced places from the first to the last of `through`, along the line that joins them.
/// Its corners are rounded off, starting at most `rounding` away from each.
std::vector<engine::Vec2> SpreadAlong(const std::vector<engine::Vec2>& through, float rounding, int count);

}  // namespace pellamora
