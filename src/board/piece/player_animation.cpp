/*
 * Turns a piece's actions into triggers on its avatar's animator. Idle and walk have a front and a
 * back version, chosen by the face in PlayerData at the moment of the call, so a new direction
 * must be set first and shows only with the next trigger.
 */
#include "board/piece/player_animation.h"

#include "board/piece/player.h"
#include "engine/animation/animator.h"
#include "ui/audio/audio_manager.h"

namespace pellamora {

void PlayerAnimationData::SetTriggerHash() {
    Idle_Front_Hash = Animator::TriggerId("Idle_Front");
    Idle_Back_Hash = Animator::TriggerId("Idle_Back");
    Walk_Front_Hash = Animator::TriggerId("Walk_Front");
    Walk_Back_Hash = Animator::TriggerId("Walk_Back");
    Climb_Hash = Animator::TriggerId("Climb");
    Jump_Hash = Animator::TriggerId("Jump");
    Snake_In_Hash = Animator::TriggerId("Snake_In");
    Snake_Out_Hash = Animator::TriggerId("Snake_Out");
}

void PlayerAnimation::OnCreate() {
    player_ = Object().Get<Player>();
}

void PlayerAnimation::PlayAnimation(int triggerHash) {
    // The animator is looked up at each call, so an avatar may be attached after this component is
    // created.
    if (player_ && player_->Animator) player_->Animator->SetTrigger(triggerHash);
}

void PlayerAnimation::SetIdle() {
    PlayAnimation(FacesBack() ? playerAnimationData_.Idle_Back_Hash : playerAnimationData_.Idle_Front_Hash);
}

void PlayerAnimation::SetWalk() {
    PlayAnimation(FacesBack() ? playerAnimationData_.Walk_Back_Hash : playerAnimationData_.Walk_Front_Hash);
}

void PlayerAnimation::SetJump() {
    // The sound plays even if the avatar has no animator.
    AudioManager::instance->Play(SoundType::PlayerSounds, AudioManager::playerJump);
    PlayAnimation(playerAnimationData_.Jump_Hash);
}

bool PlayerAnimation::FacesBack() const {
    return player_->PlayerData.CurrentPlayerFace == PlayerFace::Back;
}

}  // namespace pellamora
