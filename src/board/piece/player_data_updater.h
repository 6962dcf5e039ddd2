#pragma once

#include "core/game_types.h"
#include "core/prelude.h"

namespace pellamora {

class Player;

/// Records the piece's cell and facing in its PlayerData.
class PlayerDataUpdater final : public Component {
public:
    void UpdateData(int blockNumber);
    void SetPlayerFace(PlayerFace playerFace);

protected:
    void OnCreate() override;

private:
    Handle<Player> player_;
};

}  // namespace pellamora
