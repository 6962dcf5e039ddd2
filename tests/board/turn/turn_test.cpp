/*
 * Plays whole turns in a running match and checks where pieces land, who is on turn next and what
 * is logged. Most tests place a piece with PutOnCell, fix or pass the roll, and then step the app
 * until the turn has played out. The bot match tests let time pass instead, to cover time-outs and
 * the computer's thinking time. Turns within one test share a single match, so their order
 * matters.
 */
#include "board/dice/dice_rolls.h"
#include "board/map/map.h"
#include "board/match.h"
#include "board/obstacles/extra_turn.h"
#include "board/obstacles/snake.h"
#include "board/players/player_service.h"
#include "board/turn/game_service.h"
#include "core/locator.h"
#include "support/app/board_match.h"
#include "ui/framework/ui_service.h"
#include "ui/match/game_hud.h"

namespace pellamora {
namespace {

using namespace testing_support;

TEST(Turn, EndsWhereTheRulesSayAndGoesToWhomTheySay) {
    struct Case {
        const char* what;
        int from, roll, to;
        // True when the same player is on turn again afterwards.
        bool again;
    };
    App app;
    LoadMatch(app);
    // The rows run in order in one match, so each "forgotten" row relies on the bite or power-up
    // before it. For the bite, 18 + 6 reaches 24, the piece ends on 11 and the six earns no
    // further turn. In the last row 96 + 6 would be 102, past the goal, so the piece stays and the
    // turn passes.
    for (const Case& turn : std::initializer_list<Case>{{"no six at the gate", 0, 5, 0, false},
                                                        {"a six opens the gate", 0, 6, 1, true},
                                                        {"a plain walk", 3, 4, 7, false},
                                                        {"a six", 3, 6, 9, true},
                                                        {"a ladder", 1, 1, 18, false},
                                                        {"a bite cancels the six", 18, 6, 11, false},
                                                        {"the bite is forgotten", 3, 6, 9, true},
                                                        {"a power-up", 8, 2, 10, true},
                                                        {"the power-up is forgotten", 3, 1, 4, false},
                                                        {"a six past the goal", 96, 6, 96, false}}) {
        const int id = Match(app)["turn"];
        PutOnCell(id, turn.from);
        TakeTurn(app, turn.roll);
        EXPECT_EQ(CellOf(app, id), turn.to) << turn.what;
        EXPECT_EQ(Match(app)["turn"] == id, turn.again) << turn.what;
        EXPECT_THAT(MatchMap().GetBlock(turn.to).Occupants(), testing::Contains(Handle<Player>(Piece(id))));
    }
}

TEST(Turn, LogsItsStagesInOrderAndPassesFromTheLastSeatToTheFirst) {
    App app;
    LoadMatch(app, {.players = 3});
    TakeTurn(app, 1);
    TakeTurn(app, 1);
    // From the gate a roll of 1 would not move the piece; from cell 3 it is a plain walk to 4.
    PutOnCell(3, 3);
    // Lines of the first two turns lie before this mark and are left out of the comparison.
    const auto before = std::ssize(app.Log());
    TakeTurn(app, 1);

    std::vector<std::string> stages;
    std::copy_if(app.Log().begin() + before, app.Log().end(), std::back_inserter(stages),
                 [](const std::string& line) { return line.starts_with("[Gameplay]"); });
    EXPECT_THAT(stages,
                testing::ElementsAre("[Gameplay] Do Dice Roll 3", "[Gameplay] Get New Block Number 3",
                                     "[Gameplay] Do Player Movement 3", "[Gameplay] Check player status 3",
                                     "[Gameplay] Start Player Turn 1", "[Gameplay] Get Player Input 1"));
}

TEST(Turn, OnlyTheDiceOnTurnTakesATap) {
    App app;
    LoadMatch(app);
    app.Try("tap Dice:2");
    app.Step(60);
    EXPECT_EQ(app.Logged("Do Dice Roll"), 0) << "and nobody is timed out on one device";

    PutOnCell(1, 3);
    FixRolls(4);
    app.Tap("Dice:1");
    // The roll of 4 leads from 3 to 7, so on cell 4 the piece is still walking when the extra taps
    // arrive.
    app.StepUntil("the walk", [&] { return CellOf(app, 1) == 4; });
    for (const char* tap : {"tap Dice:1", "tap Dice:2"}) app.Try(tap);
    app.Step(10);
    EXPECT_EQ(app.Logged("Do Dice Roll"), 1);
}

TEST(Turn, AWinShowsItsResultOnceAnotherPopupHasClosed) {
    App app;
    LoadMatch(app);
    // 94 + 6 is exactly 100, the winning cell.
    PutOnCell(1, 94);
    FixRolls(6);
    app.Tap("Dice:1");
    // Opened straight after the tap, before the win is reached, so the result has to wait for this
    // popup to close.
    Locator::UiService->ShowPopup(PopupType::RewardAdNotLoaded);
    app.Step(10);
    EXPECT_EQ(Match(app)["winner"], 1);
    EXPECT_EQ(app.Logged("Start Player Turn"), 1) << "a winning six is not repeated";
    EXPECT_EQ(app.State()["popup"], "RewardAdNotLoaded");

    app.Tap("Ok");
    app.WaitFor("popup", "GameOver", 1);
}

TEST(Turn, TheRewardedSixIsNeverTheComputers) {
    App app;
    LoadMatch(app, {.mode = GameMode::VS_COMPUTER});
    // With this table filled with 2 the computer's roll is known, and a 6 would mean that it had
    // taken the reward.
    std::ranges::fill(DiceNumbers::Tables().AiFinalStageArr, 2);
    // As if an ad granted it just as each roll begins.
    Locator::GameService->OnTurnStart.Subscribe(Piece(1), [](Player&) { GameHud::RewardedSix = true; });

    // The rewarded six would lead to 102, past the goal, so the human gets no second turn and the
    // computer is next.
    PutOnCell(1, 96);
    EXPECT_EQ(TakeTurn(app), 6);
    app.StepUntil("the computer's roll", [&] { return !Match(app)["roll"].is_null(); });
    EXPECT_EQ(Match(app)["turn"], 2);
    EXPECT_EQ(Match(app)["roll"], 2);
}

TEST(Turn, ABiteOrAPowerUpOfTheLastMatchDoesNotReachTheNext) {
    App app;
    // These flags are static and outlive a match, so loading one has to clear them.
    Snake::SnakeBit = ExtraTurn::PowerUpPicked = GameHud::RewardedSix = true;
    LoadMatch(app);
    EXPECT_FALSE(Snake::SnakeBit || ExtraTurn::PowerUpPicked || GameHud::RewardedSix);
}

class BotMatchTurn : public testing::Test {
protected:
    void SetUp() override { LoadMatch(app, {.mode = GameMode::ONLINE1}); }

    void LetTimeRunOut() {
        // The log keeps earlier time-outs, so the wait is for the count to rise above its value on
        // entry.
        const int skipped = app.Logged("Turn Skipped Due To Timeout - Player 1");
        app.StepUntil(
            "a time-out", [&] { return app.Logged("Turn Skipped Due To Timeout - Player 1") > skipped; }, 60);
    }

    App app;
};

TEST_F(BotMatchTurn, ThreeTimeOutsInARowRemoveThePlayer) {
    LetTimeRunOut();
    LetTimeRunOut();
    app.StepUntil("the human's turn", [&] { return Match(app)["turn"] == 1; });
    // This roll sets the count of missed turns back to zero. Two time-outs before it and two after
    // therefore leave the player in the match, and only the third in a row after it ends the
    // match.
    TakeTurn(app, 1);
    LetTimeRunOut();
    LetTimeRunOut();
    EXPECT_EQ(app.State()["scene"], "Gameplay") << "a roll starts the count again";
    EXPECT_EQ(app.Logged("Do Dice Roll 1"), 1);

    LetTimeRunOut();
    app.ExpectError("There is no template for the popup");
    app.WaitFor("scene", "Menu", 1);
}

TEST_F(BotMatchTurn, TheComputerThinksForUpToThreeSeconds) {
    std::set<long> thinkingTimes;
    for (int round = 0; round < 24; ++round) {
        // Back at the gate, the computer's 1 neither moves it nor earns another turn, so each
        // round stays the same.
        PutOnCell(2, 0);
        TakeTurn(app, 1);
        FixRolls(1);
        const double start = Time().Now();
        app.StepUntil("the computer's roll", [&] { return !Match(app)["roll"].is_null(); });
        thinkingTimes.insert(std::lround(Time().Now() - start));
        app.StepUntil("the human's turn", [&] { return Match(app)["turn"] == 1; });
    }
    // The set holds each rounded time once and in rising order; 24 rounds give all four values a
    // chance to occur.
    EXPECT_THAT(thinkingTimes, testing::ElementsAre(0, 1, 2, 3));
}

}  // namespace
}  // namespace pellamora
