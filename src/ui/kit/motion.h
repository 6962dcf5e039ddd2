#pragma once

#include <utility>

#include "core/prelude.h"

/// Small movements that keep a screen alive. They run in real time, so a frozen game does not stop them.
namespace pellamora::kit {

/// Springs its object up to full size whenever it is shown.
class PopIn final : public Component {
public:
    explicit PopIn(float delaySeconds = 0) : delay_(delaySeconds) {}

protected:
    void OnEnable() override;

private:
    float delay_;
};

/// Rocks its object about the place it had on its first frame.
class Sway final : public Component {
public:
    /// How far it goes each way.
    struct Reach {
        Vec2 offset;
        float degrees = 0;
        float scale = 0;
    };

    /// `phase` is a share of the period, to keep neighbours out of step.
    Sway(Reach reach, float periodSeconds, float phase = 0)
        : reach_(std::move(reach)), period_(periodSeconds), phase_(phase) {}

protected:
    void OnStart() override { rest_ = Object().transform; }
    void OnUpdate() override;

private:
    Reach reach_;
    float period_;
    float phase_;
    Transform rest_;
};

/// Turns its object without end.
class Spin final : public Component {
public:
    explicit Spin(float degreesPerSecond) : speed_(degreesPerSecond) {}

protected:
    void OnUpdate() override;

private:
    float speed_;
};

}  // namespace pellamora::kit
