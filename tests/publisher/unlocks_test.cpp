/*
 * Plays through the ways to unlock a board, the analytics events and the review prompt by tapping
 * controls and letting game time pass. Helpers lead to the board screens and sit through rewarded
 * ads, and the tests then judge by which controls can be tapped, the preferences, the log and the
 * analytics files. Advancing time matters as much as tapping: popups need a moment to settle, and
 * an ad pays only after about five seconds. Tests that look across a restart run the app in a
 * process of its own, twice over one data folder.
 */
#include <fstream>

#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "publisher/review/in_app_review.h"
#include "support/app/road.h"

namespace pellamora {
namespace {

using namespace testing_support;
using testing::ElementsAre;

// SteeredApp stands for both the App in this process and an AppProcess, so the same road serves
// either.
void OpenBoards(SteeredApp& app) {
    ReachMainMenu(app);
    app.TapWhenReady("PassAndPlay");
    app.Step(0.6);
}

void OpenSnowBoards(SteeredApp& app) {
    OpenBoards(app);
    app.Tap("Theme:Snow");
    app.Step(0.6);
}

// The length decides the outcome: closed after 4.8 seconds the ad pays nothing, after 5.1 it does.
// The tap on CloseAd also fails the test if no ad came up.
void WatchAd(SteeredApp& app, const std::string& control, double seconds) {
    app.Tap(control);
    app.Step(seconds);
    app.Tap("CloseAd");
    app.Step(0.6);
}

/// As "event|parameter|value".
std::vector<std::string> EventsIn(const SteeredApp& app, const std::string& sink) {
    std::vector<std::string> events;
    // If the sink wrote no file, the loop reads nothing and the result is empty, which a
    // comparison then reports.
    std::ifstream lines(app.DataFolder() + "/analytics/" + sink + ".jsonl");
    for (std::string line; std::getline(lines, line);) {
        const Json record = Json::parse(line);
        if (!record.contains("event")) continue;
        // Only the first parameter is read, and it has to exist and be a string.
        const auto parameter = record["parameters"].begin();
        events.push_back(record["event"].get<std::string>() + "|" + parameter.key() + "|" +
                         parameter->get<std::string>());
    }
    return events;
}

TEST(Unlocks, AnAdWatchedToTheEndUnlocksItsVariantForGood) {
    const TempFolder folder;
    {
        // The inner scope ends this process before the second one opens the same folder, so what
        // the second finds has been saved.
        AppProcess app({.dataFolder = folder.Path()});
        OpenSnowBoards(app);
        WatchAd(app, "Lock:SnowTheme_RandomSnakes", 4.8);
        WatchAd(app, "Lock:SnowTheme_Snakes", 5.1);
        // Tapping a locked board itself plays the ad too. It unlocks the board but does not start
        // a game, hence the screen checked next.
        WatchAd(app, "Board:SnowTheme_Ladders", 5.1);
        EXPECT_EQ(app.State()["screen"], "LevelSelection");
        EXPECT_FALSE(app.CanTap("Lock:SnowTheme_Snakes") || app.CanTap("Lock:SnowTheme_Ladders"));
        EXPECT_EQ(app.Logged("Reward Ad parameter> Started"), 3);
        EXPECT_EQ(app.Logged("Reward Ad parameter> Completed"), 2);
    }
    AppProcess app({.dataFolder = folder.Path()});
    OpenSnowBoards(app);
    EXPECT_TRUE(app.CanTap("Lock:SnowTheme_RandomSnakes"));
    EXPECT_FALSE(app.CanTap("Lock:SnowTheme_Ladders"));
    app.Tap("Board:SnowTheme_Snakes");
    EXPECT_EQ(app.State()["screen"], "PassAndPlay");
}

TEST(Unlocks, WithTheNetworkOffAPopupSaysSoAndUnlocksFromBeforeTheResetDoNotCount) {
    App app;
    app.Do("network off");
    // Set before the boards are opened, so that it passes for an unlock left over from earlier.
    app.Do("pref int SNOWBONUS1_AD 1");
    OpenSnowBoards(app);
    app.Tap("Lock:SnowTheme_Snakes");
    EXPECT_EQ(app.State()["popup"], "RewardAdNotLoaded");
    // Longer than an ad lasts, to show that no unlock follows late.
    app.Step(6);
    // The default of -1 tells a key that was reset to 0 from one that is missing.
    EXPECT_EQ(Prefs().GetInt("SNOWBONUS1_AD", -1), 0);
    EXPECT_EQ(app.Logged("Reward Ad"), 0);
}

TEST(Unlocks, AVideoThatFailedToLoadIsFetchedAgainOnRequestAndWhenTheNetworkIsBackButNeverInAStorm) {
    App app;
    OpenSnowBoards(app);
    app.Do("network off");
    // This video was loaded while the network was on and still plays. The one to follow it cannot
    // be loaded.
    WatchAd(app, "Lock:SnowTheme_RandomSnakes", 4.8);
    const int requests = app.Logged("Ad request: rewarded");
    app.Step(60);
    // A minute without a single new request: a failed load is not repeated by itself.
    EXPECT_EQ(app.Logged("Ad request: rewarded"), requests);
    for (int tap = 1; tap <= 2; ++tap) {
        app.Tap("Lock:SnowTheme_Snakes");
        EXPECT_EQ(app.State()["popup"], "RewardAdNotLoaded");
        app.Tap("Ok");
        app.Step(1);
        // Each tap causes exactly one more request, and the second of waiting after it adds none.
        EXPECT_EQ(app.Logged("Ad request: rewarded"), requests + tap);
    }

    app.Do("network on");
    app.Step(0.5);
    app.Tap("Lock:SnowTheme_Snakes");
    // The popup reads as null when none is open. The video was fetched after the network came back
    // and before this tap.
    EXPECT_EQ(app.State()["popup"], nullptr);
    EXPECT_TRUE(app.CanTap("CloseAd")) << "the video shows";
}

TEST(Unlocks, SharingUnlocksTheMegaBoardAndADismissalDoesNot) {
    App app;
    OpenBoards(app);
    app.Tap("Lock:MegaTheme");
    // The back key must close only the sharing popup; the levels stay open and the lock stays
    // shut.
    app.Back();
    EXPECT_EQ(app.State()["screen"], "LevelSelection");

    app.Tap("Lock:MegaTheme");
    app.TapWhenReady("Share:Copy");
    EXPECT_EQ(
        Platform().readClipboard(),
        "Dive into the World of Snakes and Ladders.\n"
        "Unlimited theme like Jungle, Snow, Valley, Egypt and many more.\nGet it Now for free!\nAndroid:\n"
        "https://example.org/store/android/pellamora \nApple App "
        "Store:\nhttps://example.org/store/ios/pellamora");
    EXPECT_FALSE(app.CanTap("Lock:MegaTheme"));
    app.Tap("Board:MegaTheme");
    EXPECT_EQ(app.State()["screen"], "PassAndPlay");
}

TEST(Analytics, EventsFromTheRealScreensReachBothSinksInTheirOwnSpelling) {
    App app;
    ReachMainMenu(app);
    for (const char* id : {"Settings", "Music", "Sound", "Settings", "PassAndPlay", "Lock:MegaTheme",
                           "Share:Mail", "Theme:Egypt"}) {
        // The pause comes before each tap, so that the screen opened by the tap before has
        // settled.
        app.Step(0.6);
        app.Tap(id);
    }
    app.Step(0.6);
    WatchAd(app, "Lock:EgyptTheme_Ladders", 5.1);
    for (const char* id : {"Board:EgyptTheme_Ladders", "Players:3", "Start"}) app.TapWhenReady(id);

    EXPECT_EQ(app.Logged("Opening link: mailto:?subject=Download%20Pellamora&body=Dive%20into"), 1);
    std::vector<std::string> events = EventsIn(app, "first");
    EXPECT_THAT(
        events,
        ElementsAre("Settings Button Clicked|Music|Turned Off", "Settings Button Clicked|SFX|Turned Off",
                    "Home Screen Button Clicked|Action|Local Multiplayer", "Share to unlock|Started|Others",
                    "Share to unlock|Shared|Mail", "Theme Button Clicked|Action|Egypt",
                    "Reward Ad|Started|Egypt Only Ladders", "Reward Ad|Completed|Egypt Only Ladders",
                    "Local Multiplayer Mode|Match Started|3P_EgyptTheme_Ladders"));
    // The second sink writes underscores where the first has spaces, in names, parameters and
    // values alike. The "|" between them is left alone.
    for (std::string& event : events) std::replace(event.begin(), event.end(), ' ', '_');
    EXPECT_EQ(EventsIn(app, "second"), events);
}

class Review : public testing::Test {
protected:
    Review() { ReachHome(app); }

    // Adds a fresh prompt on each call, as a new visit would, and tells whether it came on within
    // four seconds. What earlier calls left behind, in the run or in the preferences, therefore
    // decides the answer.
    bool Prompts() {
        Scenes().Active().AddObject("Review").Add<Library::InAppReview>();
        app.Step(1);
        // It waits off stage while the store is asked.
        EXPECT_FALSE(app.CanTap("Yes"));
        app.Step(3);
        return app.CanTap("Yes");
    }

    App app;
};

TEST_F(Review, PromptsOnceInARunAndOnlyWithANetwork) {
    app.Do("network off");
    // An attempt without a network does not use up the one prompt of the run, as the next call
    // shows.
    EXPECT_FALSE(Prompts());
    app.Do("network on");
    ASSERT_TRUE(Prompts());
    app.Tap("No");
    EXPECT_FALSE(Prompts());
    EXPECT_EQ(app.Logged("Opening link"), 0);
    EXPECT_FALSE(Prefs().HasKey("ReviewAccepted"));
}

TEST_F(Review, ComesOnInTheSceneOfItsTime) {
    GameObject& asking = Scenes().Active().AddObject("Review");
    // Without this the object would go with its scene when Menu is loaded, in the middle of its
    // wait.
    asking.KeepAcrossScenes();
    asking.Add<Library::InAppReview>();
    app.Step(1);
    Scenes().Load("Menu");
    app.Step(3);
    ASSERT_TRUE(app.CanTap("Yes"));
    app.Tap("No");
    EXPECT_FALSE(app.CanTap("Yes"));
}

TEST_F(Review, LeadsToTheStoreAndNeverReturnsOnceAccepted) {
    Prefs().SetInt("ReviewAccepted", 1);
    EXPECT_FALSE(Prompts());

    // With the key gone the prompt comes in the same run, so the suppressed attempt did not count
    // as the one prompt either.
    Prefs().DeleteKey("ReviewAccepted");
    ASSERT_TRUE(Prompts());
    app.Tap("Yes");
    EXPECT_EQ(app.Logged("Opening link: https://example.org/store/android/pellamora"), 1);
    EXPECT_EQ(Prefs().GetInt("ReviewAccepted"), 1);
}

}  // namespace
}  // namespace pellamora
