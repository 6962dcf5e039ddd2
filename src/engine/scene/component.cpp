/*
 * Turns changes in the state of a component and its object into hook calls, and ends its routines
 * with that state. Sync compares the flags with what they should now be and calls just the hooks
 * for the difference.
 */
#include "engine/scene/component.h"

#include "engine/routines/scheduler.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

Routine CallAfter(double seconds, std::function<void()> action) {
    co_await WaitSeconds(seconds);
    action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Sync();
}

void Component::Remove() {
    Scenes().doomedComponents_.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_ || !object_->IsActiveInHierarchy()) return {};
    hasRoutines_ = true;
    return RoutineHandle(Scheduler::Current().Start(*this, std::move(routine)));
}

RoutineHandle Component::After(double seconds, std::function<void()> action) {
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    // The flag spares components without routines a search through all tasks.
    if (std::exchange(hasRoutines_, false)) Scheduler::Current().StopAllOf(*this);
}

void Component::Sync() {
    if (!created_ && !destroyed_ && object_->IsActiveInHierarchy()) {
        created_ = true;
        Scenes().Enrol(*this);
        OnCreate();
    }
    // Asked again, since OnCreate may have hidden the object.
    const bool active = !destroyed_ && object_->IsActiveInHierarchy();
    if (!active) StopAllRoutines();

    const bool shouldRun = created_ && active && enabled_;
    // The flag changes before the hook runs, so a hook that leads back here is not called twice.
    if (std::exchange(running_, shouldRun) != shouldRun) shouldRun ? OnEnable() : OnDisable();
}

void Component::NotifyDestroyed() {
    if (std::exchange(destroyed_, true)) return;
    // With destroyed_ already set, this stops the routines and calls OnDisable ahead of OnDestroy.
    Sync();
    if (created_) OnDestroy();
}

}  // namespace engine
