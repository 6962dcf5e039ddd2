/*
 * Carries out a roll as separate steps that hand their results on through the shared
 * PlayerStateData. NewBlockNumber must hold the target cell before PreMove runs; PreMove then
 * chooses the time and the kind of step, Move uses them, and PostMove makes the target the current
 * cell. The piece is off the map's list of occupants from TurnStart until TurnEnd puts it on its
 * final cell.
 */
#include "board/piece/player_states.h"

#include "board/map/map.h"
#include "board/match.h"
#include "board/obstacles/player_obstacle_check.h"
#include "board/piece/player.h"
#include "board/piece/player_data_updater.h"
#include "board/piece/player_movement.h"
#include "board/piece/player_orientation.h"

namespace pellamora {
namespace {

/// Time to take in where an obstacle has left the piece.
constexpr float kPauseAfterObstacleSeconds = 1;

}  // namespace

// The cell is recorded first because UpdatePlayerFace measures from CurrentBlockNumber.
Routine InitPlayer::Execute() {
    player.PlayerDataUpdater->UpdateData(0);
    co_await NextFrame();
    player.PlayerOrientation->UpdatePlayerFace(1);
    player.PlayerAnimation->SetIdle();
    player.PlayerMovement->UpdateParent(0);
    MatchMap().AddOccupant(0, player);
}

Routine TurnStart::Execute() {
    MatchMap().RemoveOccupant(player.PlayerData.CurrentBlockNumber, player);
    co_await NextFrame();
}

Routine PreMove::Execute() {
    const int current = player.PlayerData.CurrentBlockNumber;
    const int next = playerStateData.NewBlockNumber;
    Map& map = MatchMap();
    map.UpdateMap(current, next);
    // The heights are compared only once the map has settled, as lifting a cell changes the
    // difference that ShouldJump reads.
    co_await WaitUntil([&map] { return map.IsMapUpdated(); });

    playerStateData.CurrentMoveTime = player.PlayerData.MoveTime;
    playerStateData.IsJumping = ShouldJump(current, next);
    playerStateData.IsJumping ? player.PlayerAnimation->SetJump() : player.PlayerAnimation->SetWalk();
}

// With a BlockDiff.y of 0.5, a drop of 0.8 is a hop, while a drop of exactly 0.5 or any climb is a
// walk.
bool PreMove::ShouldJump(int currentBlockNumber, int nextBlockNumber) {
    const Map& map = MatchMap();
    const float drop = -Map::GetBlockDiff(map.GetBlock(currentBlockNumber), map.GetBlock(nextBlockNumber));
    return drop > map.MapData.BlockDiff.y;
}

// A hop is waited out by JumpTime and a walk by the movement's own flag. The piece must be the one
// on turn: for another, MoveTo returns with that flag still false, and the wait for a walk would
// not end.
Routine Move::Execute() {
    PlayerMovement& movement = *player.PlayerMovement;
    movement.MoveTo(playerStateData.NewBlockNumber, playerStateData.CurrentMoveTime,
                    playerStateData.IsJumping);
    if (playerStateData.IsJumping) {
        co_await WaitSeconds(player.PlayerData.JumpTime);
        playerStateData.IsJumping = false;
    } else {
        co_await WaitUntil([&movement] { return movement.IsMovementDone(); });
    }
}

Routine PostMove::Execute() {
    MatchMap().ResetPreviousBlock();
    // This has to come before the turn to the next cell, which is measured from the recorded one.
    player.PlayerDataUpdater->UpdateData(playerStateData.NewBlockNumber);
    player.PlayerOrientation->UpdatePlayerFace(playerStateData.NewBlockNumber + 1);
    co_await NextFrame();
}

Routine TurnEnd::Execute() {
    PlayerObstacleCheck& check = *player.PlayerObstacleCheck;
    const bool obstacleCheck = check.Check(playerStateData.NewBlockNumber);
    co_await WaitUntil([&check] { return check.IsObstacleCheckDone; });
    // Read after the wait, because the obstacle may have taken the piece to a cell other than
    // NewBlockNumber.
    player.PutOn(check.NewBlock->BlockNumber());

    // In a room the master draws them for all.
    if (RedrawsSnakes() && !IsInRoom())
        MatchMap().RandomObstacles(MatchMap().RandomObstaclesArrayGenerator());
    if (obstacleCheck) co_await WaitSeconds(kPauseAfterObstacleSeconds);
}

}  // namespace pellamora
