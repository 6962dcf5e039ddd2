#pragma once

#include "tankgame/play/player.h"

namespace pellamora::Brastow {

// Lays out the tanks that share a square: smaller with each one more, and side by side.
class PlayerScaleController {
public:
    static inline ObjectRef block;
    static inline float boxWidth = 0;
    static inline Players playersOnBlock;
    static inline bool horizontalPlacing = true;

    static void InitAllVariables();
    // `str` names the square that tells the way of the lane, where the square itself does not.
    static void ManagePlayers(GameObject& blockTemp, std::string_view str);
    static void ScaleCharacters();
    // Makes the tanks on offer stand out of their stacks.
    static void EligibleCharactersScale(const Players& eligiblePlayersList);
    static void DestroyIndicators();
};

}  // namespace pellamora::Brastow
