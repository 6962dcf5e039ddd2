#pragma once

#include <memory>
#include <vector>

#include "engine/base/subsystem.h"
#include "engine/routines/routine.h"

namespace engine {

/// Runs the routines. Game code goes through Component::StartRoutine.
class Scheduler : public Subsystem<Scheduler> {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// Runs `routine` up to its first wait.
    std::shared_ptr<Task> Start(const Tracked& owner, Routine routine);
    void StopAllOf(const Tracked& owner);
    /// Resumes those whose wait is over, oldest first, each at most once.
    void RunFrame();
    int RunningCount() const;

private:
    std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace engine
