// What a piece goes through. One roll is TurnStart, then PreMove, Move and PostMove for each cell, then
// TurnEnd.
#pragma once

#include "core/prelude.h"

namespace pellamora {

class Player;
struct PlayerStateData;

class PlayerState {
public:
    PlayerState(Player& piece, PlayerStateData& data) : player(piece), playerStateData(data) {}
    virtual ~PlayerState() = default;

    /// Runs on the piece, and so ends with it.
    virtual Routine Execute() = 0;

protected:
    Player& player;
    PlayerStateData& playerStateData;
};

/// Puts a new piece on cell 0.
class InitPlayer final : public PlayerState {
public:
    using PlayerState::PlayerState;
    Routine Execute() override;
};

/// Gives up the piece's place on its cell.
class TurnStart final : public PlayerState {
public:
    using PlayerState::PlayerState;
    Routine Execute() override;
};

/// Has the cell lifted if the next one is too high, and chooses between a walk and a hop.
class PreMove final : public PlayerState {
public:
    using PlayerState::PlayerState;
    Routine Execute() override;

private:
    static bool ShouldJump(int currentBlockNumber, int nextBlockNumber);
};

class Move final : public PlayerState {
public:
    using PlayerState::PlayerState;
    Routine Execute() override;
};

/// Records the cell that was reached, and turns to the next.
class PostMove final : public PlayerState {
public:
    using PlayerState::PlayerState;
    Routine Execute() override;
};

/// Meets the obstacle of the last cell, if it has one, and takes a place where that leaves the piece.
class TurnEnd final : public PlayerState {
public:
    using PlayerState::PlayerState;
    Routine Execute() override;
};

/// A piece's six states, and the step that they are working on.
struct PlayerStateData {
    explicit PlayerStateData(Player& player)
        : InitPlayerState(player, *this),
          TurnStartState(player, *this),
          TurnEndState(player, *this),
          PreMoveState(player, *this),
          MoveState(player, *this),
          PostMoveState(player, *this) {}

    int NewBlockNumber = 0;
    float CurrentMoveTime = 0;
    bool IsJumping = false;

    InitPlayer InitPlayerState;
    TurnStart TurnStartState;
    TurnEnd TurnEndState;
    PreMove PreMoveState;
    Move MoveState;
    PostMove PostMoveState;
};

}  // namespace pellamora
