#include "board/piece/player_movement.h"

#include "board/map/map.h"
#include "board/match.h"
#include "board/piece/player.h"
#include "board/players/player_service.h"
#include "core/locator.h"
#include "core/utility.h"

namespace pellamora {

void PlayerMovement::OnCreate() {
    player_ = Object().Get<Player>();
}

void PlayerMovement::MoveTo(int blockNumber, float moveTime, bool isJumping) {
    isMovementDone_ = false;
    if (player_->PlayerData.PlayerId != Locator::PlayerService->CurrentPlayerId) return;
    UpdateParent(blockNumber);
    // Nobody waits for a hop to end, so on slow frames the last one may still be tugging at the piece.
    move_.Stop();
    const Vec3 centre = MatchMap().GetBlock(blockNumber).BlockMeta().Center;
    move_ = StartRoutine(MoveToCoroutine(centre, moveTime + speedChange, isJumping));
}

Routine PlayerMovement::MoveToCoroutine(Vec3 moveTo, float moveTime, bool isJumping) {
    co_await Utility::MoveTo(Object(), Object().Position(), moveTo, moveTime, isJumping);
    isMovementDone_ = true;
}

void PlayerMovement::UpdateParent(int blockNumber) {
    Object().SetParent(&MatchMap().GetBlock(blockNumber).BlockTransform());
}

}  // namespace pellamora
