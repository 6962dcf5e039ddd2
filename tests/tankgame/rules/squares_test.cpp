/*
 * Checks the board geometry and game set-up as plain functions, with no app running. A square's
 * name carries the step numbers that the teams have on it, so one string ties together the lookup
 * by team and step, the reverse lookup, the safe squares and the way a tank lies. The later tests
 * cover the facing of a drive and the teams that a game name brings in.
 */
#include "tankgame/rules/squares.h"

#include <cstdlib>
#include <set>

#include <gmock/gmock.h>

#include "tankgame/rules/line_up.h"
#include "tankgame/rules/placing.h"

namespace pellamora::Brastow {
namespace {

using enum Team;
using testing::ElementsAre;

TEST(TankSquares, NamesListEachColoursStep) {
    const struct {
        Team team;
        int step;
        const char* name;
    } cases[]{
        {Red, 1, "r1_b40_y27_g14_"}, {Red, 4, "r4_b43_y30_g17_"}, {Blue, 1, "r14_b1_y40_g27_"},
        {Green, 13, "b39_y26_g13_"}, {Red, 13, "r13_y39_g26_"},   {Blue, 13, "r26_b13_g39_"},
        {Blue, 52, "r_b52_y_g_"},    {Green, 57, "r_b_y_g57_"},
    };
    // On the ring the teams' steps differ by a fixed shift, modulo 52: Blue is 39 ahead of Red,
    // Yellow 26 and Green 13. Red's 13 would be Blue's 52, but that step already lies in Blue's
    // home column, so the name has no b part.
    for (const auto& c : cases) EXPECT_EQ(SquareAt(c.team, c.step)->name, c.name);
    // Zero means that the square is not on the team's path, whether its letter is absent or stands
    // without a number.
    EXPECT_EQ(StepOn("b39_y26_g13_", Red), 0);
    EXPECT_EQ(StepOn("r_b52_y_g_", Red), 0);
    EXPECT_EQ(SquareAt(Red, 58), nullptr);
    // Steps 1 and 9 of the four teams, in ring order from Green's start.
    EXPECT_THAT(SafeSquareNames(),
                ElementsAre("r40_b27_y14_g1_", "r48_b35_y22_g9_", "r1_b40_y27_g14_", "r9_b48_y35_g22_",
                            "r14_b1_y40_g27_", "r22_b9_y48_g35_", "r27_b14_y1_g40_", "r35_b22_y9_g48_"));
    EXPECT_TRUE(AnyNameHasPart(SafeSquareNames(), "r40"));
    EXPECT_FALSE(AnyNameHasPart(SafeSquareNames(), "r4")) << "r4_ is not in r40_";
}

TEST(TankSquares, EveryPathIsAnUnbrokenChainOverSeventySixCells) {
    std::set<std::pair<int, int>> cells;
    for (Team team : kAllTeams) {
        for (int step = kStartStep; step <= kFinishStep; ++step) {
            const Square& square = *SquareAt(team, step);
            EXPECT_EQ(StepOn(square.name, team), step);
            cells.insert({square.cell.x, square.cell.y});
            if (const Square* next = SquareAt(team, step + 1)) {
                // The larger of the two distances must be 1, so a diagonal step passes, while a
                // gap or a repeated cell fails.
                EXPECT_EQ(std::max(abs(next->cell.x - square.cell.x), abs(next->cell.y - square.cell.y)), 1);
            }
        }
    }
    // The ring has 52 squares and each team adds six of its own, steps 52 to 57: 52 + 4 * 6 = 76.
    EXPECT_EQ(cells.size(), 76u);
}

TEST(TankPlacing, TanksStandAcrossTheirLane) {
    // By Red's step round the ring, the square it never enters last: x, y, or ? where the drive decides.
    std::string ring;
    // The four question marks fall on Red's steps 12, 25, 38 and 51. Each is step 51 of one team,
    // which turns into its home column there while the others drive on.
    for (int position = 0; position < 52; ++position) {
        const auto horizontal = FixedHorizontalPlacing(AllSquares()[position].name);
        ring += !horizontal ? '?' : *horizontal ? 'x' : 'y';
    }
    EXPECT_EQ(ring, "xxxxxyyyyyx?yyyyyyxxxxxy?xxxxxxyyyyyx?yyyyyyxxxxxy?x");
    EXPECT_EQ(FixedHorizontalPlacing("r_b_y_g52_"), false);
    EXPECT_EQ(FixedHorizontalPlacing("r_b_y55_g_"), true);
    EXPECT_FLOAT_EQ(StackDivisor(4), 2.05f);
    EXPECT_FLOAT_EQ(StackOffset(0, 4), -0.3f);
    EXPECT_FLOAT_EQ(StackOffset(0, 1), 0);
}

TEST(TankPlacing, FacingRoundsToSquaresFirst) {
    EXPECT_EQ(FacingBetween(-1.3f, -6, -1, -5).degrees, 90);
    EXPECT_EQ(FacingBetween(-1, -2, -2, -1).degrees, 135);
    EXPECT_EQ(FacingBetween(1, 2, 2, 1).degrees, -45);
    // Both 1.5 and 2.5 land on 2 when halves go to the even number, so start and end are one
    // square and there is no direction to give.
    EXPECT_EQ(FacingBetween(1.5f, 0, 2.5f, 0).degrees, std::nullopt);
}

TEST(TankLineUp, FollowsTheGameNameAndTheChosenColour) {
    const struct {
        const char* game;
        Team chosen;
        std::vector<Team> teams;
        // The computer's teams, in the reverse of their turn order; empty when people play every
        // team.
        std::optional<std::vector<Team>> aiColor;
        int podium;
    } cases[]{
        {"Quick2", Blue, {Red, Yellow}, {}, 2},
        {"Quick3", Blue, {Green, Red, Blue}, {}, 3},
        {"Quick4", Blue, {Red, Blue, Yellow, Green}, {}, 4},
        {"QuickAI", Green, {Green, Red, Blue, Yellow}, {{Yellow, Blue, Red}}, 4},
        {"QuickAI", Blue, {Blue, Yellow, Green, Red}, {{Red, Green, Yellow}}, 4},
        {"Quick2P_AI", Yellow, {Yellow, Red}, std::vector{Red}, 2},
        {"Quick2P_AI", Green, {Green, Blue}, std::vector{Blue}, 2},
        {"2Player", Red, {Blue, Yellow, Green, Red}, {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        EXPECT_EQ(LineUpFor(c.game, c.chosen).teams, c.teams);
        EXPECT_EQ(LineUpFor(c.game, c.chosen).aiColor, c.aiColor);
        EXPECT_EQ(PodiumSize(c.game), c.podium);
    }
}

}  // namespace
}  // namespace pellamora::Brastow
