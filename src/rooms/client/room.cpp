/*
 * Looks up and counts the players of a room. The search for the next player relies on the list
 * being sorted by actor number.
 */
#include "rooms/client/room.h"

#include <algorithm>
#include <utility>

namespace rooms {

int Room::ActivePlayerCount() const {
    return static_cast<int>(std::ranges::count(players, false, &Player::isInactive));
}

const Player* Room::FindPlayer(int actor) const {
    const auto player = std::ranges::find(players, actor, &Player::actorNumber);
    return player == players.end() ? nullptr : &*player;
}

Player* Room::FindPlayer(int actor) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the usual mutable twin of the const lookup.
    return const_cast<Player*>(std::as_const(*this).FindPlayer(actor));
}

const Player* Room::NextPlayerAfter(int actor) const {
    if (players.size() < 2) return nullptr;
    // The actor itself need not be listed: with players 1, 3 and 4, the next after 2 is 3, and
    // after 4 it wraps to 1.
    const auto next = std::ranges::upper_bound(players, actor, {}, &Player::actorNumber);
    return next == players.end() ? &players.front() : &*next;
}

}  // namespace rooms
