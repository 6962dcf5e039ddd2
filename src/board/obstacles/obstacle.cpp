/*
 * Supplies the steps that the obstacles build their moves from: finding their two cells in the
 * match's map, placing the piece, panning a camera, and playing sounds and clips. A move that pans
 * calls SetPlayerCamera first. Pans return at once, while PlayOnce is awaited to the end of its
 * clip.
 */
#include "board/obstacles/obstacle.h"

#include "board/camera/player_camera.h"
#include "board/map/map.h"
#include "board/match.h"
#include "board/piece/player.h"
#include "board/players/player_service.h"
#include "core/game_state.h"
#include "core/locator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/preferences.h"

namespace pellamora {

// Looked up on each call, because CableCar swaps the two indices.
IBlock& Obstacle::StartBlock() const {
    return MatchMap().GetBlock(startBlockIndex);
}

IBlock& Obstacle::EndBlock() const {
    return MatchMap().GetBlock(endBlockIndex);
}

void Obstacle::PutOnEndBlock(Player& player) {
    player.Object().SetPosition(EndBlock().BlockMeta().Center);
    pieceArrived.Raise();
}

// Cell and object change together, since JetPack and ExtraTurn read IsUsed from the object's
// active state.
void Obstacle::SetOnBoard(bool onBoard) {
    onBoard ? StartBlock().AddObstacle(*this) : MatchMap().RemoveObstacle(startBlockIndex);
    Object().SetActive(onBoard);
}

void Obstacle::SetPlayerCamera() {
    const bool local = Locator::GameStateMananger->CurrentGameState() ==
                       Locator::GameStateProvider->GameState_GameplaySingleplayer.get();
    if (local) {
        playerCamera_ = Scenes().FindComponent<PlayerCamera>();
    } else if (const Player* current = Locator::PlayerService->GetPlayer()) {
        // Without a current player the camera chosen earlier stays.
        playerCamera_ = current->PlayerCamera;
    }
}

void Obstacle::PanPlayerCamera(const IBlock& block, float focusTime) const {
    if (playerCamera_) playerCamera_->PanToEndBLock(block.BlockMeta().Center, focusTime);
}

void SoundingObstacle::OnCreate() {
    audioSource_ = Object().Get<AudioSource>();
    // A setting that was never stored reads as 0, which mutes.
    audioSource_->mute = Prefs().GetInt("isSoundOn", 0) != 1;
}

void SoundingObstacle::PlaySound() {
    audioSource_->Play();
}

void ClipObstacle::OnCreate() {
    SoundingObstacle::OnCreate();
    ctrl = Object().Get<ClipPlayer>();
}

Routine ClipObstacle::PlayOnce(std::string sequence) {
    // PlayLooped may have left the mode on Loop, under which the wait below would not end.
    ctrl->loopMode = ClipPlayer::LoopMode::Once;
    ctrl->Play(sequence);
    co_await WaitUntil([this] { return !ctrl->IsPlaying(); });
}

void ClipObstacle::PlayLooped(std::string_view sequence) {
    ctrl->loopMode = ClipPlayer::LoopMode::Loop;
    ctrl->Play(sequence);
}

float ClipObstacle::PanSeconds() const {
    // A rate scale of 2 gives 0.5 s.
    return 1 / ctrl->rateScale;
}

}  // namespace pellamora
