/*
 * Both setters write straight into the PlayerData of the Player on the same object, found once in
 * OnCreate, so no second copy can fall out of step.
 */
#include "board/piece/player_data_updater.h"

#include "board/map/map.h"
#include "board/match.h"
#include "board/piece/player.h"

namespace pellamora {

void PlayerDataUpdater::OnCreate() {
    player_ = Object().Get<Player>();
}

void PlayerDataUpdater::UpdateData(int blockNumber) {
    player_->PlayerData.UpdateCurrentBlockData(blockNumber, MatchMap().GetBlock(blockNumber));
}

void PlayerDataUpdater::SetPlayerFace(PlayerFace playerFace) {
    player_->PlayerData.CurrentPlayerFace = playerFace;
}

}  // namespace pellamora
