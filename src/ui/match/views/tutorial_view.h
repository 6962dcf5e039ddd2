#pragma once

#include "ui/match/game_hud.h"

namespace pellamora {

/// Gives the display its tutorial panel and the two pages, all hidden.
void AddTutorial(GameHud& hud);

}  // namespace pellamora
