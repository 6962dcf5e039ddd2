/*
 * Maps the name of a pause to its length and to the step that follows it. Callers return at once,
 * and the step runs later from the `AddDelay` component, which must exist by then.
 */
#include "tankgame/play/add_delay.h"

#include "tankgame/play/camera.h"
#include "tankgame/play/dice_controller.h"
#include "tankgame/play/game_controller.h"
#include "tankgame/play/player_kill_controller.h"
#include "tankgame/screens/victory_controller.h"

namespace pellamora::Brastow {
namespace {

struct NamedDelay {
    std::string_view name;
    double seconds;
    // A plain function pointer, so the actions can capture nothing. They look up the singletons
    // when the pause ends, not when it is asked for.
    void (*action)();
};

constexpr NamedDelay kDelays[]{
    {"aiTurn", 0.5, [] { DiceController::RollDice(true); }},
    {"switchPlayer", 0.5, [] { GameController::SwitchPlayer(true); }},
    {"victory", 0.01, [] { GameController::ShowVictory(); }},
    {"PlaceMarker", 0.3, [] { PlayerKillController::instance->UpdateTweenCounter(); }},
    {"CameraShake", 0.1, [] { AddDelay::instance->StartRoutine(CameraShake::Instance->Shake(0.15f, 0.3f)); }},
    {"showTanksVictory", 0.3, [] { VictoryController::Instance->showTanksOneByOne(); }},
};

}  // namespace

void AddDelay::Delay(std::string_view source) {
    for (const NamedDelay& delay : kDelays) {
        if (delay.name == source) instance->After(delay.seconds, delay.action);
    }
}

}  // namespace pellamora::Brastow
