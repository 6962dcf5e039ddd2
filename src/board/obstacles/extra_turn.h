#pragma once

#include "board/obstacles/obstacle.h"

namespace pellamora {

/// A power-up that gives the first piece to land on it another turn.
class ExtraTurn final : public ClipObstacle {
public:
    using ClipObstacle::ClipObstacle;

    /// Set when one is picked, until the turn's status check has read it.
    static inline bool PowerUpPicked = false;

    Routine Move(Player& player) override;
    std::string_view Kind() const override { return "ExtraTurn"; }
    bool IsUsed() const override { return !Object().IsActive(); }
    void SetUsed(bool used) override { SetOnBoard(!used); }
};

}  // namespace pellamora
