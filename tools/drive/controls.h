#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/input/pointer_target.h"

namespace pellamora::drive {

struct Control {
    Handle<PointerTarget> target;
    std::string text;
    /// Screen pixels, as it lies now: possibly scrolled out of view.
    Rect rect;
};

/// Those that a tap would reach now or after scrolling their list, frontmost first.
std::vector<Control> ReachableControls();

/// Scrolls the control into view if need be, and finds a pixel at which a tap would reach it.
std::optional<Vec2> Reveal(const PointerTarget& target);

}  // namespace pellamora::drive
