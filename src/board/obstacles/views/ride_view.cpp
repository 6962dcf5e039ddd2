/*
 * Carries a vehicle along its route and seats a rider on it while a ride clip plays. OnLateUpdate
 * watches for a change of clip, lets SetRiding switch the looks, and calls FollowClip for as long
 * as the ride lasts.
 */
#include "board/obstacles/views/ride_view.h"

#include "core/sorting_layers.h"
#include "engine/animation/tween.h"

namespace pellamora {
namespace {

constexpr float kReturnSeconds = 0.5f;

}  // namespace

RideView::RideView(Curve route, ClipPlayer& vehicle, Animator& rider, GameObject& signs)
    : route_(std::move(route)), vehicle_(vehicle), rider_(rider), signs_(signs) {}

void RideView::ShowSigns(bool shown) {
    if (signs_) signs_->SetActive(shown);
}

void RideView::OnLateUpdate() {
    const std::string_view playing = vehicle_->IsPlaying() ? vehicle_->ClipName() : "";
    // A ride is told by its palette: a clip played without one counts as waiting.
    const bool riding = !playing.empty() && !vehicle_->ClipPalette().empty();
    if (std::exchange(playing_, playing) != playing) SetRiding(riding);
    if (riding) FollowClip();
}

void RideView::SetRiding(bool riding) {
    // Only the layer changes, so the orders still decide whether the rider is in front.
    vehicle_->sorting.layer = rider_->sorting.layer = riding ? layer::Effects : layer::Character;
    rider_->Object().SetActive(riding);
    if (riding) {
        rider_->SetPalettes(std::string(vehicle_->ClipPalette()));
        rider_->Play("Ride");
        return;
    }

    // A ride that waits at its start again comes back there gently.
    const Vec2 arrival = Object().transform.position;
    FollowClip();
    // On a route of length 8, a jump back of more than 2 fades in.
    if (Length(Vec2(Object().transform.position) - arrival) > route_.Length() / 4) {
        Object().opacity = 0;
        Tweens().FadeTo(Object(), 1, kReturnSeconds);
    }
}

void RideView::FollowClip() {
    // A joint at x = 50 gives the middle of the route.
    Object().transform.position = Vec3(route_.At(vehicle_->PartTransform("journey").origin.x / 100), 0);

    const Affine joint = vehicle_->PartTransform("seat");
    Transform& seat = rider_->Object().Parent()->transform;
    seat.position = Vec3(joint.origin / kPixelsPerUnit, 0);
    // The joint's x axis gives the angle: (0, 2) means 90 degrees at a scale of 2.
    seat.rotation = Degrees(std::atan2(joint.x.y, joint.x.x));
    seat.scale = {Length(joint.x), Length(joint.y)};
}

}  // namespace pellamora
