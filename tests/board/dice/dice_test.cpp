/*
 * Checks the roll strategies by themselves first, and then the dice of the players in a loaded
 * match. The number tables are shared: a test that overwrites one changes what the dice in the
 * match draw from it. Rolls are otherwise random, so a test either fills the tables, asks TakeTurn
 * for a value, or counts many rolls and allows for chance. The rules at the gate and near the goal
 * can override what was drawn or asked for, which is why pieces are put on chosen cells before a
 * roll.
 */
#include "board/dice/dice.h"

#include "core/locator.h"
#include "engine/animation/animator.h"
#include "support/app/board_match.h"
#include "ui/match/player_hud.h"

namespace pellamora {
namespace {

using namespace testing_support;
using testing::ElementsAre;

/// Makes every roll that is drawn from `table` show `value`.
void Load(std::vector<int>& table, int value) {
    // The table keeps its length, so whichever entry is drawn holds the value.
    std::ranges::fill(table, value);
}

TEST(DiceRolls, FollowTheWeightsOfTheirTables) {
    DiceNumbers& tables = DiceNumbers::Tables();
    for (const auto& [table, shareOfSixes] : {std::pair{&tables.InitialStageArr, 15.0 / 38},
                                              {&tables.FinalStageArr, 6.0 / 60},
                                              {&tables.AiFinalStageArr, 4.0 / 63}}) {
        constexpr int kRolls = 50000;
        DicePredecidedRandom strategy(*table);
        std::map<int, int> counts;
        for (int i = 0; i < kRolls; ++i) ++counts[strategy.Roll()];
        EXPECT_EQ(counts.size(), 6u);
        // For a share of 15 in 38, about 0.395, the standard deviation over 50000 rolls is near
        // 0.002, so the tolerance is a little over three of them.
        EXPECT_NEAR(counts[6] / double{kRolls}, shareOfSixes, 0.007);
    }
}

TEST(DiceRolls, TheTutorialScriptIsSharedByAllDiceAndThenRollsFairly) {
    const std::vector<int>& script = DiceNumbers::Tables().TutorialPlayerArr;
    ASSERT_EQ(script.size(), 34u);
    std::array dice{DicePredecidedFixed(script), DicePredecidedFixed(script)};
    // The two dice take turns on one script, die 0 reading entries 0, 2, 4 and die 1 reading 1, 3,
    // 5. This holds only if the position in the script is shared and not kept by each die.
    for (size_t i = 0; i < script.size(); ++i) EXPECT_EQ(dice[i % 2].Roll(), script[i]);

    std::map<int, int> counts;
    for (int i = 0; i < 6000; ++i) ++counts[dice[0].Roll()];
    for (int value = 1; value <= 6; ++value) EXPECT_NEAR(counts[value], 1000, 120);
}

TEST(Dice, EachPlayerRollsFromTheTableOfItsKindAndStage) {
    App app;
    LoadMatch(app, {.mode = GameMode::VS_COMPUTER});
    Load(DiceNumbers::Tables().InitialStageArr, 1);
    Load(DiceNumbers::Tables().FinalStageArr, 2);
    Load(DiceNumbers::Tables().AiFinalStageArr, 3);

    // Cell 79 is the last that draws from the initial table and cell 80 the first that draws from
    // the final one.
    for (const auto& [cell, roll] : {std::pair{79, 1}, {80, 2}}) {
        PutOnCell(1, cell);
        EXPECT_EQ(TakeTurn(app), roll);
        app.StepUntil("the human's turn", [&] { return Match(app)["turn"] == 1; });
        // The computer rolls from its own table in both rounds, although its piece was never put
        // on a late cell.
        EXPECT_EQ(Piece(2).PlayerHud->Dice->DiceRollOutput, 3);
    }
}

TEST(Dice, TheFourthRollAtTheGateIsASixLocallyAndInARoom) {
    App app;
    LoadMatch(app);
    Load(DiceNumbers::Tables().InitialStageArr, 2);
    std::vector<int> rolls(7);
    for (int& roll : rolls) roll = TakeTurn(app);
    // Two players alternate, so the seventh turn is the first player's fourth roll, while the
    // second has rolled only three times.
    EXPECT_THAT(rolls, ElementsAre(2, 2, 2, 2, 2, 2, 6));

    PutOnCell(1, 0);
    // Cell and count are both reset, so the direct rolls below start afresh. No move follows them,
    // so the piece stays at the gate and each roll from the fourth on is a six.
    Piece(1).PlayerData.InitialRollCount = 0;
    Dice& dice = *Piece(1).PlayerHud->Dice;
    for (int& roll : rolls) roll = dice.GetDiceRollOutput(*dice.PredecidedInitial);
    EXPECT_THAT(rolls, ElementsAre(2, 2, 2, 6, 6, 6, 6));
}

TEST(Dice, TheFourthRollWithinReachOfTheGoalWinsEvenAfterASetback) {
    App app;
    LoadMatch(app);
    for (const int cell : {98, 97, 3, 96, 99}) {
        PutOnCell(1, cell);
        EXPECT_EQ(TakeTurn(app, 5), 5);
        TakeTurn(app, 1);
    }
    PutOnCell(1, 97);
    // A 5 is asked for again, but the die gives the 3 that takes the piece from 97 to 100.
    EXPECT_EQ(TakeTurn(app, 5), 3);
    EXPECT_EQ(Match(app)["winner"], 1);
}

TEST(Dice, ShowsTheFaceThatWasRolledAndIsBrightOnlyOnItsTurn) {
    App app;
    LoadMatch(app);
    for (int value = 1; value <= 6; ++value) {
        // The turn is read anew each time, as the player changes between rolls.
        const int id = Match(app)["turn"];
        const Animator& die = *Piece(id).PlayerHud->Dice->diceAnimator;
        EXPECT_EQ(die.color.a, 1);
        PutOnCell(id, 3);
        TakeTurn(app, value);
        for (int face = 1; face <= 6; ++face)
            EXPECT_EQ(die.IsPartShown(fmt::format("face{}", face)), face == value);
        // A six keeps the turn, so that die stays bright; after other values it dims to half.
        EXPECT_EQ(die.color.a, value == 6 ? 1 : 0.5f);
    }
}

TEST(Dice, TheDevelopersFieldFixesTheRolls) {
    App app({.moreFlags = {"--developer"}});
    LoadMatch(app);
    app.Tap("TestDice");
    app.Do("type 4");
    EXPECT_EQ(Locator::DebugSettings->DiceValue, 4);
    app.Do("type x");
    // A letter leaves the value alone. Two characters were typed, so it takes two backspaces to
    // get back to 0.
    EXPECT_EQ(Locator::DebugSettings->DiceValue, 4);
    app.Do("key backspace");
    app.Do("key backspace");
    EXPECT_EQ(Locator::DebugSettings->DiceValue, 0);
}

}  // namespace
}  // namespace pellamora
