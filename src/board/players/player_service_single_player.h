#pragma once

#include "board/players/player_service.h"
#include "board/players/seat_colors.h"

namespace pellamora {

/// The players of a match on one device: people, computers, or computers that pass for people.
class PlayerServiceSinglePlayer final : public IPlayerService {
public:
    /// The game service must be registered first, so that this is the first to hear of a turn's end.
    PlayerServiceSinglePlayer();

    Routine LoadPlayer() override;
    Player* GetPlayer() const override;
    void PlayTurn(int playerId) override;
    void EndTurn(bool isRepeat) override;

private:
    int GetNextPlayerId() const;
    static void GameService_OnGameComplete(Player& player);
    static void SetPlayerName(Player& player, bool isAi, int id);
    static void SpawnPlayerCamera(Player& player);
    void SpawnPlayerAvatar(Player& player, int seat);
    static void SpawnPlayerBackground(Player& player);
    static void SpawnGameHud();
    /// What was chosen for a seat of a pass-and-play match.
    static AvatarColor GetAvatarColors(int seat);

    SeatColors colors_;
};

}  // namespace pellamora
