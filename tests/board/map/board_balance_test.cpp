// The boards as games: one piece and the real dice tables, without any scene.

#include <map>
#include <set>

#include "board/dice/dice_rolls.h"
#include "board/map/board_file.h"
#include "board/turn/turn_rules.h"
#include "support/engine/engine_test.h"

namespace pellamora {
namespace {

using BoardBalance = testing_support::EngineTest;

/// One piece's way through one match. Obstacles get used up and cable cars turn round as it goes.
class Race {
public:
    // Obstacles are copied and keyed by the cell they start from, since each race uses up its own.
    // The board itself is only referenced and must outlive the race.
    Race(const BoardDefinition& board, bool computer, int cell)
        : board_(board), computer_(computer), cell_(cell) {
        for (const ObstacleDefinition& obstacle : board.obstacles) obstacles_[obstacle.from] = obstacle;
    }

    // A result equal to the limit counts as not won. When a roll gives no target, the piece stays
    // put but the roll still counts.
    int RollsToWin(int limit) {
        while (cell_ != board_.goal && rolls_ < limit) {
            if (const auto target = WalkTarget(cell_, Roll(), board_.goal)) Land(*target);
        }
        return rolls_;
    }

private:
    int Roll() {
        // The count goes up before the test, so help at the start comes with the first roll after
        // kRollsBeforeHelp.
        if (++rolls_ > kRollsBeforeHelp && cell_ == 0) return kSix;
        // Only rolls made near the goal are counted here, as the second condition runs only if the
        // first holds. After that the piece gets exactly the number it lacks: 97 of 100 gives 3.
        if (board_.goal - cell_ <= kNearGoal && ++rollsNearGoal_ > kRollsBeforeHelp)
            return board_.goal - cell_;
        const DiceNumbers& tables = DiceNumbers::Tables();
        // The computer uses one table throughout, while a person changes tables on reaching the
        // final stage.
        const auto& table = computer_                   ? tables.AiFinalStageArr
                            : cell_ < board_.finalStage ? tables.InitialStageArr
                                                        : tables.FinalStageArr;
        return table[engine::Rng().Range(0, static_cast<int>(table.size()))];
    }

    // Follows one obstacle at most: whatever stands on the cell of arrival is not looked at.
    void Land(int cell) {
        cell_ = cell;
        if (!obstacles_.contains(cell)) return;
        // A copy, because the entry is erased below while its values are still needed.
        const ObstacleDefinition obstacle = obstacles_[cell];
        cell_ = obstacle.to;
        if (obstacle.kind == ObstacleKind::JetPack || obstacle.kind == ObstacleKind::CableCar)
            obstacles_.erase(cell);
        // A car from 9 to 34 is now filed under 34 and leads back to 9.
        if (obstacle.kind == ObstacleKind::CableCar) obstacles_[cell_] = {obstacle.kind, cell_, cell};
    }

    const BoardDefinition& board_;
    bool computer_;
    int cell_;
    std::map<int, ObstacleDefinition> obstacles_;
    int rolls_ = 0;
    int rollsNearGoal_ = 0;
};

// High enough to stand for a match that cannot be won.
constexpr int kEndless = 5000;

// The number of races is odd, so index 500 of the 1001 sorted counts is the true middle.
int MedianRolls(const BoardDefinition& board, bool computer) {
    std::vector<int> counts(1001);
    for (int& count : counts) count = Race(board, computer, 0).RollsToWin(kEndless);
    std::ranges::sort(counts);
    return counts[counts.size() / 2];
}

TEST_F(BoardBalance, EveryBoardIsWonFromEveryCellAndInReasonableTime) {
    for (const std::string& name : BoardNames()) {
        const BoardDefinition board = LoadBoard(name);
        for (const bool computer : {false, true}) {
            SCOPED_TRACE(name + (computer ? " with the computer's dice" : " with a person's dice"));
            // Starting from each cell also finds traps that a race from the start would seldom
            // meet.
            for (int cell = 0; cell < board.goal; ++cell) {
                EXPECT_LT(Race(board, computer, cell).RollsToWin(kEndless), kEndless) << "from cell " << cell;
            }
            // The limits on length below are meant for boards of 100 cells; others need only be
            // winnable.
            if (board.goal != 100) continue;
            const int median = MedianRolls(board, computer);
            RecordProperty(name + (computer ? ".computer" : ".person"), median);
            EXPECT_GE(median, 15);
            EXPECT_LE(median, name.ends_with("_Snakes") ? 70 : 45);
        }
    }
}

TEST_F(BoardBalance, EveryKindOfObstacleAndOfStepStandsOnSomeBoard) {
    std::set<ObstacleKind> kinds;
    std::set<std::string> steps;
    for (const std::string& name : BoardNames()) {
        const BoardDefinition board = LoadBoard(name);
        for (const ObstacleDefinition& obstacle : board.obstacles) kinds.insert(obstacle.kind);
        // Begins at 1 because each cell is compared with the one before it, and ends at the goal
        // because detour cells are stored after it.
        for (int cell = 1; cell <= board.goal; ++cell) {
            const float rise = board.cells[cell].y - board.cells[cell - 1].y;
            // A detour comes first, since the piece then does not step straight from the previous
            // cell and the rise between them says nothing.
            if (std::ranges::count(board.detours, cell, &DetourDefinition::before)) {
                steps.insert("detour");
            } else if (std::abs(rise) > board.stepHeight) {
                steps.insert(rise > 0 ? "lift" : "hop");
            }
        }
    }
    // Relies on ExtraTurn being the last kind and on the values running from 0 without gaps.
    EXPECT_EQ(kinds.size(), static_cast<size_t>(ObstacleKind::ExtraTurn) + 1);
    // The set is sorted, so the names are expected in alphabetical order.
    EXPECT_THAT(steps, testing::ElementsAre("detour", "hop", "lift"));
}

}  // namespace
}  // namespace pellamora
