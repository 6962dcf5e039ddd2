// How an online game stands as teams finish or drop out, and what a client that comes back works out
// again. Teams are known by name, since their places in the turn order change as teams finish.
#pragma once

#include <optional>
#include <vector>

#include "tankgame/rules/moves.h"

namespace pellamora::Brastow::online {

struct Standing {
    std::vector<Team> teams;      // one for each player of the room, in the room's order
    std::vector<Team> finishers;  // in the order they brought their last tank home
    std::vector<Team> dropped;    // whose players left for good or missed too many turns
};

// First place first, as soon as one team is left that has neither finished nor been dropped: the
// finishers, then that team. Nothing while two or more still play.
std::optional<std::vector<Team>> Podium(const Standing& standing);

struct Rejoined {
    std::vector<Team> turnOrder;  // a dropped team keeps its place and is skipped
    std::vector<Team> finishers;
    PerTeam<TankIndices> yards;  // the tanks waiting in each yard, in the order of the position
};

// A client that was away keeps only what the synced positions and the room still bear out. A team it
// did not see finish goes after those it did, in the room's order.
Rejoined AfterSync(const Position& synced, const Standing& known);

}  // namespace pellamora::Brastow::online
