// The obstacles that put the piece on their end cell in one step.
#pragma once

#include "board/obstacles/obstacle.h"

namespace pellamora {

/// Acts the moment the piece lands.
class InstantTrap : public SoundingObstacle {
public:
    using SoundingObstacle::SoundingObstacle;

    Routine Move(Player& player) final;
};

class Lava final : public InstantTrap {
public:
    using InstantTrap::InstantTrap;
    std::string_view Kind() const override { return "Lava"; }
};

class Spike final : public InstantTrap {
public:
    using InstantTrap::InstantTrap;
    std::string_view Kind() const override { return "Spike"; }
};

/// Lunges, pushes the piece back and retreats. The camera stays where it is.
class Scorpion final : public ClipObstacle {
public:
    using ClipObstacle::ClipObstacle;

    Routine Move(Player& player) override;
    std::string_view Kind() const override { return "Scorpion"; }
};

/// Opens under the piece.
class PowerStepDown final : public ClipObstacle {
public:
    using ClipObstacle::ClipObstacle;

    Routine Move(Player& player) override;
    std::string_view Kind() const override { return "PowerStepDown"; }
};

}  // namespace pellamora
