#pragma once

#include "board/dice/dice.h"

namespace pellamora {

/// The side of the square that the dice is drawn for, in design pixels.
inline constexpr float kDiceSize = 210;

/// Adds the object "Dice" to a panel: a framed tray with the die on it, as one button. The caller sets
/// `playerHud`, `Timerbar` and `playername`. On its first frame the button takes the id "Dice:<player id>".
Dice& BuildDice(GameObject& parent, const Transform& place);

}  // namespace pellamora
