/*
 * Turns pointer, touches and wheel into camera movement and zoom. Touch and mouse share Drag,
 * which remembers the held world point between frames; touch closes the whole gap at once, the
 * mouse a part of it each frame.
 */
#include "board/camera/camera_input.h"

#include "board/camera/player_camera.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_router.h"

namespace pellamora {
namespace {

constexpr float kZoomPerPinchedPixel = 0.001f;
constexpr float kZoomPerNotch = 0.1f;
/// How much of the way to the mouse the view covers in a second.
constexpr float kMouseFollowRate = 10;

}  // namespace

void CameraSteering::Drag(float share) {
    const Vec2 pointer = playerCamera.MainCamera->ScreenToWorld(Input().PointerPosition());
    if (Input().PointerPressed()) {
        // A press that begins over the UI holds no point, so the drag that follows leaves the
        // camera still.
        touchPos_ = PointerRouter::IsPointerOverUi() ? std::nullopt : std::optional(pointer);
    }
    if (!Input().PointerHeld()) LetGo();
    // With x 3 held and the pointer now at x 2, a share of 1 moves the camera by +1, which puts 3
    // under the pointer again.
    if (touchPos_) playerCamera.Object().transform.position += Vec3((*touchPos_ - pointer) * share, 0);
}

void CameraTouch::Pan() {
    Input().Touches().size() > 1 || isZooming_ ? LetGo() : Drag(1);
}

void CameraTouch::Zoom() {
    const std::vector<Touch>& touches = Input().Touches();
    if (touches.empty()) isZooming_ = false;
    if (touches.size() != 2) return;

    const Vec2 spread = touches[0].position - touches[1].position;
    // Fingers 300 pixels apart that moved 50 apart in this frame were at 250, which zooms in by 50
    // * 0.001 = 0.05.
    const Vec2 before = spread - (touches[0].movement - touches[1].movement);
    playerCamera.ZoomIn((Length(spread) - Length(before)) * kZoomPerPinchedPixel);
    isZooming_ = true;
}

void CameraMouse::Pan() {
    // Clamped so that a frame longer than a tenth of a second closes the gap and does not
    // overshoot it.
    Drag(Clamp01(Time().Delta() * kMouseFollowRate));
}

void CameraMouse::Zoom() {
    playerCamera.ZoomIn(Input().Wheel() * kZoomPerNotch);
}

}  // namespace pellamora
