/*
 * Fits the camera to the board and swings it up and down for a hit. The two components work apart:
 * one sets the zoom, the other the position.
 */
#include "tankgame/play/camera.h"

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "tankgame/objects.h"

namespace pellamora::Brastow {
namespace {

constexpr float kShakeHeight = 0.05f;
constexpr int kFramesPerSwing = 3;

}  // namespace

void CameraSizeHandler::Fit() {
    if (!container_) container_ = FindShown(kBoardObjectName);
    const Vec2 board = container_->Size();
    const Vec2 screen = Platform().ScreenSize();
    // The orthographic size is half the visible height. A 10 by 10 board on a 1080 by 1920 screen
    // needs a height of 17.8 to fit its width, so the size is 8.9.
    Object().Get<Camera>()->orthographicSize = std::max(board.y, board.x * screen.y / screen.x) / 2;
}

Routine CameraShake::Shake(float duration, float /*magnitude*/) {
    Log("Camera shake....!!");
    Vec3& position = Object().transform.position;
    const Vec3 rest = position;
    float height = kShakeHeight;
    float elapsed = 0;
    for (int frame = 0; elapsed < duration; ++frame) {
        // A frozen game would otherwise tremble for as long as it stands still.
        if (frame % kFramesPerSwing == 0 && Time().Delta() > 0) height = -height;
        position.y = height;
        elapsed += Time().Delta();
        co_await NextFrame{};
    }
    position = rest;
}

}  // namespace pellamora::Brastow
