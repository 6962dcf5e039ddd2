#pragma once

#include "tankgame/play/player.h"

namespace pellamora::Brastow {

// The computer player: puts the board to the preferences and hands back the tank they pick.
class AIController {
public:
    static inline Players aiPlayers;
    static inline int diceNo = 0;

    static void InitAllVariables();
    // `candidates` must not be empty.
    static Player& InitAIPlayers(const Players& candidates);
    static Player& SelectPlayer();
};

}  // namespace pellamora::Brastow
