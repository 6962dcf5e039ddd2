/*
 * Brings matches to an end, or leaves them early, and checks what follows: the cheer, the result
 * with its winner and buttons, the replay and the quit dialog. The result appears only after a
 * delay, so the tests step time between the ending and each look at the screen. Names and colours
 * are stored before the match loads, because the result is checked against them.
 */
#include "board/map/map.h"
#include "board/match.h"
#include "core/locator.h"
#include "engine/storage/preferences.h"
#include "support/app/board_match.h"
#include "support/app/road.h"
#include "ui/framework/ui_service.h"
#include "ui/match/game_hud.h"
#include "ui/match/game_over_bg.h"
#include "ui/match/player_hud.h"
#include "ui/match/popup_game_over.h"
#include "ui/match/popup_quit_match.h"

namespace pellamora {
namespace {

using namespace testing_support;
using testing::UnorderedElementsAre;

// The piece is put one cell short of the winning one, so a roll of 1 finishes the match.
void Win(App& app) {
    PutOnCell(1, MatchMap().MapData.WinningBlockNumber - 1);
    TakeTurn(app, 1);
}

// Null while no result is up, which the tests use to show its absence. It searches anew on each
// call, so no pointer is kept across a replay.
GameOverBg* Result() {
    return Scenes().FindComponent<GameOverBg>();
}

TEST(GameOver, CheersThenShowsTheWinnerThenOffersAReplay) {
    App app;
    app.Do("pref string PLAYERNAME1 Ana");
    app.Do("pref string PLAYERCOLOR1 Blue");
    LoadMatch(app, {.board = "ChristmasTheme"});
    // Counted in the fresh match. The replay must come back to the same number, so an object left
    // over from the cheer or the result shows up as a difference.
    const int objects = app.State()["objects"];
    Win(app);
    app.Step(2.7);
    EXPECT_EQ(Result(), nullptr);

    // The cheer must end between 2.7 and 3.1 seconds after the win. The result is then up, but its
    // buttons take longer to come within reach.
    app.Step(0.4);
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->victoryObject->ClipName(), "snowBlue");
    EXPECT_EQ(Scenes().Loaded("ChristmasTheme"), nullptr);
    EXPECT_EQ(Scenes().FindComponent<PlayerHud>(), nullptr);
    EXPECT_EQ(Scenes().FindComponent<GameHud>(), nullptr);
    EXPECT_FALSE(app.CanTap("Replay"));

    app.Step(2);
    EXPECT_THAT(app.ControlIds(), UnorderedElementsAre("Ok", "Replay", "Social"));
    EXPECT_TRUE(Result()->GameStatusText->IsActiveAndEnabled());
    EXPECT_EQ(Result()->GameStatusText->text, "Ana");
    app.Tap("Social");
    EXPECT_EQ(app.Logged("example.org/social"), 1);

    app.Tap("Replay");
    app.Step(4.5);
    EXPECT_EQ(CellOf(app, 1), 0);
    EXPECT_EQ(app.State()["objects"], objects);
    EXPECT_GT(app.Logged("Match Replayed"), 0);

    // The review is asked for from the second result on.
    EXPECT_EQ(app.Logged("second time"), 0);
    Win(app);
    EXPECT_EQ(app.Logged("second time"), 1);
}

TEST(GameOver, TheBackKeyDuringTheCheerGoesToTheBoards) {
    App app;
    LoadMatch(app);
    Win(app);
    app.Back();
    app.WaitFor("screen", "LevelSelection");
    // Longer than the cheer takes, so a result still pending after the back key would have
    // appeared by now.
    app.Step(6);
    EXPECT_EQ(Result(), nullptr);
    EXPECT_EQ(app.State()["popup"], nullptr);
}

TEST(GameOver, AFriendsMatchThatEndsEarlyHasNoCheerAndOnlyLeadsHome) {
    App app;
    app.Do("pref int PLAYERCOLOR 1");
    LoadMatch(app, {.mode = GameMode::VS_COMPUTER, .board = "MegaTheme"});
    Piece(1).PlayerData.PlayerName = "Ana";
    // Changing the mode on a running computer match gives a friends' match without a room or a
    // second player.
    Locator::GameSettings->GameMode = GameMode::PLAY_WITH_FRIENDS;
    // The template is filled before the popup is asked for. Its status text does not replace the
    // winner's name, which is still Ana below.
    PopupGameOver::StoredTemplate().GameStatusText = "Match Ended!";
    PopupGameOver::StoredTemplate().IsGameCompleted = "false";
    PopupGameOver::ShowWhenFree();
    app.Step(2.1);

    EXPECT_EQ(Result()->victoryObject->ClipName(), "valleyGreen");
    EXPECT_EQ(Result()->GameStatusText->text, "Ana");
    EXPECT_THAT(app.ControlIds(), UnorderedElementsAre("Home", "Social"));
    app.Tap("Home");
    app.WaitFor("screen", "MainMenu");
}

TEST(QuitPopup, OpensOnTheBackKeyAndLeavesAMatchOrTheApp) {
    App app;
    LoadMatch(app);
    // The panels would take the key for their own dialog.
    for (PlayerHud* panel : Scenes().FindComponents<PlayerHud>()) panel->SetEnabled(false);
    Scenes().Active().AddObject("Quit").Add<QuitGame>();
    // "No" comes first because the match has to survive it: the second round starts by checking
    // that the dice can be tapped again.
    for (const std::string answer : {"No", "Yes"}) {
        EXPECT_TRUE(app.CanTap("Dice:1"));
        app.Back();
        EXPECT_EQ(app.State()["popup"], "QuitMatch");
        app.Tap(answer);
    }
    app.WaitFor("screen", "LevelSelection");

    Locator::UiService->Reset();
    Scenes().Load("FirstScene");
    app.Step(0.1);
    // With FirstScene loaded instead of a match, the same "Yes" quits the app.
    Locator::UiService->ShowPopup(PopupType::QuitMatch);
    app.Tap("Yes");
    EXPECT_EQ(app.State()["quit"], true);
}

}  // namespace
}  // namespace pellamora
