/*
 * Keeps one fixed table with a row for each colour, in the order of the Team enum, from which the
 * lookups by colour, name and tank name read.
 */
#include "tankgame/rules/team.h"

namespace pellamora::Brastow {

const TeamInfo& InfoOf(Team team) {
    static const PerTeam<TeamInfo> kTeams{{{
        {"Red", "red", 'r', "Left", 0},
        {"Blue", "blue", 'b', "Up", 270},
        {"Yellow", "yellow", 'y', "Right", 180},
        {"Green", "green", 'g', "Down", 90},
    }}};
    return kTeams[team];
}

const std::string& NameOf(Team team) {
    return InfoOf(team).name;
}

std::optional<Team> TeamNamed(std::string_view name) {
    for (Team team : kAllTeams) {
        if (NameOf(team) == name) return team;
    }
    return std::nullopt;
}

Team TeamOfTank(std::string_view objectName) {
    // Yellow is left out because it is the answer when no other word is found.
    for (Team team : {Team::Blue, Team::Green, Team::Red}) {
        if (objectName.find(InfoOf(team).word) != std::string_view::npos) return team;
    }
    return Team::Yellow;
}

Team TeamAfter(Team team, int places) {
    // Wraps round the ring: Green (3) and 2 places give 5 % 4 = 1, Blue.
    return kAllTeams[(static_cast<std::size_t>(team) + places) % kAllTeams.size()];
}

}  // namespace pellamora::Brastow
