/*
 * Sets the shared flag, plays the pick-up clip to its end, then leaves the board.
 */
#include "board/obstacles/extra_turn.h"

#include "board/piece/player.h"

namespace pellamora {

Routine ExtraTurn::Move(Player& /*player*/) {
    PowerUpPicked = true;
    PlaySound();
    co_await PlayOnce("inaction");

    PlayLooped("idle");
    SetUsed(true);
    co_await NextFrame();
}

}  // namespace pellamora
