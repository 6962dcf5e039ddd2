/*
 * Runs tweens, each moved on once a frame by RunFrame until its time is up, its owner is gone or
 * it is stopped. Stopping or ending only clears the owner; RunFrame removes such entries after its
 * walk, so callbacks can start and stop tweens during it.
 */
#include "engine/animation/tween.h"

#include "engine/base/clock.h"

namespace engine {

Tween& TweenRunner::Run(const Tracked& owner, Tween tween) {
    if (!tween.key.empty()) Stop(owner, tween.key);
    // A list keeps its elements in place, so the reference holds until the tween is removed.
    return running_.emplace_back(Running{owner, std::move(tween)}).tween;
}

void TweenRunner::Stop(const Tracked& owner, std::string_view key) {
    for (Running& running : running_) {
        if (running.owner.Get() == &owner && (key.empty() || running.tween.key == key))
            running.owner = nullptr;
    }
}

template <class T>
Tween& TweenRunner::Blend(GameObject& object, const char* key, T& value, T to, float seconds, Ease ease) {
    // Writes straight into the object, which is why the object must be the owner: no update runs
    // once it is gone.
    const auto update = [&value, from = value, to](float t) { value = Lerp(from, to, t); };
    return Run(object, {.key = key, .seconds = seconds, .ease = ease, .onUpdate = update});
}

Tween& TweenRunner::MoveTo(GameObject& object, Vec2 localPosition, float seconds, Ease ease) {
    Vec3& position = object.transform.position;
    return Blend(object, "position", position, Vec3(localPosition, position.z), seconds, ease);
}

Tween& TweenRunner::ScaleTo(GameObject& object, Vec2 scale, float seconds, Ease ease) {
    return Blend(object, "scale", object.transform.scale, scale, seconds, ease);
}

Tween& TweenRunner::RotateTo(GameObject& object, float degrees, float seconds, Ease ease) {
    return Blend(object, "rotation", object.transform.rotation, degrees, seconds, ease);
}

Tween& TweenRunner::FadeTo(GameObject& object, float opacity, float seconds, Ease ease) {
    return Blend(object, "opacity", object.opacity, opacity, seconds, ease);
}

void TweenRunner::RunFrame() {
    // Those that a callback adds begin in the next frame.
    auto each = running_.begin();
    for (std::size_t count = running_.size(); count > 0; --count, ++each) {
        if (each->owner) Advance(*each);
    }
    running_.remove_if([](const Running& running) { return !running.owner; });
}

void TweenRunner::Advance(Running& running) {
    const Tween& tween = running.tween;
    running.elapsed += tween.realTime ? Time().RealDelta() : Time().Delta();
    const float played = running.elapsed - tween.delay;
    if (played < 0) return;

    // A tween of 0 seconds ends here at once with 1, and never reaches the division.
    const bool ends = played >= tween.seconds - 1e-4f;
    if (tween.onUpdate) tween.onUpdate(ends ? 1 : Eased(tween.ease, played / tween.seconds));
    // If onUpdate stopped the tween, the owner is already null and onEnd is not called.
    if (!ends || !std::exchange(running.owner, nullptr)) return;
    if (tween.onEnd) tween.onEnd();
}

}  // namespace engine
