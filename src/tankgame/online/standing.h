// How an online game stands as teams finish or drop out, and what a client that comes back works out
// again. Teams are known by name, since their places in the turn order change as teams finish.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "tankgame/rules/moves.h"

namespace pellamora::Brastow::online {

struct Standing {
    std::vector<Team> teams;      // one for each player of the room, in the room's order
    std::vector<Team> finishers;  // in the order they brought their last tank home
    std::vector<Team> dropped;    // whose players left for good or missed too many turns
};

// The game is over as soon as one team is left that has neither finished nor been dropped. Its winner
// is then the last team to finish, as in a game on one device; when no one finished, the team left.
// Nothing while two or more still play.
std::optional<Team> Winner(const Standing& standing);

struct Rejoined {
    std::vector<Team> turnOrder;  // a dropped team keeps its place and is skipped
    std::vector<Team> finishers;
    PerTeam<TankIndices> yards;  // the tanks waiting in each yard, in the order of the position
};

// A client that was away keeps only what the synced positions and the room still bear out. The teams it
// did not see finish follow in the order that another client saw them finish (`reported`), and those
// that none reported follow in the room's order.
Rejoined AfterSync(const Position& synced, const Standing& known, std::span<const Team> reported = {});

}  // namespace pellamora::Brastow::online
