// The server's millisecond clock, estimated from ours.
#pragma once

#include <optional>

#include "rooms/protocol/limits.h"

namespace rooms {

class ServerClock {
public:
    // Wraps around as a 32-bit number does; compare two readings with `MillisBetween`.
    int Read(Millis now) const { return static_cast<int>(static_cast<std::uint32_t>(now.count()) + offset_); }

    // A first guess, short by the time the reading travelled.
    void Restart(int timestamp, Millis arrivedAt);

    // True when the server should be asked now; the answer goes to `OnAnswer`.
    bool TakeTurnToAsk(Millis now);
    void OnAnswer(int timestamp, Millis arrivedAt);

private:
    std::uint32_t offset_ = 0;
    std::optional<Millis> askedAt_;
    Millis nextAskAt_{};
    std::optional<Millis> acceptableRoundTrip_;
};

constexpr int MillisBetween(int earlier, int later) {
    return static_cast<int>(static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier));
}

}  // namespace rooms
