#pragma once

#include "online/eventmatch/gameplay_multiplayer.h"

namespace pellamora {

enum class ScreenType;

/// Takes a room into its match: a friends' room at once, a public one when the search has filled it.
class LoadMultiplayer final : public GameState {
public:
    using GameState::GameState;

    std::string_view Name() const override { return "LoadMultiplayer"; }
    void Enter() override;
    void Exit() override;

private:
    void OnOpenScreen(ScreenType type);
    void OnCloseScreen(ScreenType type);
    Routine LoadPublicMultiplayerGameplay(Scene& searchScene);
    Routine WaitForAllPlayersToJoin();
    void CloseRoomIfFull();
    void LoadGameplay();
    /// Returns the state that plays the match.
    GameState& InstallServices();

    GameplayMultiplayer eventDrivenMatch_{gameStateMananger, gameStateProvider};
    RoutineHandle search_;
    bool isRoomFull_ = false;
};

}  // namespace pellamora
