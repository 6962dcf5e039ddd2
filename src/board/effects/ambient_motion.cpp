/*
 * Animates a prop by writing its position, rotation or opacity each frame from its age and the
 * motion it was given. OnStart records the resting place first, and the position is set from there
 * instead of being added to, so errors do not build up. A meteor is the exception: something else
 * moves it, and only its fading and its return are handled here.
 */
#include "board/effects/ambient_motion.h"

namespace pellamora {
namespace {

constexpr double kSecondsBetweenMeteors = 7;

}  // namespace

void AmbientMotion::OnStart() {
    home_ = Object().transform.position;
    age_ = CosmeticRng().Range(0.0f, 7.0f);  // So that neighbours are out of step.
}

void AmbientMotion::OnUpdate() {
    age_ += Time().Delta();
    Transform& transform = Object().transform;
    switch (motion_) {
        case PropMotion::Sway: transform.rotation = 5 * Wave(3); break;
        case PropMotion::Bob: transform.position = home_ + Vec3(0, 0.07f * Wave(2.2f), 0); break;
        case PropMotion::Drift:
            transform.position = home_ + Vec3(0.6f * Wave(9), 0.1f * Wave(2.6f), 0);
            break;
        // Runs between 0.3 and 1, so the prop never vanishes completely.
        case PropMotion::Twinkle: Object().opacity = 0.65f + 0.35f * Wave(1.9f); break;
        // A full turn takes 12 seconds; the remainder keeps the angle small however long the scene
        // runs.
        case PropMotion::Turn: transform.rotation = static_cast<float>(std::fmod(-30 * age_, 360)); break;
        case PropMotion::Meteor: RepeatFlight(); break;
        case PropMotion::Still:
        case PropMotion::Spin: break;
    }
}

float AmbientMotion::Wave(float period) const {
    return static_cast<float>(std::sin(age_ * 2 * std::numbers::pi / period));
}

/// Its body does the flying; this fades it in and out and brings it back.
void AmbientMotion::RepeatFlight() {
    if (age_ >= kSecondsBetweenMeteors) {
        age_ = 0;
        // Only the place is reset. The velocity belongs to the body, which flies the same way
        // again.
        Object().transform.position = home_;
    }
    const float flown = Length(Vec2(Object().transform.position - home_));
    // Fades in over the first unit of distance and out between 6 and 7, and stays invisible beyond
    // that.
    Object().opacity = Clamp01(std::min(flown, 7 - flown));
}

}  // namespace pellamora
