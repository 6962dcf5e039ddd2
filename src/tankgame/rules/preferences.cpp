/*
 * Ranks the tanks that may move by a fixed list of wishes. Each Check method filters `candidates`
 * through Those, and Best takes the first filter that leaves something. None of them asks whether
 * a move is allowed, so `candidates` must hold only tanks that can make it.
 */
#include "tankgame/rules/preferences.h"

namespace pellamora::Brastow {
namespace {

template <typename Test>
TankIndices Those(const Position& position, const TankIndices& tanks, Test test) {
    // Holds indices into `position`, in the order of `tanks`, which is why the front of a result
    // is a steady choice.
    TankIndices kept;
    for (std::size_t index : tanks) {
        if (test(position[index])) kept.push_back(index);
    }
    return kept;
}

bool PassesEnemy(const Position& position, const Tank& tank, int roll) {
    // Starts on the tank's own square and stops before the target. From step 10 with a roll of 3
    // it looks at 10, 11 and 12; an enemy on 13 would be shot, not passed.
    for (int step = tank.step; step < tank.step + roll; ++step) {
        if (!EnemiesAt(position, tank.team, step).empty()) return true;
    }
    return false;
}

}  // namespace

TankIndices Choice::CheckForHomePlayer() const {
    return Those(position, candidates, [](const Tank& tank) { return tank.step == kYardStep; });
}

TankIndices Choice::CheckForWinningPlayer() const {
    return Those(position, candidates,
                 [&](const Tank& tank) { return TargetStep(tank, roll) == kFinishStep; });
}

TankIndices Choice::CheckForKillingEnemy() const {
    return Those(position, candidates, [&](const Tank& tank) {
        return ShotTarget(position, tank, TargetStep(tank, roll)).has_value();
    });
}

TankIndices Choice::CheckForSafeBlock() const {
    return Those(position, candidates,
                 [&](const Tank& tank) { return IsSafe(tank.team, TargetStep(tank, roll)); });
}

TankIndices Choice::CheckForUnsafePlayers() const {
    const TankIndices unsafe = Those(position, candidates, [](const Tank& tank) {
        return tank.step != kYardStep && !IsSafe(tank.team, tank.step);
    });
    const TankIndices clear =
        Those(position, unsafe, [&](const Tank& tank) { return !PassesEnemy(position, tank, roll); });
    // Passing an enemy only lowers a tank's rank: if every tank in danger would do so, they all
    // stay in the list.
    return clear.empty() ? unsafe : clear;
}

std::size_t Choice::Best() const {
    for (auto preference :
         {&Choice::CheckForHomePlayer, &Choice::CheckForWinningPlayer, &Choice::CheckForKillingEnemy,
          &Choice::CheckForSafeBlock, &Choice::CheckForUnsafePlayers}) {
        const TankIndices tanks = (this->*preference)();
        if (!tanks.empty()) return tanks.front();
    }
    // `candidates` must not be empty, or there is no front to return.
    return candidates.front();
}

}  // namespace pellamora::Brastow
