// A shooting star: a body that is pushed once and then coasts.
#pragma once

#include "core/prelude.h"

namespace pellamora {

/// A mass of 1, without gravity or drag.
class Rigidbody final : public Component {
public:
    /// The force acts for a fiftieth of a second, whatever the frame rate.
    void AddForce(Vec3 force) { velocity_ += force / 50.0f; }

protected:
    void OnUpdate() override { Object().transform.position += velocity_ * Time().Delta(); }

private:
    Vec3 velocity_;
};

class FairyMeteorAddForceDemo final : public Component {
public:
    FairyMeteorAddForceDemo(int strength, Vec3 direction) : strength_(strength), direction_(direction) {}

protected:
    void OnCreate() override { rgbd_ = Object().Get<Rigidbody>(); }
    void OnStart() override { rgbd_->AddForce(direction_ * static_cast<float>(strength_)); }

private:
    int strength_;
    Vec3 direction_;
    Handle<Rigidbody> rgbd_;
};

}  // namespace pellamora
