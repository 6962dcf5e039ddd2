// The rules of a turn, for local and online matches alike.
#pragma once

#include <optional>

namespace pellamora {

inline constexpr int kSix = 6;
/// So many rolls at the gate, or within reach of the goal, are left to chance. The next one is given.
inline constexpr int kRollsBeforeHelp = 3;
/// Within reach of the goal means at most this many cells from it.
inline constexpr int kNearGoal = 3;

/// The goal must be hit exactly: a roll that would pass it leaves the piece where it is.
constexpr int CellAfter(int cell, int roll, int goal) {
    return cell + roll > goal ? cell : cell + roll;
}

/// Only a six leaves cell 0, and it leads to cell 1.
constexpr bool CanPlayerMove_Start(int roll) {
    return roll == kSix;
}

/// The cell that a roll walks the piece to; none when it cannot move.
constexpr std::optional<int> WalkTarget(int cell, int roll, int goal) {
    const int target = cell == 0 ? (CanPlayerMove_Start(roll) ? 1 : 0) : CellAfter(cell, roll, goal);
    return target == cell ? std::nullopt : std::optional(target);
}

/// For a piece that has moved.
constexpr bool RepeatsTurn(int roll, bool powerUpPicked, bool snakeBit) {
    return (powerUpPicked || roll == kSix) && !snakeBit;
}

}  // namespace pellamora
