/*
 * Moves objects frame by frame, makes digit codes and clamps vectors. For a hop, MoveTo awaits
 * itself for the way up and then runs its own loop for the way down.
 */
#include "core/utility.h"

#include <glm/common.hpp>

#include "core/locator.h"

namespace pellamora {
namespace {

constexpr float kCrouchSeconds = 0.3f;
constexpr float kHopHeight = 0.5f;

// A time of zero or less gives 1 at once, so the caller's loop reaches its goal in a single pass
// without a division by zero.
float Advanced(float progress, float time) {
    // Sums of frame times fall just short of round durations.
    const float next = time > 0 ? progress + Time().Delta() / time : 1;
    return next > 1 - 1e-5f ? 1 : next;
}

float Clamped(float value, std::optional<Vec2> range) {
    if (!range) return value;
    return value < range->x ? range->x : std::min(value, range->y);
}

}  // namespace

Routine Utility::MoveTo(Handle<GameObject> target, Vec3 from, Vec3 to, float time, bool jump, float step) {
    if (jump) {
        co_await WaitSeconds(kCrouchSeconds);
        if (!target) co_return;
        const Vec3 peak = from + Vec3{target->transform.scale.x / 2, kHopHeight, 0};
        co_await MoveTo(target, from, peak, time, /*jump=*/false);
    }
    for (float progress = 0; progress < 1 && target;) {
        progress = Advanced(progress, time);
        // Coming down, each frame starts from where the last one ended, so the fall speeds up.
        const Vec3 start = jump ? target->Position() : from;
        Vec3 at = Lerp(start, to, progress);
        // Truncation goes toward zero: with a step of 0.5, an offset of 1.3 becomes 1.0 and -1.3
        // becomes -1.0. At progress 1 it is skipped, so that the target ends on `to` itself.
        if (step > 0 && progress < 1) at = start + glm::trunc((at - start) / step) * step;
        target->SetPosition(at);
        co_await NextFrame();
    }
}

std::string Utility::GetRandomString() {
    std::string code(8, '0');
    for (char& digit : code) digit = static_cast<char>(Rng().Range(int{'0'}, int{'9'}));
    Log(LogFilter::Network, "Generated Random String - {}", code);
    return code;
}

Vec3 Extensions::ClampVector(Vec3 vector, const std::optional<Vec2>& x, const std::optional<Vec2>& y,
                             const std::optional<Vec2>& z) {
    return {Clamped(vector.x, x), Clamped(vector.y, y), Clamped(vector.z, z)};
}

}  // namespace pellamora
