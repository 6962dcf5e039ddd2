// The app as a new player meets it, by taps alone.

#include "support/app/road.h"
#include "ui/home/home_screen.h"

namespace testing_support {
namespace {

using testing::ElementsAre;

// Follows a new player from the consent screen through the tutorial, a family match and a restart,
// using the controls a person would. IntroduceOneself gives the name and colour that the tests
// later look for, and PlayToResult plays seat 1 until the result. What was kept is checked by
// starting a second process on the data folder of the first.
void TapAll(SteeredApp& app, std::initializer_list<const char*> ids) {
    for (const char* id : ids) TapPastAds(app, id);
}

void IntroduceOneself(SteeredApp& app) {
    // "Name" comes last, because the typing that follows goes to the field just tapped.
    TapAll(app, {"ConsentTick", "ConsentConfirm", "Play", "Name"});
    app.Do("type Mirela");
    app.Tap("Colour:Blue");
}

/// Rolls for seat 1, and closes whatever comes up on the way.
void PlayToResult(SteeredApp& app) {
    const auto play = [&] {
        // Try, not Tap: the list is taken once, and closing one thing may remove a control that
        // comes later in it.
        for (const std::string& id : app.ControlIds()) {
            if (id == "CloseTutorial" || id == "CloseAd" || id == "Dice:1") app.Try("tap " + id);
        }
        app.Step(0.5);
        return app.State()["popup"] == "GameOver";
    };
    app.StepUntil("the result", play, /*limitSeconds=*/300);
}

std::vector<std::string> OfPieces(SteeredApp& app, const char* key) {
    std::vector<std::string> values;
    // The values keep the order of the pieces, so at(0) is the first seat.
    for (const Json& piece : app.State()["match"]["pieces"]) values.push_back(piece[key]);
    return values;
}

TEST(NewPlayer, GoesThroughTheTutorialAndAFamilyMatchAndBackHome) {
    App app;
    IntroduceOneself(app);
    app.Tap("Done");
    app.Step(2);
    EXPECT_EQ(app.State()["match"]["board"], "JungleTheme_TutorialScene");
    EXPECT_EQ(OfPieces(app, "name").at(0), "Mirela");
    EXPECT_EQ(OfPieces(app, "colour").at(0), "Blue");

    PlayToResult(app);
    TapPastAds(app, "Ok");
    app.WaitFor("screen", "LevelSelection");
    // The player has already been introduced, so the form with "Done" must not come up again.
    EXPECT_FALSE(app.CanTap("Done"));

    // Just the fourth name is changed; the other three must keep their defaults.
    TapAll(app, {"Back", "PassAndPlay", "Theme:Egypt", "Board:EgyptTheme", "Players:4", "Name:4"});
    app.Do("type Gran");
    app.Tap("Start");
    TapAll(app, {"CloseTutorial", "Dice:1"});
    EXPECT_EQ(app.State()["match"]["board"], "EgyptTheme");
    EXPECT_THAT(OfPieces(app, "name"), ElementsAre("Player 1", "Player 2", "Player 3", "Gran"));

    TapAll(app, {"Leave", "Yes"});
    app.WaitFor("screen", "LevelSelection");
    TapAll(app, {"Back", "Back"});
    app.WaitFor("scene", "FirstScene");
}

// The inner block ends the first process before the second opens the same folder, so whatever the
// second knows was read from storage.
TEST(NewPlayer, FindsNameColourConsentAndSoundKeptOnTheNextStart) {
    const TempFolder folder;
    {
        AppProcess first({.dataFolder = folder.Path()});
        IntroduceOneself(first);
        first.Back();
        first.Tap("Settings");
        first.Step(0.6);
        first.Tap("Music");
        first.Tap("Sound");
    }
    AppProcess second({.dataFolder = folder.Path()});
    second.Step(pellamora::HomeScreen::kLoadingSeconds + 0.5);
    EXPECT_FALSE(second.CanTap("ConsentTick"));
    TapPastAds(second, "Play");
    second.Step(0.5);
    EXPECT_EQ(second.TextOf("Name"), "Mirela");

    // Each toggle reports the state it turns to, so both must come back on.
    second.Back();
    second.Tap("Settings");
    second.Step(0.6);
    second.Tap("Music");
    second.Tap("Sound");
    // "Turned On" proves that the first process left the music off: had that been lost, the same
    // tap would turn it off.
    EXPECT_EQ(second.Logged("parameter> Music value> Turned On"), 1);
    EXPECT_EQ(second.Logged("parameter> SFX value> Turned On"), 1);

    StartMatch(second, {"VsComputer"});
    second.Step(2);
    EXPECT_EQ(OfPieces(second, "colour").at(0), "Blue");
}

TEST(NewPlayer, VisitsTheTankGameAndComesBackToTheMenu) {
    App app;
    LaunchIntoBrastow(app);
    TapPastAds(app, "Back");
    app.WaitFor("screen", "MainMenu");
    // A match must still start from the menu after the visit.
    StartMatch(app);
}

}  // namespace
}  // namespace testing_support
