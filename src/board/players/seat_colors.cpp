/*
 * Shuffles the colours, then deals them by seat so that no computer gets the human's. Seats must
 * be asked for in order, because counter carries over from one call to the next.
 */
#include "board/players/seat_colors.h"

#include "core/prelude.h"

namespace pellamora {
namespace {

constexpr int kColors = kAvatarColors.size();

}  // namespace

void SeatColors::ReshuffleArray() {
    for (int swaps = 0; swaps < kColors / 2; ++swaps) {
        const int one = Rng().Range(0, kColors);
        int other = one;
        while (other == one) other = Rng().Range(0, kColors);
        std::swap(colorIntegers[one], colorIntegers[other]);
    }
}

// Take B, A, C, D with A chosen by the human in seat 0. Seat 1 would get A, so it takes C and
// counter jumps from 1 to 3; seats 2 and 3 are then below counter and also take the next entry, D
// and, wrapping round, B.
AvatarColor SeatColors::GetAvatarColor(bool isAi, int i, AvatarColor chosen) {
    if (!isAi || (colorIntegers[i] != chosen && i >= counter)) {
        ++counter;
        return isAi ? colorIntegers[i] : chosen;
    }
    counter += 2;
    return colorIntegers[(i + 1) % kColors];
}

}  // namespace pellamora
