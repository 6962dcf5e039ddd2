#pragma once

#include <cstdint>

namespace engine {

/// A small generator (SplitMix64) that gives the same numbers for a seed on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    std::uint64_t state_;
};

/// The run's generator, for whatever decides the game.
Random& Rng();
/// For looks alone, so that adding a sparkle does not change the rolls of a seed.
Random& CosmeticRng();
void SeedGenerators(std::uint64_t seed);

}  // namespace engine
