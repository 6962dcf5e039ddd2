// The gameplay camera: it shows the whole board at any screen shape, and shakes at a hit.
#pragma once

#include "core/prelude.h"

namespace pellamora::Brastow {

class CameraSizeHandler : public Component {
private:
    // Also every frame, since a window may change its shape.
    void OnStart() override { Fit(); }
    void OnLateUpdate() override { Fit(); }
    void Fit();

    Handle<GameObject> container_;
};

class CameraShake : public Component {
public:
    static inline Handle<CameraShake> Instance;

    // Every shake is as strong as any other, whatever `magnitude` says.
    Routine Shake(float duration, float magnitude);

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace pellamora::Brastow
