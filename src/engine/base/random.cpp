/*
 * Makes repeatable random numbers from a 64-bit state, and holds the two generators that
 * SeedGenerators restarts together from one seed.
 */
#include "engine/base/random.h"

namespace engine {

std::uint64_t Random::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    constexpr float kSteps = 1 << 24;
    // The top 24 bits fit a float exactly, so the fraction stays below 1.
    return min + (max - min) * (static_cast<float>(Next() >> 40) / kSteps);
}

Random& Rng() {
    static Random generator(0);
    return generator;
}

Random& CosmeticRng() {
    static Random generator(1);
    return generator;
}

void SeedGenerators(std::uint64_t seed) {
    Rng() = Random(seed);
    CosmeticRng() = Random(~seed);
}

}  // namespace engine
