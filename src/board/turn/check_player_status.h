#pragma once

#include "board/turn/game_service.h"

namespace pellamora {

/// The last stage of a turn: a win, the same player again, or the next one.
class CheckPlayerStatus final : public GameServiceState {
public:
    using GameServiceState::GameServiceState;

    /// Someone has won the current match.
    static inline bool gameCompleted = false;
    /// An online match has ended early, with one player left in the room.
    static inline bool gameOver = false;

    /// Clears these two, and whatever else a match that ended in mid-turn would pass on to the next.
    static void ClearMatchFlags();
    /// Whether the turn that has just been played is repeated. Forgets its snake bite and its power-up.
    static bool TakeRepeat(int roll);

    void Enter() override;
};

}  // namespace pellamora
