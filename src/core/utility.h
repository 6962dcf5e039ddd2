#pragma once

#include <optional>
#include <string>

#include "core/prelude.h"

namespace pellamora {
namespace Utility {

/// Moves `target` between two world positions in `time` seconds, and ends a frame after it has arrived or
/// as soon as it is gone. With `jump` it crouches for 0.3 s, hops up in `time` and comes down in as long
/// again. With a `step`, it lies on whole steps from `from` until it arrives, nearer `from`.
Routine MoveTo(Handle<GameObject> target, Vec3 from, Vec3 to, float time, bool jump, float step = 0);

/// A room code: eight digits from 0 to 8.
std::string GetRandomString();

void ShuffleArray(Random& random, auto& array) {
    for (auto count = static_cast<int>(std::size(array)); count >= 2; --count) {
        std::swap(array[count - 1], array[random.Range(0, count)]);
    }
}

/// Where a port keeps a control clear of a notch. A window has none.
inline void ApplySafeArea(GameObject&) {}

}  // namespace Utility

namespace Extensions {

/// Each range is (minimum, maximum); an axis without one keeps its value.
Vec3 ClampVector(Vec3 vector, const std::optional<Vec2>& x, const std::optional<Vec2>& y = {},
                 const std::optional<Vec2>& z = {});

}  // namespace Extensions
}  // namespace pellamora
