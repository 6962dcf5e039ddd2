// When to ping a quiet connection, and when to give it up.
#pragma once

#include "rooms/protocol/limits.h"

namespace rooms {

enum class Liveness { Fine, Ping, Drop };

// Each connection has its own patience, from 45% to 65% of the limit, so those that fell quiet together
// are not pinged together.
constexpr Liveness JudgeSilence(Millis silence, Millis limit, std::uint64_t connection) {
    if (silence >= limit) return Liveness::Drop;
    const Millis patience = limit * static_cast<int>(450 + connection * 77 % 200) / 1000;
    return silence >= patience ? Liveness::Ping : Liveness::Fine;
}

}  // namespace rooms
