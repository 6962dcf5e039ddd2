// Which colours play a game of a given name, in what order, and how large its podium is.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tankgame/rules/team.h"

namespace pellamora::Brastow {

struct LineUp {
    std::vector<Team> teams;                   // in turn order
    std::optional<std::vector<Team>> aiColor;  // only games against the computer name its colours
};

// `chosen` is the colour picked on the carousel. An unknown name gives a game of all four.
LineUp LineUpFor(std::string_view game, Team chosen);

// The neighbours of `team` in the turn order, which goes round. `teams` must hold it.
Team NextTeam(const std::vector<Team>& teams, Team team);
Team PreviousTeam(const std::vector<Team>& teams, Team team);

// The number of players that the game's podium is made for: 2, 3 or 4.
int PodiumSize(std::string_view game);

}  // namespace pellamora::Brastow
