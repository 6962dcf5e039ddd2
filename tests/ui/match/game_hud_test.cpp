/*
 * Plays a match against the computer through its controls and checks the buttons that trade an ad
 * for speed or a six, then the tutorial pages and the developer's frame rate. Tests step the app's
 * time, tap by control id, and read the outcome from static members, preferences and scene
 * objects. Those statics outlive a scene, so a reward from one match has to be shown not to reach
 * the next.
 */
#include "ui/match/game_hud.h"

#include "board/piece/player_movement.h"
#include "engine/storage/preferences.h"
#include "publisher/ads/ad_loader.h"
#include "support/app/board_match.h"
#include "support/app/road.h"
#include "ui/match/stats_ui.h"

namespace pellamora {
namespace {

using namespace testing_support;

class RewardButtons : public testing::Test {
protected:
    RewardButtons() {
        ReachMainMenu(app);
        LoadMatch(app, {.mode = GameMode::VS_COMPUTER});
    }

    // Six seconds is long enough to earn the reward and one is not. It returns straight after
    // tapping CloseAd, so a test that waits for the rewarded roll steps on by itself.
    void WatchAd(const std::string& button, double seconds = 6) {
        app.Step(2);  // For the next ad to load.
        app.Tap(button);
        app.Step(seconds);
        app.Tap("CloseAd");
    }

    App app;
};

TEST_F(RewardButtons, AWatchedAdUnlocksTheSpeedSwitchForOneMatch) {
    WatchAd("Speed");
    EXPECT_GT(app.Logged("Increase Game Speed"), 0);
    EXPECT_NE(Scenes().Find("Unlocked"), nullptr);
    EXPECT_EQ(PlayerMovement::speedChange, 0);
    // The first tap turns the speed on (-0.1) and the second turns it off (0). The preference is
    // read with a default of 1, so a value that was never stored cannot pass for either.
    for (const float change : {-0.1f, 0.0f}) {
        app.Tap("Speed");
        EXPECT_EQ(PlayerMovement::speedChange, change);
        EXPECT_EQ(Prefs().GetFloat("PLAYERSPEED", 1), change);
    }

    LoadMatch(app, {.players = 3});
    WatchAd("Speed", 1);
    EXPECT_EQ(Prefs().GetInt("FASTBUTTON_AD"), 0);
    EXPECT_EQ(Scenes().Find("Unlocked"), nullptr);
    EXPECT_EQ(AdMobAdLoader::OnRewardAdFailedToLoad.SubscriberCount(), 0);
}

TEST_F(RewardButtons, TheSpeedBoughtForAMatchEndsWithIt) {
    UnlockAllBoards(app);
    WatchAd("Speed");
    app.Tap("Speed");
    // Without a changed speed here, the zero expected in the next match would prove nothing.
    ASSERT_LT(PlayerMovement::speedChange, 0);

    app.Back();
    app.Tap("Yes");
    app.WaitFor("screen", "LevelSelection");
    ChooseBoard(app, "JungleTheme");
    TapPastAds(app, "Players:2");
    TapPastAds(app, "Start");
    app.WaitFor("scene", "Gameplay");
    // The Gameplay scene can be active while the transition still covers it, so this waits until
    // no screen is left.
    app.WaitFor("screen", nullptr);
    EXPECT_TRUE(app.CanTap("Speed"));
    EXPECT_EQ(Scenes().Find("Unlocked"), nullptr);
    EXPECT_EQ(Scenes().Find("Fast"), nullptr);
    EXPECT_EQ(PlayerMovement::speedChange, 0) << "the pieces walk as the button shows";
}

TEST_F(RewardButtons, AWatchedAdRollsASixAtOnceAndTheButtonRestsForATurn) {
    WatchAd("Six");
    app.Step(0.2);
    EXPECT_EQ(Match(app)["roll"], 6);
    // The flag drops while the turn is still player 1's. The button then stays off through the
    // next roll too, until the turn has come round again.
    app.StepUntil("the six to be spent", [] { return !GameHud::RewardedSix; });
    EXPECT_EQ(Match(app)["turn"], 1);
    EXPECT_FALSE(app.CanTap("Six"));

    TakeTurn(app, 1);
    EXPECT_FALSE(app.CanTap("Six"));
    app.StepUntil("the six button", [&] { return app.CanTap("Six"); });
    EXPECT_EQ(Match(app)["turn"], 1);
}

TEST_F(RewardButtons, ASixEarnedAfterTheRollWaitsForThePlayersNextOne) {
    PutOnCell(1, 1);
    FixRolls(5);
    app.Tap("Dice:1");
    app.Tap("Six");
    // The ad ends in the computer's turn.
    PutOnCell(2, 1);
    app.StepUntil("the computer's turn", [&] { return Match(app)["turn"] == 2; });
    // Raising the event directly puts the reward inside player 2's turn, however long the ad has
    // run. The flag carries no player, so it must stay false until turn 1 comes back.
    AdMobAdLoader::rewardBasedVideo->OnUserEarnedReward.Raise();
    app.Tap("CloseAd");
    EXPECT_FALSE(GameHud::RewardedSix);

    app.StepUntil("our turn", [&] { return Match(app)["turn"] == 1; });
    EXPECT_TRUE(GameHud::RewardedSix);
    EXPECT_EQ(TakeTurn(app), 6);
    EXPECT_FALSE(GameHud::RewardedSix);
}

TEST_F(RewardButtons, WithNoAdReadyAPopupSaysSoAndNothingIsGranted) {
    app.Do("network off");
    // The ad fetched before the network went is used up first, so neither button below finds one
    // ready.
    WatchAd("Speed", 1);
    for (const auto& [button, dismissal] : {std::pair{"Speed", "tap Ok"}, {"Six", "back"}}) {
        app.Tap(button);
        EXPECT_EQ(app.State()["popup"], "RewardAdNotLoaded");
        app.Do(dismissal);
        EXPECT_EQ(app.State()["popup"], nullptr);
        EXPECT_TRUE(app.CanTap("Dice:1"));
    }
    EXPECT_FALSE(app.CanTap("Six"));
    EXPECT_FALSE(GameHud::RewardedSix);
    EXPECT_EQ(AdMobAdLoader::OnRewardAdFailedToLoad.SubscriberCount(), 0);
}

TEST(GameHud, ShowsEachTutorialPageOnce) {
    struct Case {
        const char* board;
        int before;
        std::string page;
        int after;
    };
    App app;
    // On the tutorial board, progress 0 shows the first page and stores 1, and 1 shows the second
    // and stores 2. SnowTheme goes from 0 straight to the second page, and at 2 no page appears.
    for (const Case& each : {Case{"JungleTheme_TutorialScene", 0, "How to play", 1},
                             Case{"JungleTheme_TutorialScene", 1, "Handy tips", 2},
                             Case{"SnowTheme", 0, "Handy tips", 2}, Case{"SnowTheme", 2, "", 2}}) {
        LoadMatch(app, {.mode = GameMode::VS_COMPUTER, .board = each.board, .tutorialProgress = each.before});
        for (const char* page : {"How to play", "Handy tips"})
            EXPECT_EQ(Scenes().Find(page) != nullptr, each.page == page);
        if (!each.page.empty()) app.Tap("CloseTutorial");
        EXPECT_TRUE(app.CanTap("Dice:1"));
        EXPECT_EQ(Prefs().GetInt("FirstPlay_TutorialSceneLoad"), each.after);
    }
    EXPECT_EQ(Scenes().FindComponent<StatsUi>(), nullptr);
}

TEST(StatsUi, ShowsADeveloperTheFrameRate) {
    App app({.moreFlags = {"--developer"}});
    LoadMatch(app);
    const StatsUi* stats = Scenes().FindComponent<StatsUi>();
    ASSERT_NE(stats, nullptr);
    // Frames of 1/60 s average to 60.00 a second and 0.01667 s each, shown to four places.
    EXPECT_EQ(stats->fpsText->text, "Avg FPS - 60.00");
    EXPECT_EQ(stats->frameTimeText->text, "Avg Frame Time - 0.0167");
}

}  // namespace
}  // namespace pellamora
