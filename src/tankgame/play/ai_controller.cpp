/*
 * Turns the tanks on offer into a `Choice` of board position, roll and candidate indices, and
 * returns the tank it rates best. `InitAIPlayers` stores the candidates and the roll that
 * `SelectPlayer` then reads.
 */
#include "tankgame/play/ai_controller.h"

#include <algorithm>

#include "tankgame/play/dice_controller.h"
#include "tankgame/play/game_variables.h"
#include "tankgame/rules/preferences.h"

namespace pellamora::Brastow {

void AIController::InitAllVariables() {
    aiPlayers.clear();
    diceNo = 0;
    Log("InitAIPlayers function ");
}

Player& AIController::InitAIPlayers(const Players& candidates) {
    aiPlayers = candidates;
    diceNo = DiceController::diceNo;
    return SelectPlayer();
}

Player& AIController::SelectPlayer() {
    const Players& all = GameVariables::allPlayerObjects;
    Choice choice{.position = GameVariables::CurrentPosition(), .roll = diceNo};
    for (const Player* tank : aiPlayers) {
        // A `Choice` names tanks by their index in `allPlayerObjects`, so each candidate must be
        // in that list.
        choice.candidates.push_back(std::find(all.begin(), all.end(), tank) - all.begin());
    }
    return *all[choice.Best()];
}

}  // namespace pellamora::Brastow
