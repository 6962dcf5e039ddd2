// The checks that the messages of the event-driven match pass before anything changes.
// docs/match-protocol.md gives their layout.
#pragma once

#include "online/match/match_messages.h"
#include "online/service/network_event.h"
#include "rooms/client/room.h"

namespace pellamora {

/// Reliably, and to those in the room now.
void SendNetworkEvent(NetworkEvent code, rooms::Receivers receivers, rooms::Value data = {});

/// The contents of PLAY_TURN.
struct TurnOrder {
    int playerId = 0;
    /// For boards that redraw their snakes.
    std::optional<std::vector<int>> hiddenSnakes;
};

rooms::List WriteTurnOrder(const TurnOrder& order);
Checked<TurnOrder> ReadTurnOrder(const rooms::Value& content, int playerCount, const BoardLimits& board);

/// Whether the turn is repeated.
Checked<bool> ReadTurnEnd(const rooms::Value& content, int sender, int actorInTurn);

/// Whether GAME_END has its three texts and comes from the player in turn.
bool IsGameEnd(const rooms::Value& content, int sender, int actorInTurn);

/// What one player has created so far.
struct Belongings {
    int playerId = 0;
    int objectCount = 0;
    int pieceViewId = 0;
};

/// A player creates a piece, a camera, an avatar of this board and a panel: these, in this order, and no
/// more.
bool IsNextObject(const rooms::NetworkObject& object, const Belongings& owner, std::string_view mapName);

}  // namespace pellamora
