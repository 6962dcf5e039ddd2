#pragma once

#include "core/game_types.h"

namespace pellamora {

/// Hands out colours seat by seat: the human keeps the chosen one, and the computers share the rest.
struct SeatColors {
    std::array<AvatarColor, 4> colorIntegers = kAvatarColors;
    /// How far the hand-out has come, counting the human's colour once it has been stepped over.
    int counter = 0;

    void ReshuffleArray();
    /// `i` is the seat, from 0.
    AvatarColor GetAvatarColor(bool isAi, int i, AvatarColor chosen);
};

}  // namespace pellamora
