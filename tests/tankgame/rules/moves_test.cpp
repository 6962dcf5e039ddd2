/*
 * Tests the rules of a tank's move as tables of small positions: who may move, what is shot, which
 * tank the computer takes and how a roll is decided. Tanks are referred to by their index in the
 * position. The tables for the computer start from the eligible tanks, so a change to eligibility
 * can show up there too. Dice draws are scripted, which makes each outcome repeatable.
 */
#include "tankgame/rules/moves.h"

#include <gtest/gtest.h>

#include "tankgame/rules/preferences.h"
#include "tankgame/rules/roll.h"

namespace pellamora::Brastow {
namespace {

using enum Team;

// Red moves in every table, so its enemies are placed by Red's steps.
Tank Enemy(Team team, int redStep) {
    // Converts a step of Red's into the team's own: Red's 20 is Blue's 7. The step must lie on the
    // shared round, because squares in Red's home column have no step for other colours.
    return {team, StepOn(SquareAt(Red, redStep)->name, team)};
}

TEST(TankMoves, WhoMayMove) {
    // A blockade takes two enemies, and it stops a landing but not a passage: with two on 20 and a
    // roll of 3, the tank on 17 is stuck while the one on 18 goes to 21. For the finish at 57, 54
    // + 3 fits and 55 + 3 is too far.
    const struct {
        const char* what;
        Position position;
        int roll;
        TankIndices eligible;
    } cases[]{
        {"the yard needs a six", {{Red, 0}}, 5, {}},
        {"only the shown yard tank", {{Red, 0, false}, {Red, 0}, {Blue, 0}}, 6, {1}},
        {"the finish needs the exact roll", {{Red, 54}, {Red, 55}, {Red, 57}}, 3, {0}},
        {"a blockade stops a landing", {{Red, 17}, {Red, 18}, Enemy(Blue, 20), Enemy(Blue, 20)}, 3, {1}},
        {"two colours make a blockade", {{Red, 17}, Enemy(Blue, 20), Enemy(Green, 20)}, 3, {}},
        {"a safe square is no blockade", {{Red, 19}, Enemy(Blue, 22), Enemy(Blue, 22)}, 3, {0}},
        {"own tanks never count", {{Red, 17}, {Red, 20}, Enemy(Blue, 20)}, 3, {0, 1}},
        {"home columns are apart", {{Red, 51}, {Blue, 53}, {Blue, 53}}, 2, {0}},
        {"enemies on the start square", {{Red, 0}, Enemy(Blue, 1), Enemy(Blue, 1)}, 6, {0}},
    };
    for (const auto& c : cases) EXPECT_EQ(EligibleTanks(c.position, Red, c.roll), c.eligible) << c.what;
}

TEST(TankMoves, WhatIsShot) {
    // The moving tank comes first in each position, and shot is the index of the tank that is hit.
    // In the last row Yellow's own step 20 is Red's 46, so the equal numbers mean different
    // squares.
    const struct {
        const char* what;
        Position position;
        int target;
        std::optional<std::size_t> shot;
    } cases[]{
        {"a lone enemy", {{Red, 17}, Enemy(Yellow, 20)}, 20, 1},
        {"the enemy beside a friend", {{Red, 17}, {Red, 20}, Enemy(Yellow, 20)}, 20, 2},
        {"not one that is passed", {{Red, 17}, Enemy(Yellow, 19)}, 20, {}},
        {"not on a safe square", {{Red, 17}, Enemy(Yellow, 22)}, 22, {}},
        {"not from the yard", {{Red, 0}, Enemy(Yellow, 1)}, 1, {}},
        {"not the same step of another colour", {{Red, 17}, {Yellow, 20}}, 20, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ShotTarget(c.position, c.position[0], c.target), c.shot) << c.what;
}

TEST(TankComputer, TakesTheStrongestPreference) {
    // Each row sets two preferences against each other. In the third both moves end on an enemy,
    // but 10 + 4 = 14 is a safe square where nothing is shot, so 30 + 4 = 34 wins. In the seventh
    // the tank on 15 is preferred although it passes the enemy on 16: leaving an exposed square
    // outranks avoiding enemies.
    const struct {
        const char* what;
        Position position;
        int roll;
        std::size_t best;
    } cases[]{
        {"out of the yard before home", {{Red, 51}, {Red, 0}}, 6, 1},
        {"home before a shot", {{Red, 20}, {Red, 54}, Enemy(Blue, 23)}, 3, 1},
        {"a shot before safety", {{Red, 10}, {Red, 30}, Enemy(Blue, 14), Enemy(Green, 34)}, 4, 1},
        {"safety before the rest", {{Red, 30}, {Red, 10}, Enemy(Blue, 14)}, 4, 1},
        {"the tank that passes no enemy", {{Red, 2}, {Red, 15}, Enemy(Blue, 3)}, 3, 1},
        {"an enemy on its own square counts", {{Red, 2}, {Red, 15}, Enemy(Blue, 2)}, 3, 1},
        {"an exposed tank before a safe one", {{Red, 1}, {Red, 15}, Enemy(Blue, 16)}, 3, 1},
        {"otherwise the first", {{Red, 9}, {Red, 1}}, 3, 0},
    };
    for (const auto& c : cases) {
        const Choice choice{c.position, EligibleTanks(c.position, Red, c.roll), c.roll};
        // With a single candidate any preference would pass, so both tanks must be able to move.
        ASSERT_EQ(choice.candidates.size(), 2u) << c.what;
        EXPECT_EQ(choice.Best(), c.best) << c.what;
    }
}

TEST(TankDice, HouseRules) {
    const Position inYard{{Red, 0}};
    const Position out{{Red, 10}};
    const Position facingBlockade{{Red, 10}, Enemy(Blue, 12), Enemy(Green, 12)};
    const Position sixBlocked{{Red, 10}, Enemy(Blue, 16), Enemy(Blue, 16)};
    // Each value from 1 to 5 takes some tank onto 19 or 20: 18 + 1, 17 + 2, 16 + 3, 15 + 4 and 15
    // + 5.
    const Position walledIn{{Red, 15},       {Red, 16},       {Red, 17},        {Red, 18},
                            Enemy(Blue, 19), Enemy(Blue, 19), Enemy(Green, 20), Enemy(Green, 20)};
    // The counters are the misses in the yard and the sixes just rolled. A second draw picks by
    // index among the values still free: facing a blockade two steps ahead, 1 draws a 2, which is
    // blocked, and the next 1 picks the second of 1, 3, 4 and so on, a 3. After three misses the
    // drawn 1 becomes a six, unless a six came just before; then another draw follows.
    const struct {
        const char* what;
        Position position;
        RollCounters before;
        std::vector<int> draws;  // the first draws value - 1 from the table
        int value;
        RollCounters after;
    } cases[]{
        {"a miss in the yard is counted", inYard, {2, 0}, {0}, 1, {3, 0}},
        {"the fourth roll is a six", inYard, {3, 0}, {0}, 6, {0, 1}},
        {"a real six clears the count", inYard, {2, 0}, {5}, 6, {0, 1}},
        {"no help with a tank out", out, {3, 1}, {0}, 1, {3, 0}},
        {"no six after a six", out, {0, 1}, {5, 4}, 5, {0, 0}},
        {"nor a forced one", inYard, {3, 1}, {0, 2}, 3, {0, 0}},
        {"a blocked value is drawn again among the free", facingBlockade, {}, {1, 1}, 3, {}},
        {"a replaced six still counts", sixBlocked, {}, {5, 0}, 1, {0, 1}},
        {"with nothing free the roll stands", walledIn, {}, {2}, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t used = 0;
        const RollOutcome roll =
            Roll(c.position, {Red, kNormalArray, c.before}, [&](int) { return c.draws.at(used++); });
        EXPECT_EQ(roll.value, c.value);
        EXPECT_EQ(roll.counters, c.after);
        EXPECT_EQ(used, c.draws.size());
    }
}

TEST(TankDice, TablesAreWeighted) {
    const auto tally = [](std::span<const int> table) {
        std::vector<int> counts(6);
        // The first roll reports the table's length through count, which extends the loop from one
        // turn to the whole table. Each place is thus drawn once. A lone tank on 10 with cleared
        // counters triggers no house rule, so the counts are the table's own: 16 places in the
        // normal one, 15 in the other.
        for (int index = 0, size = 1; index < size; ++index) {
            const Draw each = [&](int count) {
                size = count;
                return index;
            };
            ++counts[Roll({{Red, 10}}, {Red, table}, each).value - 1];
        }
        return counts;
    };
    EXPECT_EQ(tally(kNormalArray), (std::vector{3, 3, 3, 3, 2, 2}));
    EXPECT_EQ(tally(kAiArray), (std::vector{4, 4, 4, 1, 1, 1}));
}

}  // namespace
}  // namespace pellamora::Brastow
