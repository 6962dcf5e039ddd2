/*
 * Drops a game by resetting the static choices and destroying the player objects before the home
 * scene loads.
 */
#include "tankgame/screens/back_handlers.h"

#include "tankgame/play/game_variables.h"
#include "tankgame/screens/game_selection.h"
#include "tankgame/sound/ui_sound_controller.h"

namespace pellamora::Brastow {

void BackController::BackFromGamePlay() {
    GameSelection::InitAllVariables();
    backPressed = true;
    UISoundController::ButtonSound();
    GameVariables::DestroyPlayerObjects();
    // Must follow InitAllVariables, which would put three colours back in place of Green alone.
    GameSelection::SetAiColor({Team::Green});
    splasScreen::loadHomeScreen();
}

void splasScreen::loadHomeScreen() {
    Scenes().Load(kHomeScene);
}

}  // namespace pellamora::Brastow
