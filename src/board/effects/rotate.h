#pragma once

#include "core/prelude.h"

namespace pellamora {

/// Spins its object about its vertical axis, like a coin. Seen from the front, that narrows and mirrors it.
class Rotate final : public Component {
public:
    /// Degrees about x, y and z.
    Vec3 angle;

protected:
    void OnStart() override {
        angle.z = Object().transform.rotation;
        fullWidth_ = Object().transform.scale.x;
    }

    void OnUpdate() override {
        angle.y = std::fmod(angle.y + kDegreesPerSecond * Time().Delta(), 360.0f);
        Object().transform.rotation = angle.z;
        Object().transform.scale.x = fullWidth_ * std::cos(Radians(angle.y));
    }

private:
    static constexpr float kDegreesPerSecond = 100;

    float fullWidth_ = 1;
};

}  // namespace pellamora
