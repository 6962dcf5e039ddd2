#pragma once

#include "core/prelude.h"

namespace pellamora {

class GameServiceState;
class Player;
struct GameServiceStateData;

/// The turn machine of one match. It plays a turn and reports; the player service decides who is next.
class IGameService : public Tracked {
public:
    virtual ~IGameService() = default;

    /// As a turn starts, and again when its input has come.
    Event<Player&> OnTurnStart;
    /// Never raised.
    Event<Player&> OnDiceClicked;
    /// A turn has ended without a win; true when the same player goes again.
    Event<bool> OnTurnComplete;
    /// With the winner.
    Event<Player&> OnGameComplete;

    /// Starts the turn of the player service's current player.
    virtual void Execute(Player& player) = 0;
    virtual void ChangeState(GameServiceState& gameState) = 0;
};

/// One stage of a turn. Its routines end with it, and so with its match.
class GameServiceState : public Tracked {
public:
    GameServiceState(IGameService& service, GameServiceStateData& data)
        : gameService(service), gameStateData(data) {}
    virtual ~GameServiceState() = default;

    /// May change the state again before it returns.
    virtual void Enter() {}
    virtual void Exit() {}

protected:
    IGameService& gameService;
    GameServiceStateData& gameStateData;
};

}  // namespace pellamora
