#include "tankgame/online/standing.h"

#include <algorithm>

namespace pellamora::Brastow::online {
namespace {

bool Contains(const std::vector<Team>& teams, Team team) {
    return std::find(teams.begin(), teams.end(), team) != teams.end();
}

}  // namespace

std::optional<std::vector<Team>> Podium(const Standing& standing) {
    std::vector<Team> podium = standing.finishers;
    int playing = 0;
    for (Team team : standing.teams) {
        if (Contains(standing.finishers, team) || Contains(standing.dropped, team)) continue;
        if (++playing > 1) return std::nullopt;
        podium.push_back(team);
    }
    return podium;
}

Rejoined AfterSync(const Position& synced, const Standing& known) {
    const auto isHome = [&](Team team) { return TanksHome(synced, team) == kTanksPerTeam; };
    Rejoined rejoined;
    for (Team team : known.finishers) {
        if (isHome(team)) rejoined.finishers.push_back(team);
    }
    for (Team team : known.teams) {
        if (Contains(rejoined.finishers, team)) continue;
        isHome(team) ? rejoined.finishers.push_back(team) : rejoined.turnOrder.push_back(team);
    }
    for (std::size_t i = 0; i < synced.size(); ++i) {
        if (synced[i].step == kYardStep) rejoined.yards[synced[i].team].push_back(i);
    }
    return rejoined;
}

}  // namespace pellamora::Brastow::online
