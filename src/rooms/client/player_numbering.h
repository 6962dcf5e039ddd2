// Actor numbers have gaps once players come and go; a player number is a place from 0, given by the master.
#pragma once

#include "rooms/client/client.h"

namespace rooms {

inline constexpr const char* kPlayerNumberKey = "pNr";

// -1 until the player has been numbered.
inline int PlayerNumber(const Player& player) {
    const auto* number = Find<std::uint8_t>(player.properties, kPlayerNumberKey);
    return number ? *number : -1;
}

// On the master, numbers the room's players in list order, the inactive included. Elsewhere nothing.
inline void NumberPlayers(Client& client) {
    if (!client.IsMasterClient()) return;
    const auto room = client.CurrentRoom();
    std::uint8_t number = 0;
    for (const Player& player : room->players) {
        client.SetPlayerProperties(player.actorNumber, {{kPlayerNumberKey, number++}});
    }
}

}  // namespace rooms
