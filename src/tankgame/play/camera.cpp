#include "tankgame/play/camera.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "tankgame/objects.h"

namespace pellamora::Brastow {
namespace {

constexpr float kShakeHeight = 0.05f;
constexpr int kFramesPerSwing = 3;

}  // namespace

void CameraSizeHandler::Fit() {
    if (!container_) container_ = FindShown("GameContainer");
    const Vec2 board = container_->Size();
    const Vec2 screen = engine::Platform().ScreenSize();
    Object().Get<engine::Camera>()->orthographicSize = std::max(board.y, board.x * screen.y / screen.x) / 2;
}

engine::Routine CameraShake::Shake(float duration, float /*magnitude*/) {
    engine::Log("Camera shake....!!");
    engine::Vec3& position = Object().transform.position;
    const engine::Vec3 rest = position;
    float height = kShakeHeight;
    float elapsed = 0;
    for (int frame = 0; elapsed < duration; ++frame) {
        // A frozen game would otherwise tremble for as long as it stands still.
        if (frame % kFramesPerSwing == 0 && engine::Time().Delta() > 0) height = -height;
        position.y = height;
        elapsed += engine::Time().Delta();
        co_await engine::NextFrame{};
    }
    position = rest;
}

}  // namespace pellamora::Brastow
