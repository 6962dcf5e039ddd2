#pragma once

#include "board/obstacles/views/curve.h"
#include "core/prelude.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"

namespace pellamora {

/// Lets one ride clip serve any two cells: moves its object along the route as the clip's "journey" joint
/// goes from x = 0 to 100, and hangs a character in the clip's colour on its "seat" joint.
class RideView final : public Component {
public:
    /// `rider` is on a child of the object that follows the seat. `signs` is shown for as long as the ride
    /// is.
    RideView(Curve route, ClipPlayer& vehicle, Animator& rider, GameObject& signs);

protected:
    void OnEnable() override { ShowSigns(true); }
    void OnDisable() override { ShowSigns(false); }
    void OnLateUpdate() override;

private:
    void ShowSigns(bool shown);
    void SetRiding(bool riding);
    void FollowClip();

    Curve route_;
    Handle<ClipPlayer> vehicle_;
    Handle<Animator> rider_;
    Handle<GameObject> signs_;
    std::string_view playing_;
};

}  // namespace pellamora
