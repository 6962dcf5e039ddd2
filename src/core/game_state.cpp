/*
 * Leaves the current application state, if there is one, and enters the next.
 */
#include "core/game_state.h"

#include "core/locator.h"

namespace pellamora {

void GameStateMananger::SwitchGameState(GameState& newGameState) {
    if (current_) current_->Exit();
    // Set before Enter, which may switch again; that inner switch must call Exit on this state.
    current_ = &newGameState;
    newGameState.Enter();
    Log(LogFilter::Info, "Switched to Game State - {}", current_->Name());
}

}  // namespace pellamora
