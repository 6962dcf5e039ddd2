/*
 * Supplies the numbers behind biased and scripted rolls. Tables() builds each table once, and the
 * strategies hold spans into it rather than copies, so shuffling for one dice reorders the table
 * for all that share it. The order is irrelevant to a random pick, but a scripted strategy reads
 * its table from front to back.
 */
#include "board/dice/dice_rolls.h"

#include <array>

#include "board/turn/turn_rules.h"
#include "core/utility.h"

namespace pellamora {
namespace {

/// A table with so many ones, twos and so on.
std::vector<int> Weighted(const std::array<int, kSix>& counts) {
    // Counts of 3, 5, 5, 5, 5 and 15 give 38 entries, so a six comes up in 15 of 38 draws.
    std::vector<int> table;
    for (int value = 1; const int count : counts) table.insert(table.end(), count, value++);
    return table;
}

std::vector<int> TutorialScript() {
    // The upper bound is exclusive, so a miss is 1 to 5 and never a six. It is drawn once, when
    // the tables are built.
    const auto miss = [] { return Rng().Range(1, kSix); };
    return {miss(), miss(), miss(), miss(), 6, 3, miss(), 5, 6, 4, 1, 4, 3, 3, 5, 6, 2,
            5,      5,      3,      2,      4, 6, 3,      6, 1, 5, 1, 3, 2, 2, 3, 5, 1};
}

}  // namespace

DiceNumbers& DiceNumbers::Tables() {
    static DiceNumbers tables{.InitialStageArr = Weighted({3, 5, 5, 5, 5, 15}),
                              .FinalStageArr = Weighted({5, 8, 11, 15, 15, 6}),
                              .AiFinalStageArr = Weighted({12, 15, 15, 10, 7, 4}),
                              .TutorialPlayerArr = TutorialScript(),
                              .SixArr = {kSix}};
    return tables;
}

DicePredecidedRandom::DicePredecidedRandom(std::span<int> arr) : arr_(arr) {
    Random random(Rng().Next());
    Utility::ShuffleArray(random, arr_);
    Utility::ShuffleArray(random, arr_);
}

int DicePredecidedRandom::Roll() {
    // An entry stays in the table after it is drawn, so the odds are the same on every roll. The
    // table must not be empty.
    return arr_[Rng().Range(0, static_cast<int>(arr_.size()))];
}

int DicePredecidedFixed::Roll() {
    // The counter holds the last index used, so it starts at -1 and stops at the last entry.
    if (counter_ + 1 >= std::ssize(arr_)) return Rng().Range(1, kSix + 1);
    return arr_[++counter_];
}

}  // namespace pellamora
