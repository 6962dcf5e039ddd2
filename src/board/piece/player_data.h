#pragma once

#include <string>

#include "core/game_types.h"
#include "core/prelude.h"

namespace pellamora {

class IBlock;

/// A piece's settings, which come from its template, and its state in the match.
struct PlayerData {
    bool UseAi = false;
    /// Seconds for one step from cell to cell, and for one hop.
    float MoveTime = 0;
    float JumpTime = 0;
    float Scale = 0;
    float AvatarScale = 0;
    float AvatarOffset = 0;
    /// The seat, from 1; in a room, the actor number.
    int PlayerId = 0;
    /// The seconds that a human has to roll, where turns are timed.
    int InputWaitTime = 0;
    /// This many time-outs in a row remove the player.
    int MaxSkippableTurns = 0;
    std::string PlayerName;

    int SkippedTurns = 0;
    /// Rolls made on cell 0, counted up to 3.
    int InitialRollCount = 0;
    int CurrentBlockNumber = 0;
    bool HasPlayerLeft = false;
    Handle<IBlock> CurrentBlock;
    PlayerFace CurrentPlayerFace = PlayerFace::Back;
    /// Stays red in pass and play, where only the avatar object's name tells the colour.
    pellamora::AvatarColor AvatarColor = pellamora::AvatarColor::Red;

    void UpdateCurrentBlockData(int newBlockId, IBlock& newBlock);
    bool HasPlayerWon() const;
};

}  // namespace pellamora
