// One roll of the dice: a draw from a weighted table, then the three house rules.
#pragma once

#include <array>
#include <functional>
#include <span>

#include "tankgame/rules/moves.h"

namespace pellamora::Brastow {

// The last entry of a table is never drawn.
inline constexpr std::array kNormalArray{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5};
inline constexpr std::array kAiArray{1, 2, 4, 3, 2, 1, 2, 3, 1, 5, 6, 1, 2, 3, 3, 5};

// Returns a number from 0 to count - 1, each as likely as the others.
using Draw = std::function<int(int count)>;

// What the house rules remember from one roll to the next.
struct RollCounters {
    int missesInYard = 0;  // the rolling team's rolls without a six while it had no tank out
    int sixesInARow = 0;   // over all teams together

    bool operator==(const RollCounters&) const = default;
};

struct RollRequest {
    Team team;
    std::span<const int> table;
    RollCounters counters;
    bool homeRule = true;  // a team with no tank out gets a six on its fourth roll at the latest
};

struct RollOutcome {
    int value = 0;
    RollCounters counters;
    bool sixWasForced = false;
};

RollOutcome Roll(const Position& position, const RollRequest& request, const Draw& draw);

}  // namespace pellamora::Brastow
