#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    Step,
    InQuad,
    OutQuad,
    InOutSine,
    InCubic,
    OutCubic,
    InBack,
    OutBack,
    OutBounce,
    OutElastic
};

/// From 0 at `t` = 0 to 1 at `t` = 1; some overshoot on the way.
float Eased(Ease ease, float t);
/// By the names of the animation files, such as "outBack".
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace engine
