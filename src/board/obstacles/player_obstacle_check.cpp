#include "board/obstacles/player_obstacle_check.h"

#include "board/map/map.h"
#include "board/map/map_service.h"
#include "board/obstacles/move_to_obstacle.h"
#include "board/piece/player.h"
#include "board/piece/player_movement.h"
#include "board/piece/player_orientation.h"
#include "core/locator.h"

namespace pellamora {

void PlayerObstacleCheck::OnCreate() {
    player_ = Object().Get<Player>();
    map_ = Locator::MapService->GetMap();
}

bool PlayerObstacleCheck::Check(int blockNumber) {
    NewBlock = &map_->GetBlock(blockNumber);
    IMoveToObstacle* obstacle = NewBlock->MoveToObstacle();
    IsObstacleCheckDone = obstacle == nullptr;
    if (!obstacle) return false;

    player_->PlayerOrientation->UpdatePlayerFace(obstacle->EndBlockIndex());
    StartRoutine(Run(*obstacle));
    return true;
}

Routine PlayerObstacleCheck::Run(IMoveToObstacle& obstacle) {
    // Read first: a cable car swaps its ends as it arrives.
    NewBlock = &map_->GetBlock(obstacle.EndBlockIndex());
    // Not on the obstacle, since a power-up deactivates its own object before it is done.
    co_await obstacle.Move(*player_);
    player_->PlayerMovement->UpdateParent(NewBlock->BlockNumber());
    IsObstacleCheckDone = true;
}

}  // namespace pellamora
