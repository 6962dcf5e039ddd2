#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/handle.h"

namespace engine {

struct Task;

// What a routine can `co_await`, besides other routines.

struct NextFrame {};
/// Game time, which the time scale slows or stops. Always takes at least until the next frame.
struct WaitSeconds {
    explicit WaitSeconds(double duration) : seconds(duration) {}
    double seconds;
};
struct WaitRealSeconds {
    explicit WaitRealSeconds(double duration) : seconds(duration) {}
    double seconds;
};
/// Tests at once, and then once a frame.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> test) : condition(std::move(test)) {}
    std::function<bool()> condition;
};

/// A routine that has been started. Awaiting it resumes as it ends, or on the next frame if it already has.
/// When it is stopped instead, so is whoever waits for it: what they waited for will never be done.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<Task> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    friend class RoutinePromise;
    std::shared_ptr<Task> task_;
};

class RoutinePromise;

/// A coroutine that is resumed by frames. It does nothing until it is given to Component::StartRoutine, or
/// awaited by another routine, which it then becomes a part of.
///
/// Besides ending with its component, it ends with any Tracked object that it is a member of or takes by
/// reference, so those never dangle. Take everything else by value, and do not make a capturing lambda one.
class [[nodiscard]] Routine {
public:
    using promise_type = RoutinePromise;
    using Frame = std::coroutine_handle<RoutinePromise>;

    explicit Routine(Frame frame) : frame_(frame) {}
    Routine(Routine&& other) noexcept : frame_(other.Release()) {}
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    Frame Release() { return std::exchange(frame_, nullptr); }

private:
    Frame frame_;
};

class RoutinePromise {
public:
    template <class... Arguments>
    explicit RoutinePromise(Arguments&... arguments) {
        (DependOn(arguments), ...);
    }

    struct Wait {
        bool over = false;
        bool await_ready() const noexcept { return over; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Routine::Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    /// Kept for whoever resumed it to throw: after a throw from here, Clang 16 destroys the locals twice.
    void unhandled_exception() { failure = std::current_exception(); }

    Wait await_transform(NextFrame);
    Wait await_transform(WaitSeconds wait);
    Wait await_transform(WaitRealSeconds wait);
    Wait await_transform(WaitUntil wait);
    Wait await_transform(const RoutineHandle& other);
    Wait await_transform(Routine part);

    Task* task = nullptr;
    std::exception_ptr failure;
    std::vector<std::weak_ptr<const void>> dependencies;

private:
    template <class T>
    void DependOn([[maybe_unused]] T& argument) {
        // An incomplete type would pass for untracked, and the linker may pick that answer for every file.
        // NOLINTNEXTLINE(bugprone-sizeof-expression): fails to compile on an incomplete type, as meant.
        static_assert(sizeof(T) > 0, "include the header of a routine's argument");
        if constexpr (std::is_convertible_v<T*, const Tracked*>) dependencies.push_back(argument.Lifetime());
    }
};

}  // namespace engine
