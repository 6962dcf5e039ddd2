/*
 * Cameras enter a shared list when enabled and leave it when disabled, and the main one is picked
 * by scanning that list.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/platform/platform.h"

namespace engine {
namespace {

/// Those that are enabled on active objects.
std::vector<Camera*>& Running() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Running()) {
        // Ages rise with creation, so re-enabling a camera, which moves it to the list's end, does
        // not change the winner.
        const bool better = !main || camera->depth > main->depth ||
                            (camera->depth == main->depth && camera->age_ > main->age_);
        if (better) main = camera;
    }
    return main;
}

void Camera::OnEnable() {
    Running().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Running(), this);
}

float Camera::Aspect() {
    return Platform().ScreenSize().x / Platform().ScreenSize().y;
}

Affine Camera::WorldToScreen() const {
    const Vec2 screen = Platform().ScreenSize();
    // A half height of 5 on a screen 1000 pixels high gives 1000 / 10 = 100.
    const float pixelsPerUnit = screen.y / (2 * orthographicSize);
    const Affine view = Affine::Placement(Object().Position(), Object().transform.rotation, {1, 1});
    // The inverse takes the camera's position to the origin, which then lands mid-screen; y is
    // negated because screen rows grow downwards.
    return Affine::Placement(screen / 2.0f, 0, {pixelsPerUnit, -pixelsPerUnit}) * view.Inverse();
}

}  // namespace engine
