#pragma once

#include <memory>
#include <string_view>

#include "core/prelude.h"

namespace pellamora {

class GameStateMananger;
class GameStateProvider;

/// A state of the application. Each exists once and is reused for every match.
class GameState : public Tracked {
public:
    GameState(GameStateMananger& manager, GameStateProvider& provider)
        : gameStateMananger(manager), gameStateProvider(provider) {}
    virtual ~GameState() = default;

    /// The name of the class, for the log.
    virtual std::string_view Name() const = 0;
    /// May switch to another state before it returns.
    virtual void Enter() = 0;
    virtual void Exit() = 0;

protected:
    GameStateMananger& gameStateMananger;
    GameStateProvider& gameStateProvider;
};

class GameStateMananger {
public:
    /// Null until the first switch.
    GameState* CurrentGameState() const { return current_; }
    void SwitchGameState(GameState& newGameState);

private:
    GameState* current_ = nullptr;
};

class GameStateProvider {
public:
    /// Defined in app/, the one place that knows the concrete states.
    explicit GameStateProvider(GameStateMananger& manager);

    std::unique_ptr<GameState> GameState_Init;
    std::unique_ptr<GameState> GameState_InitDebug;
    std::unique_ptr<GameState> GameState_Menu;
    std::unique_ptr<GameState> GameState_LoadSinglePlayer;
    std::unique_ptr<GameState> GameState_LoadMultiplayer;
    std::unique_ptr<GameState> GameState_GameplaySingleplayer;
    std::unique_ptr<GameState> GameState_GameplayMultiplayer;
};

/// Where the menu scene starts the machine; it leads straight to the menu.
class Init final : public GameState {
public:
    using GameState::GameState;

    std::string_view Name() const override { return "Init"; }
    void Enter() override { gameStateMananger.SwitchGameState(*gameStateProvider.GameState_Menu); }
    void Exit() override {}
};

}  // namespace pellamora
