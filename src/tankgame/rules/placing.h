// How a tank stands: which way it faces, and how several share one square.
#pragma once

#include <optional>
#include <string_view>

namespace pellamora::Brastow {

struct Facing {
    std::optional<float> degrees;  // counter-clockwise from the right; none when there is no way to face
    std::string_view name;         // empty for the diagonals
};

// The nearest of eight directions between two points, each rounded to its square first.
Facing FacingBetween(float fromX, float fromY, float toX, float toY);

// Whether tanks on the named square are spread along x; none where the way they drive decides.
std::optional<bool> FixedHorizontalPlacing(std::string_view squareName);

// By how much each of `count` tanks on one square shrinks.
float StackDivisor(int count);

// The distance of tank `index` from the square's centre, as a share of the square's width.
float StackOffset(int index, int count);

}  // namespace pellamora::Brastow
