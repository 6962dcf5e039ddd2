#pragma once

#include "core/prelude.h"

namespace pellamora::Brastow {

class GameSelection;

// The room panel, the waiting panel and the offline popup of online play, wired to the mode panel.
void BuildLobby(Scene& scene, GameSelection& modes);

}  // namespace pellamora::Brastow
