// How the computer picks among the tanks that may move. It looks at this roll alone.
#pragma once

#include "tankgame/rules/moves.h"

namespace pellamora::Brastow {

struct Choice {
    Position position;
    TankIndices candidates;
    int roll = 0;

    // The preferences, strongest first. Each lists the candidates that meet it, in their order.
    TankIndices CheckForHomePlayer() const;     // leaves the yard
    TankIndices CheckForWinningPlayer() const;  // reaches the finish
    TankIndices CheckForKillingEnemy() const;
    TankIndices CheckForSafeBlock() const;
    TankIndices CheckForUnsafePlayers() const;  // stands in danger; best if it passes no enemy

    // The first tank of the first preference that is met, or else the first candidate.
    std::size_t Best() const;
};

}  // namespace pellamora::Brastow
