// The client's picture of the room it is in. It changes only as the client dispatches the server's notices.
#pragma once

#include <any>

#include "rooms/protocol/messages.h"

namespace rooms {

inline constexpr int kNoActor = -1;

struct Player {
    int actorNumber = kNoActor;
    std::string nickname;
    Table properties;
    bool isInactive = false;  // gone for now, but may rejoin
    bool isLocal = false;
    // These two never leave this device.
    std::string PlayerColor;
    std::any tagObject;

    bool IsPaused() const { return SaysPaused(properties); }
};

struct Room {
    std::string name;
    int maxPlayers = 0;
    bool isOpen = false;
    bool isVisible = false;
    int playerTtlMs = 0;
    int emptyRoomTtlMs = 0;
    int masterActor = kNoActor;
    Table properties;
    std::vector<Player> players;  // by ascending actor number, the inactive included

    int PlayerCount() const { return static_cast<int>(players.size()); }
    int ActivePlayerCount() const;
    const Player* FindPlayer(int actor) const;
    Player* FindPlayer(int actor);
    // The next higher actor number, wrapping to the lowest; null with fewer than two players.
    const Player* NextPlayerAfter(int actor) const;
};

// What a player raised, or the service's own `kJoinEvent`.
struct Event {
    std::uint8_t code = 0;
    int sender = kNoActor;  // stamped by the server
    Value content;
    // The server sent it to every active player, the sender included. Without that, a player could tell
    // each of the others something else.
    bool toAll = true;
};

// Raised on every client, the newcomer's included, when a player joins or rejoins; the sender is that player.
inline constexpr std::uint8_t kJoinEvent = 255;
// The key under which a new nickname is reported among a player's changed properties.
inline constexpr const char* kNicknameKey = "255";

// An object that exists on every client and that only its creator changes.
struct NetworkObject {
    int id = 0;
    int owner = kNoActor;
    std::string templateName;
    List data;
};

}  // namespace rooms
