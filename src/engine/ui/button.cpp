#include "engine/ui/button.h"

#include "engine/base/clock.h"
#include "engine/ui/pointer_router.h"

namespace engine {

void Button::OnLateUpdate() {
    if (!face) return;
    constexpr float kRiseSeconds = 0.09f;
    // Down at once, so that even the shortest tap shows.
    sunk_ = Pointer().Pressed() == this ? 1 : Clamp01(sunk_ - Time().RealDelta() / kRiseSeconds);
    face->transform.position.y = -sinkDepth * sunk_;
    face->transform.scale = Vec2(Lerp(1.0f, pressedScale, sunk_));
    face->opacity = interactable ? 1 : disabledOpacity;
}

}  // namespace engine
