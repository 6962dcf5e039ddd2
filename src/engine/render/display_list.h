#pragma once

#include <vector>

#include "engine/render/visual.h"

namespace engine {

struct DisplayItem {
    Visual* visual{};
    Placement at;
};

/// Every active visual, from back to front. Drawing and tapping both go by it, so they cannot disagree.
std::vector<DisplayItem> BuildDisplayList();

}  // namespace engine
