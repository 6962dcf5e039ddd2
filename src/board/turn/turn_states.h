// The stages of a turn, in their order. CheckPlayerStatus, the last, has a file of its own.
#pragma once

#include "board/turn/check_player_status.h"

namespace pellamora {

class IDiceRoll;

class StartPlayerTurn final : public GameServiceState {
public:
    using GameServiceState::GameServiceState;
    void Enter() override;
};

/// Ends the turn when the player lets the time run out.
class GetPlayerInput final : public GameServiceState {
public:
    using GameServiceState::GameServiceState;
    void Enter() override;

private:
    Routine WaitForInput(Player& player);
};

class DoDiceRoll final : public GameServiceState {
public:
    using GameServiceState::GameServiceState;
    void Enter() override;

private:
    static IDiceRoll& StrategyFor(const Player& player);
    Routine RollDice(Player& player);
};

class GetNewBlockNumber final : public GameServiceState {
public:
    using GameServiceState::GameServiceState;
    void Enter() override;
};

/// Ends the turn, with no repeat even for a six, when the roll does not move the piece.
class DoPlayerMovement final : public GameServiceState {
public:
    using GameServiceState::GameServiceState;
    void Enter() override;

private:
    bool CanPlayTurn(const Player& player);
    Routine MovePlayer(Player& player);
};

/// The six stages, and what they hand on to each other.
struct GameServiceStateData {
    explicit GameServiceStateData(IGameService& service)
        : StartPlayerTurnState(service, *this),
          GetPlayerInputState(service, *this),
          DiceRollState(service, *this),
          GetNewBlockNumberState(service, *this),
          PlayerMovementState(service, *this),
          CheckPlayerStatusState(service, *this) {}

    int DiceRollOutput = 0;
    int NewBlockNumber = 0;

    StartPlayerTurn StartPlayerTurnState;
    GetPlayerInput GetPlayerInputState;
    DoDiceRoll DiceRollState;
    GetNewBlockNumber GetNewBlockNumberState;
    DoPlayerMovement PlayerMovementState;
    CheckPlayerStatus CheckPlayerStatusState;
};

}  // namespace pellamora
