#pragma once

#include <functional>

#include "engine/base/handle.h"
#include "engine/routines/routine.h"

namespace engine {

class GameObject;
class SortingGroup;
class Visual;

/// Behaviour or looks attached to an object. The constructor only stores settings; work starts in the hooks.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    GameObject& Object() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    /// A disabled component gets no frames and is not drawn, but its routines go on.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return running_; }
    /// Takes this component off its object at the end of the frame.
    void Remove();

    // The drawing asks these of every component in every frame, where a cast would cost more than the rest.
    virtual Visual* AsVisual() { return nullptr; }
    virtual SortingGroup* AsSortingGroup() { return nullptr; }

    /// Runs `routine` up to its first wait. It ends when the component is destroyed or its object
    /// deactivated, and does not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    /// A delayed call: a routine that waits `seconds` of game time and calls `action`.
    RoutineHandle After(double seconds, std::function<void()> action);
    void StopAllRoutines();

protected:
    /// The object is active for the first time, with all that its template or scene gives it.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// The first frame: once, before the first OnUpdate and before the component is first drawn.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// After every OnUpdate, routine and tween of the frame.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that was created. Handles to all that goes with it still work here.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class SceneManager;

    /// Calls the hooks that a change of the object's or its own state calls for.
    void Sync();
    void NotifyDestroyed();

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool hasRoutines_ = false;
};

}  // namespace engine
