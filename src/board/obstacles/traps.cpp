/*
 * Places the piece with PutOnEndBlock at a point that differs by trap: at once, between the
 * scorpion's lunge and its retreat, or after the step has opened.
 */
#include "board/obstacles/traps.h"

#include "board/piece/player.h"
#include "board/piece/player_animation.h"
#include "board/piece/player_data_updater.h"

namespace pellamora {

Routine InstantTrap::Move(Player& player) {
    PutOnEndBlock(player);
    PlaySound();
    co_await NextFrame();
}

Routine Scorpion::Move(Player& player) {
    player.PlayerDataUpdater->SetPlayerFace(PlayerFace::Back);
    player.PlayerAnimation->SetIdle();
    PlaySound();
    co_await PlayOnce("moveForward");

    // The negative x mirrors the piece; y keeps its size.
    player.Object().transform.scale = {-player.PlayerData.Scale, player.PlayerData.Scale};
    PutOnEndBlock(player);
    co_await PlayOnce("moveBackward");
    PlayLooped("idle");
}

Routine PowerStepDown::Move(Player& player) {
    SetPlayerCamera();
    PanPlayerCamera(StartBlock(), kFocusSeconds);
    PlaySound();
    co_await PlayOnce("inaction");

    PutOnEndBlock(player);
    // Not awaited: the move ends while the camera still pans.
    PanPlayerCamera(EndBlock(), PanSeconds());
    PlayLooped("idle");
}

}  // namespace pellamora
