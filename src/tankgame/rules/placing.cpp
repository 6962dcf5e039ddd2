#include "tankgame/rules/placing.h"

#include <cmath>

#include "tankgame/rules/squares.h"

namespace pellamora::Brastow {
namespace {

// -1, 0 or 1. `nearbyint` takes halves to the even neighbour.
int RoundedSign(float from, float to) {
    const float difference = std::nearbyint(to) - std::nearbyint(from);
    return (difference > 0) - (difference < 0);
}

// Tanks stand side by side across their lane. Red's and Yellow's lanes run up the screen, Blue's
// and Green's across it, and each colour's quarter of the ring turns twice.
std::optional<bool> HorizontalPlacingAt(Team team, int step) {
    const bool upright = team == Team::Red || team == Team::Yellow;
    if (step > kLastRingStep) return upright;
    if (step < kStartStep || step > 13 || step == 12) return std::nullopt;
    return step <= 5 || step == 11 ? upright : !upright;
}

}  // namespace

Facing FacingBetween(float fromX, float fromY, float toX, float toY) {
    static constexpr Facing kFacings[3][3]{
        {{-135, ""}, {180, "Left"}, {135, ""}},
        {{270, "Down"}, {std::nullopt, "Idle"}, {90, "Up"}},
        {{-45, ""}, {0, "Right"}, {45, ""}},
    };
    return kFacings[RoundedSign(fromX, toX) + 1][RoundedSign(fromY, toY) + 1];
}

std::optional<bool> FixedHorizontalPlacing(std::string_view squareName) {
    for (Team team : kAllTeams) {
        if (auto placing = HorizontalPlacingAt(team, StepOn(squareName, team))) return placing;
    }
    return std::nullopt;
}

float StackDivisor(int count) {
    return 1 + static_cast<float>(count - 1) * 0.35f;
}

float StackOffset(int index, int count) {
    return static_cast<float>(index + 1) / static_cast<float>(count + 1) - 0.5f;
}

}  // namespace pellamora::Brastow
