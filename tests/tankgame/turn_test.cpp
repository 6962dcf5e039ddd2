// Single turns on the real board, from arranged positions and with chosen rolls.

#include "engine/storage/preferences.h"
#include "support/app/tank_game.h"
#include "tankgame/play/dice_controller.h"
#include "tankgame/play/game_controller.h"
#include "tankgame/play/game_variables.h"
#include "tankgame/play/player_script.h"
#include "tankgame/screens/back_handlers.h"
#include "tankgame/screens/game_selection.h"
#include "tankgame/screens/victory_controller.h"
#include "tankgame/sound/sfx_controller.h"

namespace pellamora::Brastow {
namespace {

using namespace testing_support;
using enum Team;

// The time RollA gives the dice before anything else is counted, so the waits in the tests start
// from the end of a roll.
constexpr double kRollSeconds = 0.65;

// Gives each test an app of its own. A test starts a game, places tanks by their step numbers,
// where 0 is the yard and 57 is home, and then rolls chosen values.
class TankTurn : public testing::Test {
protected:
    void Start(const std::string& mode) {
        OpenTankHome(app);
        StartTankGame(app, mode);
    }
    // Lets the dice land on a chosen value; thenSeconds adds time for the drive and for the turn
    // to pass on.
    void RollA(int value, double thenSeconds = 0) {
        DiceController::PlayRoll(value);
        app.Step(kRollSeconds + thenSeconds);
    }
    const Json& Tanks() const { return app.State()["tanks"]; }
    std::vector<int> Steps(const char* team) const { return Tanks()["steps"][team]; }
    // Goes through the team's list and not through what is shown, so a tank can be asked about
    // while it is inactive.
    static GameObject& TankObject(Team team, int index) {
        return GameVariables::PlayersOf(team)[index]->Object();
    }
    static std::size_t Markers() { return Scenes().FindAllWithTag("Indicator").size(); }

    App app;
};

TEST_F(TankTurn, ASixLeavesTheYardAndKeepsTheTurnAndAnyOtherRollPassesIt) {
    Start("Quick2");
    RollA(5, 0.6);
    EXPECT_EQ(Tanks()["turn"], "Yellow");

    RollA(6, 1.5);
    EXPECT_EQ(Steps("Yellow"), (std::vector{1, 0, 0, 0}));
    EXPECT_EQ(Tanks()["turn"], "Yellow");
    // The garage shows one waiting tank at a time: with the first on the road the second comes
    // out, and the third stays hidden.
    EXPECT_TRUE(TankObject(Yellow, 1).IsActive());
    EXPECT_FALSE(TankObject(Yellow, 2).IsActive());

    // One tank is on the road and a 3 brings none out of the yard, so it drives from 1 to 4
    // without waiting for a tap.
    RollA(3, 1.3);
    EXPECT_EQ(Steps("Yellow"), (std::vector{4, 0, 0, 0}));
    EXPECT_EQ(Tanks()["turn"], "Red");
    EXPECT_EQ(PointOf(DiceController::Instance->Object()), PointOf(*FindShown("Dice_Red")));
}

TEST_F(TankTurn, ASixThatNoTankCanUseIsLost) {
    Start("Quick2");
    // Home is step 57 and even the rearmost tank would need 52 + 6 = 58. With no tank in the yard
    // either, the six neither moves anything nor keeps the turn.
    ArrangeTanks(Red, {52, 53, 54, 55});
    RollA(6, 0.6);
    EXPECT_EQ(Tanks()["turn"], "Yellow");
}

TEST_F(TankTurn, AChoiceWaitsForATapAndTheStackShrinksBackAfterIt) {
    Start("Quick2");
    ArrangeTanks(Red, {3, 3, 3});
    const float stacked = TankObject(Red, 0).transform.scale.x;
    // Three tanks on one square are drawn at 1 / 1.7 of their size, and spread so that the first
    // and last stand 0.5 apart.
    EXPECT_FLOAT_EQ(stacked, GameVariables::originalPlayerScale.x / 1.7f);
    EXPECT_FLOAT_EQ(PointOf(TankObject(Red, 2)).x - PointOf(TankObject(Red, 0)).x, 0.5f);

    // The garage has not shown the last tank, and the roll must not depend on that.
    RollA(6, 5);
    // All four tanks could use the six, yet there are two markers: the three on one square share
    // theirs, and the other is for the tank in the yard.
    EXPECT_EQ(Markers(), 2u);
    EXPECT_GT(TankObject(Red, 0).transform.scale.x, stacked);
    EXPECT_FALSE(app.CanTap("Dice"));

    app.Tap("Tank:redCharacter4");
    app.Step(0.5);
    EXPECT_EQ(Steps("Red"), (std::vector{3, 3, 3, 1}));
    EXPECT_EQ(Markers(), 0u);
    EXPECT_FLOAT_EQ(TankObject(Red, 0).transform.scale.x, stacked);
    EXPECT_FALSE(app.CanTap("Tank:redCharacter1"));
}

TEST_F(TankTurn, AShotRunsThroughItsPhasesAndGrantsAnotherRoll) {
    Start("Quick2");
    GameVariables& game = *GameVariables::Instance;
    ArrangeTanks(Red, {4});
    // Yellow counts 26 ahead of Red, so its step 33 is Red's 7, which is 4 + 3. The other three
    // are kept out of the yard so that it is empty when the hit tank returns.
    ArrangeTanks(Yellow, {33, 10, 11, 12});  // The first stands on Red's step 7.
    const Vec2 target = PointOf(TankObject(Yellow, 0));

    RollA(3);
    // The counter runs ahead along the path, starting from the square after the tank's own, and
    // reaches the target a second later.
    EXPECT_EQ(PointOf(*game.ShootCounter), PointOf(*GameVariables::BlockAt(Red, 5)));
    app.Step(1);
    EXPECT_EQ(PointOf(*game.ShootCounter), target);
    EXPECT_TRUE(game.Bullet->IsActive());
    // From (-1, -3) to (-3, -1), on a hull that faces up.
    EXPECT_NEAR(PlayerScript::Of(*GameVariables::redPlayers[0]).CommonShoot->transform.rotation, 45, 0.01);

    app.Step(0.6);
    EXPECT_TRUE(game.BlackScreen->IsActive());
    EXPECT_FALSE(TankObject(Yellow, 0).IsActive());
    EXPECT_EQ(app.Logged("Camera shake....!!"), 1);
    EXPECT_EQ(SFXController::effectsSource->NowPlaying(), "tanks/tank blast");
    // The shooter has not moved yet: it drives to the target's square after the blast.
    EXPECT_EQ(Steps("Red")[0], 4);

    app.Step(2.5);
    EXPECT_EQ(Steps("Red")[0], 7);
    EXPECT_EQ(Steps("Yellow")[0], 0);
    EXPECT_TRUE(TankObject(Yellow, 0).IsActive()) << "its yard was empty, so the garage brings it out";
    EXPECT_FALSE(game.BlackScreen->IsActive() || game.ShootCounter->IsActive());
    // The shake moves the camera, which must be back at its resting height afterwards.
    EXPECT_EQ(FindShown("Main Camera")->transform.position.y, 0);
    // A 3 would normally pass the turn; the hit is what keeps it with Red.
    EXPECT_EQ(Tanks()["turn"], "Red");
    EXPECT_TRUE(app.CanTap("Dice"));
}

TEST_F(TankTurn, TheHomeColumnGlowsAndATankHomeGrantsAnotherRoll) {
    Start("Quick2");
    ArrangeTanks(Red, {52});
    const int objects = Scenes().ObjectCount();
    RollA(5);
    // One object for each of steps 53 to 56, the squares between the tank and home. They are gone
    // again once it has arrived.
    EXPECT_EQ(Scenes().ObjectCount(), objects + 4);
    app.Step(2.2);
    EXPECT_EQ(Scenes().ObjectCount(), objects);
    EXPECT_FALSE(TankObject(Red, 0).IsActive());
    EXPECT_EQ(Tanks()["turn"], "Red");
    EXPECT_TRUE(app.CanTap("Dice"));
}

TEST_F(TankTurn, FinishersLeaveTheTurnOrderAndStandOnThePodiumInOrder) {
    Start("Quick4");
    // With three tanks home and one at 56, a roll of 1 finishes a team and a 2 is too much.
    for (Team team : {Red, Yellow, Green}) ArrangeTanks(team, {57, 57, 57, 56});
    RollA(1, 0.6);
    EXPECT_EQ(Tanks()["turn"], "Blue");
    // Blue has its tanks in the yard, so a 1 passes to Yellow. Yellow's 2 would overshoot and
    // passes to Green, whose 1 brings its last tank home.
    RollA(1, 0.6);
    RollA(2, 0.6);
    RollA(1, 0.6);
    EXPECT_EQ(Tanks()["turn"], "Blue") << "Green, the last in order, has finished";
    // Two of the four teams are home, which does not end this game; the third one does.
    EXPECT_TRUE(Tanks()["winner"].is_null());
    RollA(1, 0.6);
    RollA(1, 2);

    EXPECT_EQ(Tanks()["finished"], Json({"Red", "Green", "Yellow"}));
    EXPECT_EQ(Tanks()["winner"], "Red");
    const VictoryController& victory = *VictoryController::Instance;
    // Children count from 0, so Child(1) is the second place, which Green took before Yellow.
    EXPECT_EQ(PointOf(*FindShown("Green")), PointOf(victory.winFrame->Child(1)));
    EXPECT_FLOAT_EQ(FindShown("Yellow")->transform.scale.x, FindShown("Red")->transform.scale.x / 1.3f);
    EXPECT_EQ(FindShown("Blue"), nullptr);
    EXPECT_FALSE(app.CanTap("Leave"));
}

TEST_F(TankTurn, InAGameNamed2PlayerTheFirstTeamHomeWins) {
    OpenTankHome(app);
    // The mode is set directly and the scene loaded by hand, in place of StartTankGame. Four teams
    // play in the order Blue, Yellow, Green, Red, so Blue's useless 1 hands the turn to Yellow.
    GameSelection::SetGameType("2Player");
    Scenes().Load(kGameplayScene);
    app.Step(1);
    RollA(1, 0.6);
    EXPECT_EQ(Tanks()["turn"], "Yellow");
    ArrangeTanks(Yellow, {57, 57, 57, 56});
    RollA(1, 1);
    EXPECT_EQ(Tanks()["winner"], "Yellow");
    EXPECT_TRUE(app.CanTap("Replay"));
}

TEST_F(TankTurn, TheExitPanelFreezesTheGameAndTheSpeedButtonDoublesIt) {
    Start("Quick2");
    ArrangeTanks(Red, {1});
    GameVariables::isGameStarted = true;
    RollA(5);
    app.Back();
    app.Step(5);
    // The drive from 1 to 6 had covered one square when the panel opened, and five seconds later
    // it is still there. The app's clock runs on while the game's stands still.
    EXPECT_EQ(Steps("Red")[0], 2);
    app.Back();
    app.Tap("Speed");
    // At double speed this is enough for the four squares left and for the turn to pass.
    app.Step(1.1);
    EXPECT_EQ(Tanks()["turn"], "Yellow");
    EXPECT_EQ(Prefs().GetString("forwardPref"), "2x");

    app.Tap("Leave");
    app.Step(0.5);
    EXPECT_EQ(Time().scale, 0);
    // Leaves directly while the panel still holds the time scale at 0. Were it left there, the
    // next scene would stand still.
    BackController::BackFromGamePlay();
    app.Step(0.1);
    EXPECT_EQ(Time().scale, 1) << "any way out gives the time scale back";
}

TEST_F(TankTurn, LeavingInMidDriveOrMidShotLeavesNothingBehind) {
    OpenTankHome(app);
    app.Step(3);
    // Taken after a rest of three seconds, the same as after each round below, so that passing
    // animations do not count as a difference.
    const Json before = app.State();
    // Moments within one shot: soon after the roll, twice around the flight of the bullet, and
    // once after the blast, when the screen darkens and the tank drives on.
    for (const double seconds : {0.1, 1.05, 1.45, 2.5}) {
        SCOPED_TRACE(seconds);
        StartTankGame(app, "Quick2");
        ArrangeTanks(Red, {4});
        ArrangeTanks(Yellow, {33});
        RollA(3, seconds);
        app.Tap("Leave");
        app.TapWhenReady("Yes");
        app.WaitFor("scene", kHomeScene);
        // An ad may or may not cover the home screen on the way back, so it is closed if it is
        // there.
        if (app.CanTap("CloseAd")) app.Tap("CloseAd");
        app.Step(3);
        EXPECT_EQ(app.State()["objects"], before["objects"]);
        EXPECT_EQ(app.State()["routines"], before["routines"]);
        EXPECT_TRUE(app.State()["tanks"].is_null());
    }
}

}  // namespace
}  // namespace pellamora::Brastow
