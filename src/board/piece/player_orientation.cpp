/*
 * Derives the piece's facing from the positions of two cells: the one recorded in PlayerData and
 * the one asked about. Left or right goes into the sign of the scale, front or back into
 * PlayerData.
 */
#include "board/piece/player_orientation.h"

#include "board/map/map.h"
#include "board/match.h"
#include "board/piece/player.h"
#include "board/piece/player_data_updater.h"

namespace pellamora {

void PlayerOrientation::OnCreate() {
    player_ = Object().Get<Player>();
    map_ = MatchMap();
}

void PlayerOrientation::UpdatePlayerFace(int nextBlockId) {
    // PostMove asks for the cell after the one reached, which on the last cell does not exist.
    if (nextBlockId >= std::ssize(map_->Blocks())) return;
    const Vec3 current = map_->GetBlock(player_->PlayerData.CurrentBlockNumber).BlockMeta().Position;
    const Vec3 next = map_->GetBlock(nextBlockId).BlockMeta().Position;
    player_->PlayerDataUpdater->SetPlayerFace(Rotate(current, next));
}

// From (2, 1) to (1, 1) the piece is mirrored and shows its front, since an equal height counts as
// front.
PlayerFace PlayerOrientation::Rotate(Vec2 current, Vec2 next) {
    SetPlayerScale(next.x < current.x ? -1 : 1);
    return next.y <= current.y ? PlayerFace::Front : PlayerFace::Back;
}

void PlayerOrientation::SetPlayerScale(int scaleMultiplier) {
    Object().transform.scale = Vec2(scaleMultiplier, 1) * player_->PlayerData.Scale;
}

}  // namespace pellamora
