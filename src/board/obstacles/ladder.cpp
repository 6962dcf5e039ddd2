/*
 * Carries the piece in a straight line from the centre of the foot cell to the centre of the top
 * cell, with a looping of camera, animation and sound around it that is set up before the climb
 * and undone after it.
 */
#include "board/obstacles/ladder.h"

#include "board/map/map.h"
#include "board/piece/player.h"
#include "board/piece/player_animation.h"
#include "core/sorting_layers.h"
#include "core/utility.h"
#include "engine/render/sprite_renderer.h"
#include "ui/audio/audio_manager.h"

namespace pellamora {

void Ladder::OnCreate() {
    ladderRenderer_ = Object().Get<SpriteRenderer>();
}

Routine Ladder::Move(Player& player) {
    ladderRenderer_->sorting.layer = layer::BeforeCharacter;
    const BlockMeta foot = StartBlock().BlockMeta();
    const BlockMeta top = EndBlock().BlockMeta();
    SetPlayerCamera();
    PanPlayerCamera(StartBlock(), kFocusSeconds);
    player.PlayerAnimation->SetClimb();
    AudioManager::instance->Play(SoundType::ObstacleSounds, AudioManager::ladder);

    // Height alone sets the time: 4.4 units at a speed of 2.2 take 2 s, however far the ladder
    // leans. The pan gets the same time, so camera and piece arrive together.
    const float seconds = (top.Position.y - foot.Position.y) / speed;
    PanPlayerCamera(EndBlock(), seconds);
    co_await StartRoutine(Utility::MoveTo(player.Object(), foot.Center, top.Center, seconds, /*jump=*/false));

    ladderRenderer_->sorting.layer = layer::Character;
    AudioManager::instance->StopSound(SoundType::ObstacleSounds, AudioManager::ladder);
}

}  // namespace pellamora
