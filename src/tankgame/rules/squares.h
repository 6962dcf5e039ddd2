// The 76 squares. Each colour counts its own path in steps, and a square's name lists the step of
// every colour that passes it ("r14_b1_y40_g27_"). Names are written and read here and nowhere else.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tankgame/rules/team.h"

namespace pellamora::Brastow {

inline constexpr int kYardStep = 0;
inline constexpr int kStartStep = 1;
inline constexpr int kLastRingStep = 51;
inline constexpr int kFinishStep = 57;

// Counted in squares from the middle of the board, y up. A square is one world unit wide.
struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
};

struct Square {
    std::string name;
    Cell cell;
    bool safe = false;
};

// The ring from Red's start, then each colour's home column and finish.
const std::vector<Square>& AllSquares();

// Null for the yard and beyond the finish.
const Square* SquareAt(Team team, int step);

// The colour's step on the named square; 0 when its path does not pass there.
int StepOn(std::string_view squareName, Team team);

bool IsSafe(Team team, int step);
bool IsHomeColumn(int step);

// The names of the safe squares: each colour's steps 1 and 9.
std::vector<std::string> SafeSquareNames();

// Whether one of `names` has the part of a colour's code and step, such as "r40".
bool AnyNameHasPart(const std::vector<std::string>& names, std::string_view codeAndStep);

}  // namespace pellamora::Brastow
