#pragma once

#include <map>
#include <vector>

#include "core/prelude.h"

namespace pellamora {

class Player;

/// The pieces of one match and the order of their turns.
class IPlayerService : public Tracked {
public:
    virtual ~IPlayerService() = default;

    /// 0 until the first turn.
    int CurrentPlayerId = 0;
    /// In seat order. The pieces stand on the board, and go when its scene does.
    std::vector<Handle<Player>> PlayerList;
    /// Where each player's emoji appear, by player id. The panels fill it.
    std::map<int, Handle<GameObject>> EmojiPlaceHolderDictionary;

    /// Makes the pieces with their panels, the camera and the background. The board must be loaded.
    virtual Routine LoadPlayer() = 0;
    /// The piece on turn; null before the first turn and once the piece is gone.
    virtual Player* GetPlayer() const = 0;
    /// In a room, the actor number of the player who has this id.
    virtual int ActorOf(int playerId) const { return playerId; }
    virtual void PlayTurn(int playerId) = 0;
    virtual void EndTurn(bool isRepeat) = 0;
};

}  // namespace pellamora
