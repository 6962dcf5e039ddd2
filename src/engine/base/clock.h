#pragma once

#include <cstdint>

#include "engine/base/subsystem.h"

namespace engine {

/// Time as the game sees it, in seconds. It moves only between frames.
class Clock : public Subsystem<Clock> {
public:
    explicit Clock(double unixTimeAtStart) : unixTimeAtStart_(unixTimeAtStart) {}

    /// Game seconds to a real second, from the next frame on. At 0 the game stands still.
    float scale = 1;

    float Delta() const { return delta_; }
    double Now() const { return now_; }
    float RealDelta() const { return realDelta_; }
    double RealNow() const { return realNow_; }
    /// The wall clock, which also runs while the app is paused.
    double UnixTime() const { return unixTimeAtStart_ + realNow_ + skipped_; }
    std::int64_t Frame() const { return frame_; }

    void BeginFrame(float realSeconds) {
        ++frame_;
        realDelta_ = realSeconds;
        delta_ = realSeconds * scale;
        realNow_ += realDelta_;
        now_ += delta_;
    }
    /// Time that passed with no frame to take it.
    void Skip(double seconds) { skipped_ += seconds; }

private:
    double unixTimeAtStart_;
    double now_ = 0, realNow_ = 0, skipped_ = 0;
    float delta_ = 0, realDelta_ = 0;
    std::int64_t frame_ = 0;
};

inline Clock& Time() {
    return Clock::Current();
}

}  // namespace engine
