// Who may move, what is a blockade and what is shot, as functions of a position and a roll.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "tankgame/rules/squares.h"

namespace pellamora::Brastow {

struct Tank {
    Team team{};
    int step = kYardStep;
    bool shown = true;  // false while it waits behind another in the yard, and once it is home
};

using Position = std::vector<Tank>;
using TankIndices = std::vector<std::size_t>;

inline constexpr int kSix = 6;

// The tanks of other colours on the square of that colour's step.
TankIndices EnemiesAt(const Position& position, Team team, int step);

// Two or more enemies, of whatever colours, on an unsafe square. It may be passed but not landed on.
bool IsBlockade(const Position& position, Team team, int step);

// Whether the roll would bring any of the team's tanks onto a blockade.
bool RollMeetsBlockade(const Position& position, Team team, int roll);

int TargetStep(const Tank& tank, int roll);
TankIndices EligibleTanks(const Position& position, Team team, int roll);

// The tank that is shot when `shooter` is about to drive to `targetStep`.
std::optional<std::size_t> ShotTarget(const Position& position, const Tank& shooter, int targetStep);

// A tank that is home still counts as on the board.
bool HasTankOnBoard(const Position& position, Team team);
int TanksHome(const Position& position, Team team);

}  // namespace pellamora::Brastow
