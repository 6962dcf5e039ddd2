#pragma once

#include "board/obstacles/obstacle.h"

namespace engine {
class SpriteRenderer;
}

namespace pellamora {

/// The piece climbs it in a straight line. Its picture is the sprite renderer on its object.
class Ladder final : public Obstacle {
public:
    using Obstacle::Obstacle;

    /// World units of height a second.
    float speed = 2.2f;

    Routine Move(Player& player) override;
    std::string_view Kind() const override { return "Ladder"; }

protected:
    void OnCreate() override;

private:
    Handle<SpriteRenderer> ladderRenderer_;
};

}  // namespace pellamora
