#pragma once

#include "board/players/player_service.h"
#include "rooms/client/room.h"

namespace pellamora {

/// One piece for each player of the room, with the player's actor number as its id. TurnManager has the
/// turns.
class PlayerServiceRelayV2 final : public IPlayerService {
public:
    Routine LoadPlayer() override;
    Player* GetPlayer() const override;
    void PlayTurn(int) override {}
    void EndTurn(bool) override {}

private:
    /// `place` is the player's in the room's list.
    Player& SpawnPlayer(const rooms::Player& owner, int place);
    static void SpawnPlayerAvatar(Player& player, int i);
    /// The pieces in the order of their panels: ours first.
    std::vector<Handle<Player>> RotatePlayerHuds() const;
};

}  // namespace pellamora
