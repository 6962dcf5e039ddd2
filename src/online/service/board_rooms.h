// What makes a room one that this client can play Snakes and Ladders in.
#pragma once

#include <optional>
#include <string>

#include "rooms/client/room.h"

namespace pellamora {

/// The setting that chooses the event-driven match over the one that the master's snapshots drive.
bool UsesEventDrivenMatch();

/// Only a client of the same flow finds such a room by matchmaking, given the filter below.
rooms::RoomOptions OptionsForBoard(const std::string& board, int maxPlayers);
rooms::RoomFilter FilterFor(const rooms::RoomOptions& options);

/// The room's board. Empty, with a log line, if that is none of ours or the room plays the other flow.
std::optional<std::string> BoardOfRoom(const rooms::Room& room);

}  // namespace pellamora
