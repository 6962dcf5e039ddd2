#pragma once

#include "engine/base/color.h"
#include "engine/scene/game_object.h"

namespace engine {

/// An orthographic view of the world, centred on its object.
class Camera final : public Component {
public:
    explicit Camera(float halfHeight = 5) : orthographicSize(halfHeight) {}

    /// The camera that draws: the enabled one of the greatest depth, the youngest of equals. May be null.
    static Camera* Main();

    /// Half the height of the view, in world units.
    float orthographicSize;
    int depth = 0;
    Color background = kBlack;

    /// Width over height.
    static float Aspect();
    Affine WorldToScreen() const;
    Vec2 ScreenToWorld(Vec2 screenPixel) const { return WorldToScreen().Inverse() * screenPixel; }
};

}  // namespace engine
