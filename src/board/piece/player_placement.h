#pragma once

#include "board/turn/check_player_status.h"

namespace pellamora {

/// Lets a cell put the piece on one of its slots.
class PlayerPlacement final : public Component {
public:
    void UpdatePlacement(Vec3 newPosition) {
        if (!CheckPlayerStatus::gameOver) Object().SetPosition(newPosition);
    }
};

}  // namespace pellamora
