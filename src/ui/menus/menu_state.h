#pragma once

#include "core/game_state.h"

namespace pellamora {

/// The application state of the scene "Menu": opens its first screen, and turns the start events of the
/// set-up screens and lobbies into a switch to a loading state.
class Menu final : public GameState {
public:
    using GameState::GameState;

    std::string_view Name() const override { return "Menu"; }
    void Enter() override;
    void Exit() override;

private:
    void StartLocalMatch();
};

/// Starts the music and the state machine whenever the scene "Menu" is loaded.
class MenuController final : public Component {
protected:
    void OnStart() override;
};

}  // namespace pellamora
