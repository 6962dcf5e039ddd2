#include "board/obstacles/extra_turn.h"

#include "board/map/map.h"
#include "board/match.h"

namespace pellamora {

Routine ExtraTurn::Move(Player& /*player*/) {
    PowerUpPicked = true;
    PlaySound();
    co_await PlayOnce("inaction");

    PlayLooped("idle");
    MatchMap().RemoveObstacle(startBlockIndex);
    Object().SetActive(false);
    co_await NextFrame();
}

}  // namespace pellamora
