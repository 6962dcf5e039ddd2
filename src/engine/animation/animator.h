#pragma once

#include "engine/animation/rig.h"

namespace engine {

/// Runs a rig as a state machine. Each clip is a state, and a trigger enters the state of its name at once.
/// It begins in the rig's initial state, and returns there when it is disabled.
class Animator final : public Rig {
public:
    using Rig::Rig;

    float speed = 1;
    /// Runs on even when the time scale is 0.
    bool realTime = false;

    static int TriggerId(std::string_view name);
    /// Leaves a looping state that is already playing alone.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    /// From its start, in any case.
    void Play(std::string_view state);
    /// Enters the state "name=value", if the rig has one.
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    /// In seconds.
    float StateLength() const { return ClipLength() / speed; }

protected:
    void OnEnable() override;
    void OnDisable() override { SetClip(nullptr); }
    void OnUpdate() override;

private:
    std::map<std::string, int> integers_;
};

}  // namespace engine
