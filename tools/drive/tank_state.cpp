/*
 * Turns the tank game's static state into JSON once its board is built, and into a plain null
 * before that.
 */
#include "drive/tank_state.h"

#include "tankgame/play/dice_controller.h"
#include "tankgame/play/game_controller.h"
#include "tankgame/play/game_variables.h"

namespace pellamora::drive {
namespace {

using namespace Brastow;

Json Named(std::optional<Team> team) {
    return team ? Json(Brastow::NameOf(*team)) : Json();
}

/// Who stands on top of the podium. `winningTeam` is the team that ended the game, which may have come later.
std::optional<Team> Winner() {
    // The first finisher counts only once `winningTeam` is set: with A and then B finished and B
    // ending the game, this returns A; until then it returns nothing.
    const auto& finishers = GameController::quickWinners;
    return GameController::winningTeam && !finishers.empty() ? finishers.front()
                                                             : GameController::winningTeam;
}

}  // namespace

Json DescribeTanks() {
    // The dice controller below is touched only after this has found a built board.
    if (!GameVariables::Instance || !GameVariables::Instance->IsBuilt()) return nullptr;
    Json tanks;
    tanks["turn"] = Named(GameController::currentTeam);
    tanks["roll"] = DiceController::Instance->IsRolling() ? Json(DiceController::diceNo) : Json();
    tanks["winner"] = Named(Winner());
    // Set beforehand so that a game without finishers gives an empty list, not null.
    tanks["finished"] = Json::array();
    for (Team team : GameController::quickWinners) tanks["finished"].push_back(Named(team));
    for (Team team : GameVariables::startingTeams) {
        Json& steps = tanks["steps"][Brastow::NameOf(team)];
        for (const auto* tank : GameVariables::PlayersOf(team)) steps.push_back(tank->GetPlayerBlockNumber());
    }
    return tanks;
}

}  // namespace pellamora::drive
