#pragma once

#include "board/camera/player_camera.h"
#include "engine/render/painter.h"
#include "engine/render/visual.h"

namespace pellamora {

/// A developer's aid: a white box around what the camera on its object sees when it is not zoomed in.
class CameraOutline final : public Renderer {
public:
    void Draw(Painter& painter, const Placement& at) override {
        constexpr float kLineWidth = 0.1f;
        const auto& camera = *Object().Get<PlayerCamera>();
        const Vec2 view{camera.CameraWidth, camera.CameraHeight};
        for (const float side : {-0.5f, 0.5f}) {
            painter.Fill(Rect::Around({0, side * view.y}, {view.x, kLineWidth}), at.toScreen, kWhite);
            painter.Fill(Rect::Around({side * view.x, 0}, {kLineWidth, view.y}), at.toScreen, kWhite);
        }
    }
};

}  // namespace pellamora
