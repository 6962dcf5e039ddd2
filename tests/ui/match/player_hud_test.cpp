/*
 * Checks the panels that stand around the board, one for each player: their place, name, colour
 * and portrait, the turn timer, and how they answer the back key, the transition and a lost
 * network. A panel is reached through its player's piece, so a match has to be loaded before Hud
 * is called. Positions are compared on a canvas whose origin is its centre.
 */
#include "ui/match/player_hud.h"

#include "board/dice/dice.h"
#include "core/locator.h"
#include "engine/platform/platform.h"
#include "support/app/board_match.h"
#include "ui/framework/ui_service.h"
#include "ui/match/match_theme.h"

namespace pellamora {
namespace {

using namespace testing_support;
using testing::IsSupersetOf;

PlayerHud& Hud(int id) {
    return *Piece(id).PlayerHud;
}

// Goes through the world transform, so that parts under different parents can be compared in one
// space.
Rect OnCanvas(const GameObject& object) {
    return object.LocalToWorld().Bounds(object.LocalRect());
}

TEST(PlayerHud, FourPanelsTakeTheCornersAndLeaveEveryControlInReach) {
    App app;
    app.Do("pref string PLAYERNAME3 Mina");
    app.Do("pref string PLAYERCOLOR3 Yellow");
    LoadMatch(app, {.board = "SnowTheme", .players = 4});

    // The signs of each player's corner, in id order. Multiplying by them folds the four corners
    // onto one, so that further out is a larger number for everybody: a dice at (-300, -700) in
    // player 1's corner (-1, -1) becomes (300, 700).
    const std::array<Vec2, 4> sides{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (int id = 1; id <= 4; ++id) {
        SCOPED_TRACE(id);
        const Vec2& side = sides[id - 1];
        const Vec2 dice = OnCanvas(Hud(id).Dice->Object()).Centre() * side;
        EXPECT_GT(dice.x, 0);
        EXPECT_GT(dice.y, OnCanvas(Hud(id).nameText->Object()).Centre().y * side.y);
        EXPECT_LT(Hud(id).diceTurnAnim->Position().x * side.x, dice.x);
        EXPECT_NEAR(dice.y, OnCanvas(*Hud(id).medallion).Centre().y * side.y, 5);
        // No panel may reach below -838, which keeps a strip of 122 units free from the edge at
        // -960.
        EXPECT_GE(OnCanvas(*Hud(id).container).min.y, -960 + 122);
        EXPECT_EQ(Hud(id).diceTurnAnim->IsActive(), id == 1);
    }
    EXPECT_EQ(Hud(3).nameText->text, "Mina");
    EXPECT_EQ(Hud(3).diceBgImage->color.Rgb(), Hud(3).colors[3].Rgb());
    EXPECT_EQ(Hud(3).portrait->sprite, PortraitOf("snow", AvatarColor::Yellow));
    EXPECT_FLOAT_EQ(Hud(1).backButton->Position().x, 0);
    EXPECT_THAT(app.ControlIds(), IsSupersetOf({"Dice:1", "Leave", "Speed"}));
    EXPECT_FALSE(app.CanTap("Six"));
    // Chat is for friends' rooms.
    EXPECT_FALSE(app.CanTap("Chat") || app.CanTap("Throw"));
    EXPECT_FALSE(Hud(1).timerBar->Object().IsActive());
}

TEST(PlayerHud, ANameFromElsewhereFitsItsPlateAtAReadableSize) {
    App app;
    // As long as the server lets them be, in two scripts.
    std::string persian;
    while (persian.size() < 85) persian += "آذرخش ";
    app.Do("pref string PLAYERNAME2 " + std::string(48, 'W') + std::string(48, 'i'));
    // The loop above counts bytes, not letters: the word and its space take 11, so it stops at 88
    // after eight rounds.
    app.Do("pref string PLAYERNAME3 " + persian);
    LoadMatch(app, {.board = "SnowTheme", .players = 3});
    for (const int id : {2, 3}) {
        Text& name = *Hud(id).nameText;
        const TextBlock& block = name.BlockIn(name.Object().LocalRect());
        EXPECT_LE(block.Size().x, name.Object().LocalRect().Size().x + 0.5f) << id;
        // A long name may be shrunk to fit, but not under 60% of its style's size: a style of 40
        // may go down to 24.
        EXPECT_GE(block.FontSize(), 0.6f * name.style.size) << id;
    }
}

TEST(PlayerHud, TheBotMatchsTimerDrainsOverTheLastTenSecondsUntilTheDiceIsTapped) {
    App app;
    LoadMatch(app, {.mode = GameMode::ONLINE1});
    const Image& bar = *Hud(1).timerBar;
    app.Step(4.5);
    EXPECT_FALSE(bar.IsActiveAndEnabled());
    app.Step(5.5);
    EXPECT_TRUE(bar.IsActiveAndEnabled());
    // Ten seconds have passed by now. A bar that takes ten seconds to drain and is half full must
    // have started at about five, just after the check at 4.5 that found it hidden.
    EXPECT_NEAR(bar.fillAmount, 0.5, 0.03);

    app.Tap("Dice:1");
    app.Step(0.3);
    EXPECT_FALSE(bar.IsActiveAndEnabled());
    EXPECT_FALSE(Hud(1).diceTurnAnim->IsActive());
}

TEST(PlayerHud, NamesTheBoardsVariantOnceTheTransitionHasClosed) {
    // The variant comes from what follows the theme in the scene's name, but the tutorial scene
    // has such an ending too and must give no variant.
    EXPECT_EQ(VariantOf("EgyptTheme_Snakes"), "Only Snakes");
    EXPECT_EQ(VariantOf("EgyptTheme_Ladders"), "Only Ladders");
    EXPECT_EQ(VariantOf("JungleTheme_TutorialScene"), "");

    App app;
    BeginLoadingMatch(app, {.board = "SnowTheme_RandomSnakes"});
    app.Step(3.5);
    // Absent at 3.5 seconds and there at 4.5, on either side of the transition's end.
    EXPECT_EQ(Scenes().Find("GameModeText"), nullptr);
    app.Step(1);
    EXPECT_EQ(Scenes().Find("GameModeText")->GetInChildren<Text>()->text, "Changing Snakes");
}

TEST(PlayerHud, ABotMatchWaitsForTheNetworkOnlyOnceItHasBegun) {
    App app;
    BeginLoadingMatch(app, {.mode = GameMode::ONLINE1, .players = 3});
    app.Do("network off");
    app.Step(5);
    // The network is lost while the match is still loading, and the popup has to hold back until
    // the transition is gone.
    EXPECT_EQ(app.State()["popup"], nullptr);
    app.WaitFor("popup", "Reconnecting");
    EXPECT_EQ(app.State()["screen"], nullptr);

    // Choosing to stay must not make the service forget the popup, which could then never close.
    app.Back();
    app.TapWhenReady("No");
    // The handle turns false when the popup is destroyed, so it can still be tested after the
    // network returns.
    const Handle<Popup> popup = Scenes().FindComponent<Popup>();
    app.Do("network on");
    app.Step(0.1);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(PlayerHud::wifiDisconnected);
}

TEST(PlayerHud, TheBackKeyOpensAndClosesTheLeavePanelAlone) {
    App app;
    LoadMatch(app, {.players = 4});
    app.Back();
    EXPECT_THAT(app.ControlIds(), IsSupersetOf({"Yes", "No"}));
    // The leave panel is the HUD's own and not a popup of the service, so this state stays null
    // while it is open.
    EXPECT_EQ(app.State()["popup"], nullptr);
    app.Back();
    EXPECT_TRUE(app.CanTap("Dice:1"));

    app.Tap("Leave");
    app.TapWhenReady("Yes");
    app.WaitFor("screen", "LevelSelection");
}

}  // namespace
}  // namespace pellamora
