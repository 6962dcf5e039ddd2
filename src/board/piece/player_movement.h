#pragma once

#include "core/prelude.h"

namespace pellamora {

class Player;

/// Moves the piece onto one cell.
class PlayerMovement final : public Component {
public:
    /// Seconds added to every step; the speed button makes it negative for the rest of its match.
    static inline float speedChange = 0;

    /// Only the piece on turn moves. With no time to take, it is there at once.
    void MoveTo(int blockNumber, float moveTime, bool isJumping);
    bool IsMovementDone() const { return isMovementDone_; }
    /// Makes the piece a child of the cell, so that it rides along when the cell is lifted.
    void UpdateParent(int blockNumber);

protected:
    void OnCreate() override;

private:
    Routine MoveToCoroutine(Vec3 moveTo, float moveTime, bool isJumping);

    Handle<Player> player_;
    RoutineHandle move_;
    bool isMovementDone_ = false;
};

}  // namespace pellamora
