/*
 * Measures the screens that cover a match while it loads, the plain one and the one that seats the
 * players of a bot match. Both tests start a load without waiting for it to finish, then step time
 * until a stage is reached.
 */
#include "board/states/gameplay_singleplayer.h"
#include "engine/ui/text.h"
#include "support/app/board_match.h"
#include "ui/match/match_theme.h"
#include "ui/match/transition_ui.h"
#include "ui/match/transition_ui1.h"

namespace pellamora {
namespace {

using namespace testing_support;

TEST(Transition, ClosesFourSecondsAfterThePiecesAreThereEvenIfTheLastOneWasCutShort) {
    App app;
    BeginLoadingMatch(app);
    // Starts over while the first transition is still up. The flag awaited next is static, so one
    // left set by the first load would start the four seconds too early.
    BeginLoadingMatch(app);
    app.StepUntil("the pieces", [] { return TransitionUi::snakeTransitionstarted; });
    app.Step(3.8);
    EXPECT_EQ(app.State()["screen"], "Transition");
    EXPECT_FALSE(app.CanTap("Dice:1"));
    app.Step(0.3);
    EXPECT_EQ(app.State()["screen"], nullptr);
    EXPECT_FALSE(TransitionUi::snakeTransitionstarted);
}

TEST(Transition, TheBotMatchSeatsItsPlayersOneByOne) {
    App app;
    app.Do("pref int PLAYERCOLOR 2");
    BeginLoadingMatch(app, {.mode = GameMode::ONLINE1, .board = "ChristmasTheme", .players = 3});
    const Handle<TransitionUi1> screen = Scenes().FindComponent<TransitionUi1>();
    // Each stage is timed from the end of the one before, in the app's own time.
    const auto secondsUntil = [&](const std::function<bool()>& isSo) {
        const double start = Time().Now();
        app.StepUntil("the next stage", isSo);
        return Time().Now() - start;
    };
    // Three players fill seats 0 to 2, so the fourth stays hidden.
    EXPECT_FALSE(screen->seats[3].imageContainer->IsActive());

    for (int i = 0; i < 3; ++i) {
        GameObject& plate = *screen->seats[i].namePanel;
        // The first plate is due after 1 second, within 0.15. The others may take from 2.9 to 6.1
        // seconds.
        EXPECT_NEAR(secondsUntil([&] { return plate.IsActive(); }), i == 0 ? 1 : 4.5, i == 0 ? 0.15 : 1.6);
        EXPECT_EQ(plate.GetInChildren<Text>()->text, Piece(i + 1).PlayerData.PlayerName);
    }
    EXPECT_EQ(screen->seats[0].avatar->sprite, PortraitOf("valley", AvatarColor::Blue));
    EXPECT_NEAR(secondsUntil([&] { return screen->ctrl->IsPlaying(); }), 4.5, 1.6);
    // The handle turns false once the screen is destroyed.
    EXPECT_NEAR(secondsUntil([&] { return !screen; }), 3, 0.15);
}

}  // namespace
}  // namespace pellamora
