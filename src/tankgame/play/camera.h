// The gameplay camera: it shows the whole board at any screen shape, and shakes at a hit.
#pragma once

#include "engine/scene/component.h"

namespace pellamora::Brastow {

class CameraSizeHandler : public engine::Component {
private:
    // Also every frame, since a window may change its shape.
    void OnStart() override { Fit(); }
    void OnLateUpdate() override { Fit(); }
    void Fit();

    engine::Handle<engine::GameObject> container_;
};

class CameraShake : public engine::Component {
public:
    static inline engine::Handle<CameraShake> Instance;

    // Every shake is as strong as any other, whatever `magnitude` says.
    engine::Routine Shake(float duration, float magnitude);

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace pellamora::Brastow
