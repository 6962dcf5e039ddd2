/*
 * Drives coroutines frame by frame. Start wraps a coroutine in a Task and runs it to its first
 * wait; an await_transform then records on the task a condition or another task to wait for, and
 * RunFrame resumes those that are due. A task that waits for another is not polled: the other's
 * End resumes or stops it.
 */
#include "engine/routines/scheduler.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace engine {

/// A started routine and what it waits for.
struct Task : std::enable_shared_from_this<Task> {
    enum class Status { Running, Finished, Stopped };

    Routine::Frame frame;
    Handle<const Tracked> owner;
    Status status = Status::Running;
    bool onStack = false;

    // Lets RunFrame resume a task at most once a frame, and makes a wait that sets no condition,
    // such as NextFrame, last until the frame number grows.
    std::int64_t resumedInFrame = 0;
    std::function<bool()> condition;
    std::shared_ptr<Task> awaited;
    bool awaitedIsOwnPart = false;
    std::vector<std::weak_ptr<Task>> waiters;

    // Turns false as soon as the owner or a dependency is gone, though the status still says
    // Running; RunFrame then stops the task.
    bool IsRunning() const {
        if (status != Status::Running || !owner) return false;
        const auto& needed = frame.promise().dependencies;
        return std::none_of(needed.begin(), needed.end(), [](const auto& each) { return each.expired(); });
    }

    bool IsDue() const { return !awaited && resumedInFrame < Time().Frame() && (!condition || condition()); }

    void Resume() {
        if (!IsRunning()) return Stop();
        const auto self = shared_from_this();
        // Cleared before resuming, since the routine's next co_await fills these in again during
        // frame.resume().
        condition = nullptr;
        awaited = nullptr;
        resumedInFrame = Time().Frame();

        onStack = true;
        frame.resume();
        onStack = false;

        // Copied out of the promise, which End destroys along with the frame.
        if (const std::exception_ptr failure = frame.promise().failure) {
            status = Status::Stopped;
            End();
            std::rethrow_exception(failure);
        }
        // A routine that stopped itself and then ran to its end stays Stopped, so its waiters are
        // stopped and not resumed.
        if (frame.done() && status == Status::Running) status = Status::Finished;
        if (status != Status::Running) End();
    }

    void Stop() {
        if (status != Status::Running) return;
        status = Status::Stopped;
        // A coroutine must not be destroyed while its own code runs, so Resume ends it once it has
        // suspended.
        if (!onStack) End();
    }

    void End() {
        const auto self = shared_from_this();
        // A part goes down with the routine that awaits it, while one awaited through a handle
        // runs on.
        if (const auto part = std::exchange(awaited, nullptr); part && awaitedIsOwnPart) part->Stop();
        condition = nullptr;
        std::exchange(frame, nullptr).destroy();
        // Waiters go on at once, in the same frame; resumedInFrame keeps RunFrame from resuming
        // them again in it.
        for (const auto& each : std::exchange(waiters, {})) {
            if (const auto waiter = each.lock())
                status == Status::Finished ? waiter->Resume() : waiter->Stop();
        }
    }

    // Setting nothing, as for a null or finished task, means a wait until the next frame.
    void WaitFor(const std::shared_ptr<Task>& other, bool isOwnPart) {
        if (!other || other->status == Status::Finished) return;
        if (other->status == Status::Stopped) return Stop();
        awaited = other;
        awaitedIsOwnPart = isOwnPart;
        other->waiters.push_back(weak_from_this());
    }
};

namespace {

// Sums of frame times fall just short of round durations.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

bool RoutineHandle::IsRunning() const {
    return task_ && task_->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto task = std::exchange(task_, nullptr)) task->Stop();
}

RoutinePromise::Wait RoutinePromise::await_transform(NextFrame) {
    return {};
}

RoutinePromise::Wait RoutinePromise::await_transform(WaitSeconds wait) {
    task->condition = [end = Time().Now() + wait.seconds - kTimeTolerance] { return Time().Now() >= end; };
    return {};
}

RoutinePromise::Wait RoutinePromise::await_transform(WaitRealSeconds wait) {
    task->condition = [end = Time().RealNow() + wait.seconds - kTimeTolerance] {
        return Time().RealNow() >= end;
    };
    return {};
}

RoutinePromise::Wait RoutinePromise::await_transform(WaitUntil wait) {
    // The test may use what has just gone, so it is not called for a routine that is no longer
    // running.
    if (!task->IsRunning()) return {};
    if (wait.condition()) return {.over = true};
    task->condition = std::move(wait.condition);
    return {};
}

RoutinePromise::Wait RoutinePromise::await_transform(const RoutineHandle& other) {
    task->WaitFor(other.task_, /*isOwnPart=*/false);
    return {};
}

RoutinePromise::Wait RoutinePromise::await_transform(Routine part) {
    // The part gets the same owner and runs to its first wait right here. If this task is over,
    // `part` destroys its frame unstarted.
    if (task->IsRunning()) task->WaitFor(Scheduler::Current().Start(*task->owner, std::move(part)), true);
    return {};
}

// Stopping only destroys frames and wakes waiters, none of which throws.
// NOLINTNEXTLINE(bugprone-exception-escape)
Scheduler::~Scheduler() {
    for (const auto& task : std::exchange(tasks_, {})) task->Stop();
}

std::shared_ptr<Task> Scheduler::Start(const Tracked& owner, Routine routine) {
    auto task = std::make_shared<Task>();
    task->frame = routine.Release();
    // Must precede Resume, as the await_transforms reach their task through this pointer.
    task->frame.promise().task = task.get();
    task->owner = owner;
    tasks_.push_back(task);
    task->Resume();
    return task;
}

void Scheduler::StopAllOf(const Tracked& owner) {
    // Walks a copy, since stopping destroys the routine's locals, whose destructors may change the
    // list.
    for (const auto& task : std::vector(tasks_)) {
        if (task->owner.Get() == &owner) task->Stop();
    }
}

void Scheduler::RunFrame() {
    // By index, since a routine may start others.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        // Refers to the task itself and not to its place in the vector, which may reallocate when
        // a routine starts another.
        Task& task = *tasks_[i];
        if (!task.IsRunning()) {
            task.Stop();
        } else if (task.IsDue()) {
            task.Resume();
        }
    }
    // Erased only after the loop, so that the indices hold while it runs.
    std::erase_if(tasks_, [](const auto& task) { return task->status != Task::Status::Running; });
}

int Scheduler::RunningCount() const {
    return static_cast<int>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& task) { return task->IsRunning(); }));
}

}  // namespace engine
