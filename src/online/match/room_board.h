// The board of a match in a room: what either flow does to it on another player's word.
#pragma once

#include "core/prelude.h"
#include "online/match/match_messages.h"

namespace pellamora {

class Player;

/// Null when that player has no piece, or no longer.
Player* PieceOf(int playerId);
bool IsLocal(const Player& piece);
/// Takes the piece and its panel out of the match.
void RemovePiece(Player& piece);

/// The board must be loaded.
BoardLimits LimitsOfBoard();
/// On a board that changes its snakes, `redrawSnakes` draws new ones for the next turn; else they stay.
Snapshot TakeSnapshot(bool redrawSnakes = true);
/// No piece may be under way.
void ApplySnapshot(const Snapshot& snapshot);

}  // namespace pellamora
