#pragma once

#include <memory>

#include "board/camera/camera_input.h"
#include "board/camera/camera_range.h"
#include "engine/render/camera.h"

namespace pellamora {

class Map;
class Player;

/// The camera of a match. It fits the board's width to the screen, glides to where things happen, and in
/// between lets the player drag and zoom within the board.
class PlayerCamera final : public Component {
public:
    /// Seconds of the glide at the start of a turn.
    float focusTime = 0;
    float ZoomSpeed = 0;
    /// How far the orthographic size may shrink below CameraSize.
    int MaxZoom = 0;
    /// The design pixels at the bottom and the top of the screen that the panels and the banner cover.
    float coveredBelow = 0;
    float coveredAbove = 0;
    /// The camera on its own object, unless the template names another.
    Handle<Camera> MainCamera;

    /// The orthographic size that fits the board's width, and the view at that size.
    float CameraSize = 0;
    float CameraWidth = 0;
    float CameraHeight = 0;

    /// The board must be loaded.
    void Setup();

    // Each of these undoes the zoom and starts a glide.
    void PanToPlayerBlock(Player& player);
    void PanToEndBLock(Vec3 endBlock, float seconds) { StartRoutine(PanToPlayer(endBlock, seconds)); }
    Routine PanToPlayer(Vec3 playerPos, float seconds);

    /// Shrinks the view by `amount` times ZoomSpeed, within the limits of the zoom.
    void ZoomIn(float amount);
    void CameraViewAdjustment();
    void UpdateCameraSize();
    void CalculateExtents();
    void ClampCameraToBounds();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    Vec3 Clamped(Vec3 position) const;

    Handle<Map> map_;
    std::unique_ptr<ICameraPan> cameraPan_;
    std::unique_ptr<ICameraZoom> cameraZoom_;
    Span xExtents_;
    Span yExtents_;
    /// From the foot of the lowest cell to the head of a piece on the highest.
    Span cells_;
    Vec2 fittedScreen_;
    bool isFocusing_ = false;
    Handle<Camera> tempCameraGameplayScene_;
};

}  // namespace pellamora
