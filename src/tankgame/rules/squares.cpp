/*
 * Builds the board once and translates between a colour's steps and the squares. The list holds
 * the 52 squares of the ring first, then each team's lane in turn, and SquareAt computes its index
 * from that same layout, so the two must change together. A square's name carries the step it has
 * for each colour, which StepOn reads back.
 */
#include "tankgame/rules/squares.h"

#include <algorithm>
#include <charconv>

namespace pellamora::Brastow {
namespace {

constexpr int kArmLength = 13;
constexpr int kRingLength = 4 * kArmLength;
constexpr int kLaneLength = kFinishStep - kLastRingStep;
constexpr int kStarStep = 9;

int StartOf(Team team) {
    return static_cast<int>(team) * kArmLength;
}

Cell TurnClockwise(Cell cell, int quarters) {
    // A quarter turn about the origin takes (-1, -6) to (-6, 1), the first square of the next arm.
    for (int i = 0; i < quarters; ++i) cell = {cell.y, -cell.x};
    return cell;
}

// Red's first thirteen steps; the other three quarters of the ring are the same, turned.
Cell ArmCell(int index) {
    if (index < 5) return {-1, index - 6};
    if (index < 11) return {3 - index, -1};
    return {-7, index - 11};
}

Square RingSquare(int position) {
    const int index = position % kArmLength;
    Square square{.cell = TurnClockwise(ArmCell(index), position / kArmLength),
                  .safe = index + 1 == kStartStep || index + 1 == kStarStep};
    for (Team team : kAllTeams) {
        // The ring length is added to keep the left side of % from going negative. Position 0 is
        // step 1 for team 0, and 40, 27 and 14 for teams 1 to 3.
        const int step = (position - StartOf(team) + kRingLength) % kRingLength + 1;
        // A colour that turns off into its lane before this square has no step here, and its code
        // is left out of the name.
        if (step <= kLastRingStep) square.name += InfoOf(team).code + std::to_string(step) + '_';
    }
    return square;
}

Square LaneSquare(Team owner, int step) {
    // Before the turn, the finish lies at (0, -1) and each earlier step one cell further out.
    Square square{.cell = TurnClockwise({0, step - kFinishStep - 1}, static_cast<int>(owner))};
    for (Team team : kAllTeams) {
        // The other colours get their code without a number, so StepOn gives 0 for them.
        square.name += InfoOf(team).code + (team == owner ? std::to_string(step) : "") + '_';
    }
    return square;
}

std::vector<Square> MakeSquares() {
    std::vector<Square> squares;
    squares.reserve(kRingLength);
    for (int position = 0; position < kRingLength; ++position) squares.push_back(RingSquare(position));
    for (Team team : kAllTeams) {
        for (int step = kLastRingStep + 1; step <= kFinishStep; ++step) {
            squares.push_back(LaneSquare(team, step));
        }
    }
    return squares;
}

}  // namespace

const std::vector<Square>& AllSquares() {
    // Built on first use and never changed afterwards, so pointers to its squares stay valid and
    // can serve as their identity.
    static const std::vector<Square> kSquares = MakeSquares();
    return kSquares;
}

const Square* SquareAt(Team team, int step) {
    if (step < kStartStep || step > kFinishStep) return nullptr;
    // The remainder wraps the later teams past the end of the ring: step 14 of team 3 is (39 + 13)
    // % 52 = 0, the start of team 0.
    if (step <= kLastRingStep) return &AllSquares()[(StartOf(team) + step - 1) % kRingLength];
    return &AllSquares()[kRingLength + static_cast<int>(team) * kLaneLength + step - kLastRingStep - 1];
}

int StepOn(std::string_view squareName, Team team) {
    // Relies on a code of one character, as the number is read from the place right after it.
    // Reading stops at the "_", and a missing code or number leaves 0.
    const std::size_t letter = squareName.rfind(InfoOf(team).code);
    int step = 0;
    if (letter != std::string_view::npos) {
        std::from_chars(squareName.data() + letter + 1, squareName.data() + squareName.size(), step);
    }
    return step;
}

bool IsSafe(Team team, int step) {
    const Square* square = SquareAt(team, step);
    return square && square->safe;
}

bool IsHomeColumn(int step) {
    // The finish is part of the lane but not of the home column.
    return step > kLastRingStep && step < kFinishStep;
}

std::vector<std::string> SafeSquareNames() {
    std::vector<std::string> names;
    for (Team team : {Team::Green, Team::Red, Team::Blue, Team::Yellow}) {
        for (int step : {kStartStep, kStarStep}) names.push_back(SquareAt(team, step)->name);
    }
    return names;
}

bool AnyNameHasPart(const std::vector<std::string>& names, std::string_view codeAndStep) {
    // The "_" after the step keeps "r4" from being found in "r40_".
    const std::string part = std::string(codeAndStep) + '_';
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return name.find(part) != std::string::npos; });
}

}  // namespace pellamora::Brastow
