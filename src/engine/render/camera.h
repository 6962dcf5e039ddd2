#pragma once

#include <cstdint>

#include "engine/base/color.h"
#include "engine/scene/game_object.h"

namespace engine {

/// An orthographic view of the world, centred on its object.
class Camera final : public Component {
public:
    explicit Camera(float halfHeight = 5) : orthographicSize(halfHeight) {}

    /// The camera that draws: the enabled one of the greatest depth, the youngest of equals. May be null.
    /// Kept as cameras come and go, since every frame asks for it.
    static Camera* Main();

    /// Half the height of the view, in world units.
    float orthographicSize;
    int depth = 0;
    Color background = kBlack;

    /// Width over height.
    static float Aspect();
    Affine WorldToScreen() const;
    Vec2 ScreenToWorld(Vec2 screenPixel) const { return WorldToScreen().Inverse() * screenPixel; }

protected:
    void OnCreate() override { age_ = ++made_; }
    void OnEnable() override;
    void OnDisable() override;

private:
    inline static std::uint64_t made_ = 0;
    std::uint64_t age_ = 0;
};

}  // namespace engine
