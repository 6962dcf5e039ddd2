#pragma once

#include "core/game_types.h"
#include "core/prelude.h"

namespace pellamora {

class Map;
class Player;

/// Mirrors the piece towards a cell, and has it show its back to one that lies higher.
class PlayerOrientation final : public Component {
public:
    /// Nothing changes for a number past the last cell.
    void UpdatePlayerFace(int nextBlockId);

protected:
    void OnCreate() override;

private:
    PlayerFace Rotate(Vec2 current, Vec2 next);
    void SetPlayerScale(int scaleMultiplier);

    Handle<Player> player_;
    Handle<Map> map_;
};

}  // namespace pellamora
