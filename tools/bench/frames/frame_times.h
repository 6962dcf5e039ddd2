#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace pellamora {

inline constexpr float kFrameSeconds = 1.0f / 60;
inline const engine::Vec2 kScreen{540, 960};

/// Runs and draws frames, and keeps how long each took. That is processor time, so that a busy machine does
/// not count against a frame.
class FrameTimes {
public:
    void DrawnFrame(engine::Engine& engine) {
        const std::clock_t start = std::clock();
        engine.Step(kFrameSeconds);
        engine.Draw(screen_.Buffer());
        milliseconds_.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    }

    /// Forgets the frames so far, such as those that a loading screen hides.
    void Restart() { milliseconds_.clear(); }

    void Report(benchmark::State& state) {
        std::sort(milliseconds_.begin(), milliseconds_.end());
        state.counters["frames"] = static_cast<double>(milliseconds_.size());
        state.counters["median_ms"] = milliseconds_.at(milliseconds_.size() / 2);
        state.counters["p99_ms"] = milliseconds_.at(milliseconds_.size() * 99 / 100);
        state.counters["worst_ms"] = milliseconds_.back();
    }

private:
    engine::Screenshot screen_{kScreen};
    std::vector<double> milliseconds_;
};

}  // namespace pellamora
