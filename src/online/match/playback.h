#pragma once

#include <deque>

#include "core/prelude.h"

namespace pellamora {

/// What the room has reported and this screen has yet to show. Every client hears the same things in the
/// same order; by showing them one after the other, a slow one arrives at the same board as a fast one.
class Playback {
public:
    using Step = std::function<void()>;

    /// Returns a ticket for Drop.
    int Add(Step step) { return steps_.emplace_back(++lastTicket_, std::move(step)).first; }
    /// Nothing happens to a step that has begun.
    void Drop(int ticket) {
        std::erase_if(steps_, [ticket](const auto& step) { return step.first == ticket; });
    }
    void Clear() { steps_.clear(); }

    /// For a step that takes time: the next one waits for this routine.
    void WaitFor(RoutineHandle routine) { running_ = std::move(routine); }
    bool IsIdle() const { return steps_.empty() && !running_.IsRunning(); }

    /// Once a frame: takes every step that is due.
    void Advance() {
        while (!steps_.empty() && !running_.IsRunning()) {
            const Step step = std::move(steps_.front().second);
            steps_.pop_front();
            step();
        }
    }

private:
    std::deque<std::pair<int, Step>> steps_;
    RoutineHandle running_;
    int lastTicket_ = 0;
};

}  // namespace pellamora
