/*
 * Turns the name of a game into its colours and turn order, and walks round that order. LineUpFor
 * picks the teams, and NextTeam and PreviousTeam both step forwards through such a list, wrapping
 * at its end.
 */
#include "tankgame/rules/line_up.h"

#include <algorithm>

namespace pellamora::Brastow {
namespace {

std::vector<Team> RingFrom(Team first) {
    return {first, TeamAfter(first, 1), TeamAfter(first, 2), TeamAfter(first, 3)};
}

std::vector<Team> ComputerColoursAgainst(Team chosen) {
    using enum Team;
    // One row for each colour, holding the other three. The order within a row is its own and does
    // not follow the turn order.
    static const PerTeam<std::vector<Team>> kOthers{
        {{{Blue, Yellow, Green}, {Red, Green, Yellow}, {Blue, Red, Green}, {Yellow, Blue, Red}}}};
    return kOthers[chosen];
}

Team TeamFurtherOn(const std::vector<Team>& teams, Team team, std::size_t places) {
    // A team that is not in the list would get the index one past the end, and so a wrong
    // neighbour instead of an error.
    const std::size_t index = std::find(teams.begin(), teams.end(), team) - teams.begin();
    return teams[(index + places) % teams.size()];
}

}  // namespace

LineUp LineUpFor(std::string_view game, Team chosen) {
    using enum Team;
    const Team opposite = TeamAfter(chosen, 2);
    // The games with fixed colours ignore `chosen`.
    if (game == "Quick2") return {{Red, Yellow}};
    if (game == "Quick3") return {{Green, Red, Blue}};
    if (game == "Quick4") return {RingFrom(Red)};
    if (game == "QuickAI") return {RingFrom(chosen), ComputerColoursAgainst(chosen)};
    if (game == "Quick2P_AI") return {{chosen, opposite}, std::vector{opposite}};
    return {RingFrom(Blue)};
}

Team NextTeam(const std::vector<Team>& teams, Team team) {
    return TeamFurtherOn(teams, team, 1);
}

Team PreviousTeam(const std::vector<Team>& teams, Team team) {
    // Going back one place is done by going size - 1 forwards, which keeps the unsigned index from
    // falling below zero. In Green, Red, Blue, the one before Green is (0 + 2) % 3 = 2, Blue.
    return TeamFurtherOn(teams, team, teams.size() - 1);
}

int PodiumSize(std::string_view game) {
    // Looks for the digit anywhere in the name, so "Quick2P_AI" gives 2, while "QuickAI" has
    // neither digit and gives 4.
    if (game.find('2') != std::string_view::npos) return 2;
    return game.find('3') != std::string_view::npos ? 3 : 4;
}

}  // namespace pellamora::Brastow
