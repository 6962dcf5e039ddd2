// A rate limit: `burst` may be spent at once, and one is earned back every `interval`.
#pragma once

#include <algorithm>

#include "rooms/protocol/limits.h"

namespace rooms {

class Allowance {
public:
    Allowance(int burst, Millis interval) : burst_(burst), interval_(interval) {}

    bool Covers(int cost, Millis now) const { return FullAfter(cost, now) <= now + burst_ * interval_; }
    bool IsFull(Millis now) const { return fullAt_ <= now; }

    // Spends nothing when too little is left.
    bool Spend(int cost, Millis now) {
        if (!Covers(cost, now)) return false;
        fullAt_ = FullAfter(cost, now);
        return true;
    }

private:
    Millis FullAfter(int cost, Millis now) const { return std::max(fullAt_, now) + cost * interval_; }

    int burst_;
    Millis interval_;
    Millis fullAt_ = Millis::min();
};

}  // namespace rooms
