#pragma once

#include "core/prelude.h"

namespace pellamora {

class Dice;
class Player;
struct PlayerData;

/// The wait for a piece's roll: a tap, the computer's answer or, where turns are timed, a time-out.
class PlayerInput final : public Tracked {
public:
    explicit PlayerInput(PlayerData& playerData) : playerData_(playerData) {}

    /// Why the local player is back at the menu, which says so and clears them.
    static inline bool playerKicked = false;
    static inline bool playerDisconnected = false;

    /// The last wait ended by time-out.
    bool HasSkippedTurn = false;

    Routine GetInput();
    void ResetPlayerInput();

private:
    Routine WaitForAnswer(const Dice& dice, bool timed);
    bool GetInput(const Dice& dice) const;
    bool GetPlayerInput(const Dice& dice) const;
    bool GetAiInput() const;
    Routine InputTimer();
    void SkipThisTurnDueToTimeout();

    PlayerData& playerData_;
    bool shouldCheckForPlayerInput_ = false;
    bool hasAiGivenInput_ = false;
};

}  // namespace pellamora
