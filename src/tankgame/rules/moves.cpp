/*
 * Answers the questions of the rules from a position alone, without changing it. Steps are counted
 * from each colour's own start, so tanks are compared through SquareAt, which turns a team and
 * step into a shared square. Blockades, shots and eligibility all build on EnemiesAt.
 */
#include "tankgame/rules/moves.h"

#include <algorithm>

namespace pellamora::Brastow {
namespace {

bool MayMove(const Position& position, const Tank& tank, int roll) {
    if (!tank.shown) return false;
    // No check for a blockade is needed here, because the start square is safe and a safe square
    // cannot hold one.
    if (tank.step == kYardStep) return roll == kSix;
    const int target = tank.step + roll;
    // The finish needs an exact roll: a tank two steps short of it cannot use a 3.
    return target <= kFinishStep && !IsBlockade(position, tank.team, target);
}

}  // namespace

TankIndices EnemiesAt(const Position& position, Team team, int step) {
    const Square* square = SquareAt(team, step);
    TankIndices enemies;
    for (std::size_t i = 0; square && i < position.size(); ++i) {
        const Tank& other = position[i];
        // Comparing addresses works because each square exists once in AllSquares. Team 0 on step
        // 14 and team 1 on step 1 share a square, though their steps differ.
        if (other.team != team && SquareAt(other.team, other.step) == square) enemies.push_back(i);
    }
    return enemies;
}

bool IsBlockade(const Position& position, Team team, int step) {
    return !IsSafe(team, step) && EnemiesAt(position, team, step).size() >= 2;
}

bool RollMeetsBlockade(const Position& position, Team team, int roll) {
    return std::any_of(position.begin(), position.end(), [&](const Tank& tank) {
        // A target past the finish has no square, so it never counts as a blockade.
        return tank.team == team && tank.step != kYardStep && IsBlockade(position, team, tank.step + roll);
    });
}

int TargetStep(const Tank& tank, int roll) {
    // The result is not held to the finish; MayMove is what refuses a roll that goes too far.
    return tank.step == kYardStep ? kStartStep : tank.step + roll;
}

TankIndices EligibleTanks(const Position& position, Team team, int roll) {
    TankIndices eligible;
    for (std::size_t i = 0; i < position.size(); ++i) {
        if (position[i].team == team && MayMove(position, position[i], roll)) eligible.push_back(i);
    }
    return eligible;
}

std::optional<std::size_t> ShotTarget(const Position& position, const Tank& shooter, int targetStep) {
    if (shooter.step == kYardStep || IsSafe(shooter.team, targetStep)) return std::nullopt;
    const TankIndices enemies = EnemiesAt(position, shooter.team, targetStep);
    if (enemies.empty()) return std::nullopt;
    // For a move that MayMove allows there is just one enemy here, since two on an unsafe square
    // would be a blockade.
    return enemies.front();
}

bool HasTankOnBoard(const Position& position, Team team) {
    return std::any_of(position.begin(), position.end(),
                       [&](const Tank& tank) { return tank.team == team && tank.step != kYardStep; });
}

int TanksHome(const Position& position, Team team) {
    return static_cast<int>(std::count_if(position.begin(), position.end(), [&](const Tank& tank) {
        return tank.team == team && tank.step == kFinishStep;
    }));
}

}  // namespace pellamora::Brastow
