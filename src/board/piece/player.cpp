/*
 * Runs a piece's turn as a chain of states, each awaited to its end. PlayTurn starts StartTurn as
 * a routine of its own and waits for isTurnComplete_. StartTurn walks the path cell by cell
 * through StepOnto, then runs the state that ends the turn. Initialize must come first, since it
 * creates the states and finds the sibling components.
 */
#include "board/piece/player.h"

#include "board/map/extra_blocks.h"
#include "board/map/map.h"
#include "board/match.h"
#include "board/obstacles/gate.h"
#include "board/obstacles/player_obstacle_check.h"
#include "board/piece/player_data_updater.h"
#include "board/piece/player_movement.h"
#include "board/piece/player_orientation.h"
#include "board/piece/player_placement.h"
#include "board/piece/player_states.h"
#include "board/turn/turn_rules.h"
#include "engine/animation/clip_player.h"
#include "ui/audio/audio_manager.h"
#include "ui/match/player_hud.h"

namespace pellamora {
namespace {

void PlaySound(SoundType type, std::string_view name) {
    AudioManager::instance->Play(type, name);
}

void StopSound(SoundType type, std::string_view name) {
    AudioManager::instance->StopSound(type, name);
}

/// The cells after `from` up to `to`, each behind the cells of its detour.
std::vector<int> PathBetween(const Map& map, int from, int to) {
    std::vector<int> path;
    // From 3 to 5, with a detour of 101 to 102 on cell 5, the path is 4, 101, 102, 5. It is empty
    // if `to` is not beyond `from`.
    for (int cell = from + 1; cell <= to; ++cell) {
        if (const GameObject& object = map.GetBlock(cell).BlockTransform(); object.tag == ExtraBlocks::kTag) {
            const ExtraBlocks& detour = *object.Get<ExtraBlocks>();
            for (int extra = detour.NextExtraBlock; extra <= detour.LastExtraBlock; ++extra)
                path.push_back(extra);
        }
        path.push_back(cell);
    }
    return path;
}

}  // namespace

Player::Player(pellamora::PlayerData data) : PlayerData(std::move(data)) {}

// Defined here because the header only declares PlayerStateData, and its unique_ptr needs the full
// type to delete it.
Player::~Player() = default;

void Player::Initialize(int playerId, bool useAi) {
    isTurnComplete_ = true;
    PlayerData.PlayerId = playerId;
    PlayerData.UseAi = useAi;
    playerStateData_ = std::make_unique<PlayerStateData>(*this);

    PlayerAnimation = Object().Get<pellamora::PlayerAnimation>();
    PlayerOrientation = Object().Get<pellamora::PlayerOrientation>();
    PlayerObstacleCheck = Object().Get<pellamora::PlayerObstacleCheck>();
    PlayerMovement = Object().Get<pellamora::PlayerMovement>();
    PlayerPlacement = Object().Get<pellamora::PlayerPlacement>();
    PlayerDataUpdater = Object().Get<pellamora::PlayerDataUpdater>();
}

void Player::SwitchToInitialState() {
    StartRoutine(ChangeState(playerStateData_->InitPlayerState));
}

Routine Player::ChangeState(PlayerState& state) {
    co_await state.Execute();
}

Routine Player::PlayTurn(int newBlockNumber, int diceRollNumber) {
    // A six that brings the piece onto cell 1 goes without this sound.
    if (diceRollNumber == kSix && newBlockNumber != 1)
        PlaySound(SoundType::OtherSounds, AudioManager::dice6Sound);
    // Must be cleared before the routine starts, or a turn that ended at once would be marked as
    // running again.
    isTurnComplete_ = false;
    StartRoutine(StartTurn(newBlockNumber, diceRollNumber));
    co_await WaitUntil([this] { return isTurnComplete_; });
}

Routine Player::StartTurn(int newBlockNumber, int diceRollNumber) {
    if (PlayerData.CurrentBlockNumber == 0) {
        PlaySound(SoundType::OtherSounds, AudioManager::gateSound);
        // Boards without a gate have no instance.
        if (Gate::instance) Gate::instance->OpenGate();
    }
    PlaySound(SoundType::PlayerSounds, AudioManager::playerWalk);
    co_await ChangeState(playerStateData_->TurnStartState);
    // The path is settled before the first step, so later changes to CurrentBlockNumber do not
    // alter it.
    for (const int cell : PathBetween(MatchMap(), PlayerData.CurrentBlockNumber, newBlockNumber)) {
        co_await StepOnto(cell);
    }
    StopSound(SoundType::PlayerSounds, AudioManager::playerWalk);
    // The walking loop has been stopped by now. The flag stays false here, so PlayTurn goes on
    // waiting.
    if (CheckPlayerStatus::gameOver) co_return;

    co_await ChangeState(playerStateData_->TurnEndState);
    if (PlayerData.CurrentBlockNumber != 1 && diceRollNumber != kSix) {
        PlaySound(SoundType::PlayerSounds, AudioManager::playerChange);
    }
    isTurnComplete_ = true;
}

Routine Player::StepOnto(int blockNumber) {
    // The states take no arguments and find their target in this shared data, so it must be set
    // before they run.
    playerStateData_->NewBlockNumber = blockNumber;
    co_await ChangeState(playerStateData_->PreMoveState);
    co_await ChangeState(playerStateData_->MoveState);
    co_await ChangeState(playerStateData_->PostMoveState);
}

void Player::PutOn(int blockNumber) {
    // Needs the old cell number, so it comes before UpdateData.
    MatchMap().RemoveOccupant(PlayerData.CurrentBlockNumber, *this);
    MatchMap().AddOccupant(blockNumber, *this);
    PlayerDataUpdater->UpdateData(blockNumber);
    PlayerMovement->UpdateParent(blockNumber);
    // The piece looks towards the next cell. This comes before SetIdle, which chooses its trigger
    // by the face.
    PlayerOrientation->UpdatePlayerFace(blockNumber + 1);
    if (!PlayerData.HasPlayerWon()) PlayerAnimation->SetIdle();
}

void Player::WinningCheer() {
    PlayerAnimation->SetJump();
}

void Player::ShowTurnIndicator(bool shown) {
    if (PlayerTurnIndicator) PlayerTurnIndicator->Object().SetActive(shown);
}

void Player::EndTurnDisplay() {
    StopIndicateTurn();
    PlayerHud->StopIndicateTurn();
    PlayerHud->ResetTimer();
}

// Sounds are stopped by name, whoever started them. A piece at rest therefore leaves them alone,
// or it would silence another that is still walking.
void Player::OnDestroy() {
    // These loop on the audio manager, which outlives a match that is left in mid-move.
    if (isTurnComplete_ || !AudioManager::instance) return;
    StopSound(SoundType::PlayerSounds, AudioManager::playerWalk);
    StopSound(SoundType::ObstacleSounds, AudioManager::ladder);
    StopSound(SoundType::ObstacleSounds, AudioManager::snake);
}

}  // namespace pellamora
