#include "engine/render/camera.h"

#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"

namespace engine {

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Scenes().FindComponents<Camera>()) {
        if (camera->IsEnabled() && (!main || camera->depth >= main->depth)) main = camera;
    }
    return main;
}

float Camera::Aspect() {
    return Platform().ScreenSize().x / Platform().ScreenSize().y;
}

Affine Camera::WorldToScreen() const {
    const Vec2 screen = Platform().ScreenSize();
    const float pixelsPerUnit = screen.y / (2 * orthographicSize);
    const Affine view = Affine::Placement(Object().Position(), Object().transform.rotation, {1, 1});
    return Affine::Placement(screen / 2.0f, 0, {pixelsPerUnit, -pixelsPerUnit}) * view.Inverse();
}

}  // namespace engine
