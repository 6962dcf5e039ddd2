// How a match in a room opens, shows a roll and ends, in either flow.
#pragma once

#include "core/prelude.h"

namespace pellamora {

class Player;

/// Covers the gameplay scene that has just loaded, and starts its music.
void OpenMatchScene(Scene& scene);
/// Loads the board, and only then lets the held messages in, which are checked against it. A board that
/// cannot be loaded leads back to the menu and leaves the map service without a map.
Routine LoadBoardThenListen();

/// Rolls the piece's dice to `roll` and walks it. `onEnd` is told whether the player goes again.
Routine ShowRoll(Player& piece, int roll, std::function<void(bool repeat)> onEnd);

/// Won, or ended for lack of opponents.
bool IsMatchOver();
void EndWithWinner(Player& winner);
void EndForLackOfOpponents();
/// Leaves the room, if we are still in one.
void LeaveForMenu();
/// The main menu then says that the connection was lost.
void LeaveDisconnected();

}  // namespace pellamora
