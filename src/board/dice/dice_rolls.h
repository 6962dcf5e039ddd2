// The strategies that a dice draws its values from.
#pragma once

#include <span>
#include <vector>

#include "engine/base/random.h"

namespace pellamora {

class IDiceRoll {
public:
    virtual ~IDiceRoll() = default;
    virtual int Roll() = 0;
};

/// The weighted tables, built on first use and shared by every dice.
struct DiceNumbers {
    static DiceNumbers& Tables();

    /// Rich in sixes, to get a human going.
    std::vector<int> InitialStageArr;
    std::vector<int> FinalStageArr;
    std::vector<int> AiFinalStageArr;
    /// The script of the tutorial match, for both of its players in turn.
    std::vector<int> TutorialPlayerArr;
    std::vector<int> SixArr;
};

/// Any entry of a table, which it shuffles in place.
class DicePredecidedRandom final : public IDiceRoll {
public:
    explicit DicePredecidedRandom(std::span<int> arr);
    int Roll() override;

private:
    std::span<int> arr_;
};

/// The entries of a table in order, counted across all dice and matches of a run; fair rolls after the last.
class DicePredecidedFixed final : public IDiceRoll {
public:
    explicit DicePredecidedFixed(std::span<const int> arr) : arr_(arr) {}
    int Roll() override;

private:
    static inline int counter_ = -1;
    std::span<const int> arr_;
};

/// From `min` up to but not including `max`.
class DiceSimpleRandom final : public IDiceRoll {
public:
    DiceSimpleRandom(int min, int max) : min_(min), max_(max), random_(engine::Rng().Next()) {}
    int Roll() override { return random_.Range(min_, max_); }

private:
    int min_;
    int max_;
    engine::Random random_;
};

}  // namespace pellamora
