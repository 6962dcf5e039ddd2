#pragma once

#include "board/obstacles/obstacle.h"

namespace engine {
class Animator;
}

namespace pellamora {

/// Swallows the piece at its head and drops it at its tail. The animator has the triggers "Eat" and "Idle".
class Snake final : public Obstacle {
public:
    Snake(int head, int tail, Animator& animator);

    /// Set by a bite, until the turn's status check has read it. It cancels a repeat turn.
    static inline bool SnakeBit = false;

    Routine Move(Player& player) override;
    std::string_view Kind() const override { return "Snake"; }

private:
    Handle<Animator> animator_;
};

}  // namespace pellamora
