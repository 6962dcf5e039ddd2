/*
 * Plays a bite as a chain of timed waits: the scream, the piece going in, the snake swallowing,
 * the piece coming out. Each wait takes its length from the clip or animator state concerned, and
 * the piece changes cells between going in and the swallowing.
 */
#include "board/obstacles/snake.h"

#include "board/piece/player.h"
#include "board/piece/player_animation.h"
#include "engine/animation/animator.h"
#include "ui/audio/audio_manager.h"

namespace pellamora {
namespace {

/// The piece drops out this long before the camera reaches the tail.
constexpr float kEarlyExitSeconds = 0.75f;

// A piece without an animator gives 0, so its waits add no time.
float StateLength(const Player& player) {
    return player.Animator ? player.Animator->StateLength() : 0;
}

}  // namespace

Snake::Snake(int head, int tail, Animator& animator) : Obstacle(head, tail), animator_(animator) {}

Routine Snake::Move(Player& player) {
    SnakeBit = true;
    SetPlayerCamera();
    PanPlayerCamera(StartBlock(), kFocusSeconds);
    animator_->SetTrigger("Eat");
    player.PlayerAnimation->SetSnakeIn();
    AudioManager::instance->Play(SoundType::ObstacleSounds, AudioManager::scream);
    co_await WaitSeconds(
        AudioManager::instance->GetClipLength(SoundType::ObstacleSounds, AudioManager::scream));

    AudioManager::instance->Play(SoundType::ObstacleSounds, AudioManager::snake);
    co_await WaitSeconds(StateLength(player));

    PutOnEndBlock(player);
    const float swallowSeconds = animator_->StateLength();
    PanPlayerCamera(EndBlock(), swallowSeconds);
    // With a swallow of 2 s the piece comes out after 1.25 s, while the pan has 0.75 s to go.
    co_await WaitSeconds(swallowSeconds - kEarlyExitSeconds);

    player.PlayerAnimation->SetSnakeOut();
    co_await WaitSeconds(StateLength(player));

    animator_->SetTrigger("Idle");
    AudioManager::instance->StopSound(SoundType::ObstacleSounds, AudioManager::snake);
}

}  // namespace pellamora
