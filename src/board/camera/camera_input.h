// How the player steers the camera: by fingers or by mouse. Both are polled every frame.
#pragma once

#include <optional>

#include "core/prelude.h"

namespace pellamora {

class PlayerCamera;

class ICameraPan {
public:
    virtual ~ICameraPan() = default;
    virtual void Pan() = 0;
};

class ICameraZoom {
public:
    virtual ~ICameraZoom() = default;
    virtual void Zoom() = 0;
};

/// What both ways share: a drag holds on to the point of the board that it began on.
class CameraSteering : public ICameraPan, public ICameraZoom {
public:
    explicit CameraSteering(PlayerCamera& camera) : playerCamera(camera) {}

protected:
    /// Moves the camera by `share` of the way that would bring the held point back under the pointer.
    void Drag(float share);
    void LetGo() { touchPos_.reset(); }

    PlayerCamera& playerCamera;

private:
    std::optional<Vec2> touchPos_;
};

class CameraTouch final : public CameraSteering {
public:
    using CameraSteering::CameraSteering;

    void Pan() override;
    void Zoom() override;

private:
    /// From a pinch until the last finger is up. Shared, since one object pans and another zooms.
    static inline bool isZooming_ = false;
};

class CameraMouse final : public CameraSteering {
public:
    using CameraSteering::CameraSteering;

    void Pan() override;
    void Zoom() override;
};

}  // namespace pellamora
