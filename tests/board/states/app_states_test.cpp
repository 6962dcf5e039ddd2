/*
 * Follows the game's state changes from outside, through counts of log lines and the scene, screen
 * and turn that the app reports.
 */
#include "core/locator.h"
#include "core/main_object.h"
#include "support/app/board_match.h"
#include "support/app/road.h"

namespace pellamora {
namespace {

using namespace testing_support;

TEST(AppStates, EveryEntryOfTheMenusPassesThroughInitIntoTheMenuState) {
    App app;
    ReachMainMenu(app);
    // The switch into Init logs the state that is current once its Enter has switched on.
    EXPECT_EQ(app.Logged("Switched to Game State - Menu"), 2);
    EXPECT_EQ(app.Logged("Switched to Game State - Init"), 0);
}

TEST(AppStates, AComputerMatchTakesItsFirstTurnBehindTheTransitionAndOnlyOnce) {
    App app;
    BeginLoadingMatch(app, {.mode = GameMode::VS_COMPUTER});
    // There may be no match object yet while loading, so is_object is tested before the turn is
    // read.
    app.StepUntil("the first turn", [&] { return Match(app).is_object() && !Match(app)["turn"].is_null(); });
    EXPECT_EQ(app.State()["screen"], "Transition");
    EXPECT_EQ(Match(app)["turn"], 1);

    app.WaitFor("screen", nullptr);
    // Counted only after the transition has gone, so a second start at its end would show up as 2.
    EXPECT_EQ(app.Logged("Start Player Turn 1"), 1);
}

TEST(AppStates, TheDeveloperStartGoesFromHomeStraightIntoALocalMatch) {
    App app;
    ReachHome(app);
    // Both settings are made at Home, before the tap on Play that has to act on them.
    Locator::DebugSettings->IsDebug = true;
    Locator::GameSettings->GameMode = GameMode::PASS_AND_PLAY;
    app.Tap("Play");
    app.WaitFor("scene", "Gameplay");
    EXPECT_EQ(app.Logged("SwitchToScreen MainMenu"), 0);
    app.WaitFor("screen", nullptr);
    EXPECT_EQ(Match(app)["turn"], 1);
}

}  // namespace
}  // namespace pellamora
