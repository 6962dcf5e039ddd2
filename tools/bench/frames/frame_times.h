#pragma once

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace pellamora {

inline constexpr float kFrameSeconds = 1.0f / 60;
inline const engine::Vec2 kScreen{540, 960};

/// Processor time of this thread, in milliseconds.
inline double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline double Median(std::vector<double>& values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

/// Runs and draws frames, and keeps how long each took. That is processor time, so that a busy machine does
/// not count against a frame.
class FrameTimes {
public:
    void DrawnFrame(engine::Engine& engine) {
        const std::clock_t start = std::clock();
        engine.Step(kFrameSeconds);
        engine.Draw(screen_.Buffer());
        milliseconds_.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
        if (checkEvery_ > 0 && milliseconds_.size() % checkEvery_ == 0) Check(engine);
    }

    /// Compares every `frames`th frame, drawn where it changed, with the same frame drawn whole; outside
    /// the timing.
    void CheckEvery(std::size_t frames) { checkEvery_ = frames; }

    /// Forgets the frames so far, such as those that a loading screen hides.
    void Restart() { milliseconds_.clear(); }

    void Report(benchmark::State& state) {
        std::sort(milliseconds_.begin(), milliseconds_.end());
        state.counters["frames"] = static_cast<double>(milliseconds_.size());
        state.counters["median_ms"] = milliseconds_.at(milliseconds_.size() / 2);
        state.counters["p99_ms"] = milliseconds_.at(milliseconds_.size() * 99 / 100);
        state.counters["worst_ms"] = milliseconds_.back();
        if (checkEvery_ == 0) return;
        state.counters["checked"] = static_cast<double>(checked_);
        state.counters["apart"] = static_cast<double>(apart_);
        state.counters["most_levels_apart"] = mostLevels_;
    }

private:
    void Check(engine::Engine& engine) {
        const engine::Screenshot whole = engine.TakeScreenshot();
        int most = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
            for (const int shift : {0, 8, 16}) {
                const int a = static_cast<int>(whole.pixels[i] >> shift & 0xff);
                const int b = static_cast<int>(screen_.pixels[i] >> shift & 0xff);
                most = std::max(most, std::abs(a - b));
            }
        }
        ++checked_;
        // A couple of levels is rounding.
        if (most > 2) ++apart_;
        mostLevels_ = std::max(mostLevels_, most);
    }

    engine::Screenshot screen_{kScreen};
    std::size_t checkEvery_ = 0;
    std::size_t checked_ = 0;
    std::size_t apart_ = 0;
    int mostLevels_ = 0;
    std::vector<double> milliseconds_;
};

}  // namespace pellamora
