/*
 * Derives results purely from the lists and positions passed in, so equal input gives every client
 * the same answer. Whether a team has finished or dropped is simply whether it stands in that
 * list.
 */
#include "tankgame/online/standing.h"

#include <algorithm>

namespace pellamora::Brastow::online {
namespace {

template <class Teams>
bool Contains(const Teams& teams, Team team) {
    return std::find(teams.begin(), teams.end(), team) != teams.end();
}

}  // namespace

std::optional<Team> Winner(const Standing& standing) {
    std::optional<Team> left;
    for (Team team : standing.teams) {
        if (Contains(standing.finishers, team) || Contains(standing.dropped, team)) continue;
        // A second team still playing settles it: there is no winner yet.
        if (left) return std::nullopt;
        left = team;
    }
    // With teams A, B and C, B finished and C dropped, only A is left and B wins. If every team
    // was dropped and none finished, `left` is empty and so is the result.
    return standing.finishers.empty() ? left : standing.finishers.back();
}

Rejoined AfterSync(const Position& synced, const Standing& known, std::span<const Team> reported) {
    const auto isHome = [&](Team team) { return TanksHome(synced, team) == kTanksPerTeam; };
    Rejoined rejoined;
    const auto addIfHome = [&](Team team) {
        if (isHome(team) && !Contains(rejoined.finishers, team)) rejoined.finishers.push_back(team);
    };
    // The order of the three passes is the order of trust, because `addIfHome` skips a team
    // already listed. A finisher whose synced tanks are not all home is left out and returns to
    // the turn order.
    std::for_each(known.finishers.begin(), known.finishers.end(), addIfHome);
    std::for_each(reported.begin(), reported.end(), addIfHome);
    std::for_each(known.teams.begin(), known.teams.end(), addIfHome);
    for (Team team : known.teams) {
        if (!Contains(rejoined.finishers, team)) rejoined.turnOrder.push_back(team);
    }
    for (std::size_t i = 0; i < synced.size(); ++i) {
        if (synced[i].step == kYardStep) rejoined.yards[synced[i].team].push_back(i);
    }
    return rejoined;
}

}  // namespace pellamora::Brastow::online
