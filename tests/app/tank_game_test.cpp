// Whole tank games, by taps.

#include "support/app/tank_game.h"

#include "support/app/road.h"

namespace {

using namespace testing_support;

// The mode is what StartTankGame is given, the analytics text is what the log is searched for, and
// the team count feeds both the seed and the expected sizes.
struct GameCase {
    const char* mode;
    const char* analytics;
    std::size_t teams;
};

// GoogleTest finds this by argument lookup and prints the mode for a case instead of its raw
// bytes.
void PrintTo(const GameCase& game, std::ostream* out) {
    *out << game.mode;
}

class WholeTankGame : public testing::TestWithParam<GameCase> {};

TEST_P(WholeTankGame, RunsToThePodiumAndReplaysFromScratch) {
    const GameCase& game = GetParam();
    // Cases with equally many teams share a seed: two teams give 12, four give 14.
    App app({.seed = static_cast<int>(game.teams) + 10});
    LaunchIntoBrastow(app);
    StartTankGame(app, game.mode, 1);
    app.Step(3);  // Until the music has faded in.
    const Json start = app.State();
    ASSERT_EQ(start["tanks"]["steps"].size(), game.teams);

    PlayToPodium(app);
    const Json tanks = app.State()["tanks"];
    // The last team never finishes, so a game of four lists three, each with all its tanks on step
    // 57.
    ASSERT_EQ(tanks["finished"].size(), game.teams - 1);
    for (const std::string team : tanks["finished"]) EXPECT_EQ(tanks["steps"][team], Json({57, 57, 57, 57}));

    app.StepUntil("the review prompt", [&] { return app.CanTap("Yes"); });
    app.Back();
    app.TapWhenReady("Replay");
    app.Step(4);
    // Routines are compared too, so both snapshots have to be taken once the opening ones have
    // ended.
    for (const char* key : {"tanks", "objects", "routines"}) EXPECT_EQ(app.State()[key], start[key]) << key;
    EXPECT_EQ(app.Logged(std::string("value> ") + game.analytics), 4)
        << "started, completed, replayed, started";
}

INSTANTIATE_TEST_SUITE_P(SetUps, WholeTankGame,
                         testing::Values(GameCase{"Quick2", "2Player Local mode", 2},
                                         GameCase{"Quick3", "3Player Local mode", 3},
                                         GameCase{"Quick4", "4Player Local mode", 4},
                                         GameCase{"Quick2P_AI", "2Player Computer Mode", 2},
                                         GameCase{"QuickAI", "4Player Computer Mode", 4}));

}  // namespace
