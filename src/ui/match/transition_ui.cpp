/*
 * Waits for any of three loaded signals, then plays the clip after 1 s, hides the cover 1 s later
 * and closes the screen after 2 s more.
 */
#include "ui/match/transition_ui.h"

#include "board/states/gameplay_singleplayer.h"
#include "online/eventmatch/player_service_relay.h"
#include "online/match/turn_manager.h"

namespace pellamora {

void TransitionUi::OpenScreen() {
    CustomScreen::OpenScreen();
    GameplaySingleplayer::OnGameComponentsLoaded.Subscribe(*this, &TransitionUi::OnGameComponentsLoaded);
    PlayerServiceRelay::OnGameComponentsLoaded.Subscribe(*this, &TransitionUi::OnGameComponentsLoaded);
    TurnManager::OnGameComponentsLoaded.Subscribe(*this, &TransitionUi::OnGameComponentsLoaded);
}

void TransitionUi::OnGameComponentsLoaded() {
    // exchange returns the old value, so only the first signal starts the routine, whichever
    // source it comes from.
    if (std::exchange(playing_, true)) return;
    snakeTransitionstarted = true;
    StartRoutine(PlaySnakeTransition());
}

Routine TransitionUi::PlaySnakeTransition() {
    co_await WaitSeconds(1);
    if (ctrl) ctrl->Play("transition");
    co_await WaitSeconds(1);
    if (image) image->Object().SetActive(false);
    co_await WaitSeconds(2);
    CloseScreen();
}

}  // namespace pellamora
