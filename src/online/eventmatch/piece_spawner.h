#pragma once

#include "core/game_types.h"
#include "core/prelude.h"
#include "online/eventmatch/event_messages.h"

namespace pellamora {

class Player;

/// Creates our piece and its company as networked objects, and admits the other players' copies.
class PieceSpawner final : public Tracked {
public:
    /// `actors` are the players in the order of their ids. It looks after the room's objects while it lives.
    explicit PieceSpawner(const std::vector<int>& actors);
    PieceSpawner(const PieceSpawner&) = delete;
    PieceSpawner& operator=(const PieceSpawner&) = delete;
    ~PieceSpawner();

    /// Anyone's, once it has its avatar and its panel.
    Event<Player&> OnPieceComplete;
    /// PlayerNetworkSync::OnRoll of every copy.
    Event<int, const int*> OnRoll;

    /// The board must be loaded, and we must be in the room.
    Player& SpawnLocalPiece();

private:
    bool Admit(const rooms::NetworkObject& object);
    void Equip(GameObject& object);

    static void SpawnPlayerCamera(Player& player);
    static void SpawnPlayerAvatar(Player& player);
    static void SpawnPlayerHud(Player& player);
    static void SpawnPlayerBackground(Player& player);
    static AvatarColor GetAvatarColor(const Player& player);
    static AvatarColor GetAvatarColorForPlayWithFriends(const Player& player);

    /// By actor number.
    std::map<int, Belongings> owners_;
    int localId_ = 0;
};

}  // namespace pellamora
