/*
 * Draws a value from the table and lets the house rules change it in turn. The order matters, as
 * each rule works on the value the one before it left. The counters come in with the request and
 * go out with the outcome, so the caller must hand them on to the next roll.
 */
#include "tankgame/rules/roll.h"

namespace pellamora::Brastow {
namespace {

constexpr int kMostMissesInYard = 3;
constexpr int kHighestRedraw = 5;

void HelpOutOfYard(RollOutcome& roll) {
    // Three misses bring the counter to 3, so a fourth roll without a six is turned into one. Any
    // six here sets the counter back to 0.
    roll.sixWasForced = roll.value != kSix && roll.counters.missesInYard == kMostMissesInYard;
    if (roll.sixWasForced) roll.value = kSix;
    roll.counters.missesInYard = roll.value == kSix ? 0 : roll.counters.missesInYard + 1;
}

void RefuseSecondSix(RollOutcome& roll, const Draw& draw) {
    roll.counters.sixesInARow = roll.value == kSix ? roll.counters.sixesInARow + 1 : 0;
    if (roll.counters.sixesInARow < 2) return;
    roll.counters.sixesInARow = 0;
    // The draw gives 0 to 4, so the new value is 1 to 5 and cannot be another six.
    roll.value = 1 + draw(kHighestRedraw);
}

// When no value is free the roll stands, and the turn rules leave out the tanks it would block.
void AvoidBlockades(RollOutcome& roll, const Position& position, Team team, const Draw& draw) {
    if (!RollMeetsBlockade(position, team, roll.value)) return;
    std::vector<int> free;
    for (int value = 1; value <= kHighestRedraw; ++value) {
        if (!RollMeetsBlockade(position, team, value)) free.push_back(value);
    }
    // Picks evenly among the values left. If only 2, 4 and 5 are free, draw(3) returning 1 gives
    // 4.
    if (!free.empty()) roll.value = free[draw(static_cast<int>(free.size()))];
}

}  // namespace

RollOutcome Roll(const Position& position, const RollRequest& request, const Draw& draw) {
    // The table needs at least two entries, since the draw is made from one fewer than its size.
    RollOutcome roll{.value = request.table[draw(static_cast<int>(request.table.size()) - 1)],
                     .counters = request.counters};
    if (request.homeRule && !HasTankOnBoard(position, request.team)) HelpOutOfYard(roll);
    RefuseSecondSix(roll, draw);
    AvoidBlockades(roll, position, request.team, draw);
    return roll;
}

}  // namespace pellamora::Brastow
