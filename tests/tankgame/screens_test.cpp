/*
 * Plays the tank game through its screens in a whole app, by tapping controls, letting time pass
 * and reading back what can be tapped, heard or found in the preferences. The tests go from the
 * home screen with its panels, through sound and music, to the camera over the board. Since panels
 * slide and music fades, a tap is followed by a step long enough for the movement to end, except
 * where the test is about the movement itself.
 */
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "support/app/road.h"
#include "support/app/tank_game.h"
#include "tankgame/objects.h"
#include "tankgame/sound/audio_fade_controller.h"
#include "tankgame/sound/sfx_controller.h"
#include "tankgame/sound/ui_sound_controller.h"
#include "ui/audio/audio_manager.h"

namespace pellamora::Brastow {
namespace {

using namespace testing_support;

// A source can go on playing while muted or at volume zero, so IsPlaying alone would not show that
// the player hears nothing.
bool IsHeard(const Handle<AudioSource>& source) {
    return source->IsPlaying() && !source->mute && source->volume > 0;
}

TEST(TankHome, TheBackKeyStepsOutOneLevelAtATimeAndTakesTheLastingObjectsWithIt) {
    App app;
    LaunchIntoBrastow(app);
    StartTankGame(app, "Quick3");
    // The app's own music, held from here on because it must be silent in the tank game and come
    // back at the end.
    const Handle<AudioSource> appMusic = AudioManager::instance->SourceOf(SoundType::BgMusics, "MainBg");
    EXPECT_FALSE(IsHeard(appMusic));
    app.Back();
    app.WaitFor("scene", kHomeScene, 1);

    app.TapWhenReady("Play");
    app.Step(0.5);
    app.Back();
    app.Step(0.5);
    // The mode buttons belong to the panel that Play opened, so the first press has closed that
    // panel and left the home screen in place.
    EXPECT_FALSE(app.CanTap("Mode:Quick2"));
    app.Tap("Settings");
    app.Step(0.7);
    app.Back();
    app.Step(0.7);
    EXPECT_FALSE(app.CanTap("SFX")) << "the switches fold away first";
    app.Back();
    app.WaitFor("scene", "Menu", 1);
    // These two objects outlive a change of scene within the tank game, so loading the menu alone
    // would not remove them.
    EXPECT_EQ(FindShown("MusicGameObject"), nullptr);
    EXPECT_EQ(FindShown("TransitionManager"), nullptr);
    app.Step(3);
    EXPECT_TRUE(IsHeard(appMusic));
}

TEST(TankHome, TheCarouselStopsAtItsEndsAndPicksThePlayersColour) {
    App app;
    OpenTankHome(app);
    app.Tap("Play");
    app.Step(0.5);
    EXPECT_FALSE(app.CanTap("Colour:left"));
    // Three moves reach the last of four colours. TapWhenReady waits for each slide to end, as the
    // arrows do not respond during one.
    for (int i = 0; i < 3; ++i) app.TapWhenReady("Colour:right");
    EXPECT_FALSE(app.CanTap("Colour:left")) << "not while it slides";
    app.Step(0.3);
    EXPECT_FALSE(app.CanTap("Colour:right"));

    app.Tap("Mode:Quick2P_AI");
    app.Step(2);
    // The carousel's last colour is Green, and this mode pairs the chosen team with one computer
    // team, here Blue. The exact comparison of the steps also shows that no third team is in play.
    EXPECT_EQ(app.State()["tanks"]["turn"], "Green");
    EXPECT_EQ(app.State()["tanks"]["steps"], Json({{"Green", {0, 0, 0, 0}}, {"Blue", {0, 0, 0, 0}}}));
    EXPECT_EQ(FindShown("Red_indicator"), nullptr);
}

TEST(TankHome, ConsentPlaysTheLogoOnceAndQuitEndsTheApp) {
    App app;
    OpenTankHome(app);
    // The first consent starts the logo, which holds Play back for a while; after the second, Play
    // can be tapped at once.
    for (const bool logoPlays : {true, false}) {
        app.Tap("Privacy");
        app.TapWhenReady("Ok");
        EXPECT_EQ(app.CanTap("Play"), !logoPlays);
        app.Step(2);
        EXPECT_TRUE(app.CanTap("Play"));
    }
    EXPECT_EQ(Prefs().GetInt("FirstOpen"), 1);
    app.Tap("Quit");
    app.TapWhenReady("Yes");
    EXPECT_TRUE(Platform().QuitRequested());
}

TEST(TankHome, FewStarsOpenAnEncodedMailAndManyTheStore) {
    App app;
    OpenTankHome(app);
    app.Tap("Rate");
    app.Step(0.5);
    // There is nothing to send until a star has been chosen.
    EXPECT_FALSE(app.CanTap("RateNow"));
    app.Tap("Star:2");
    app.Tap("RateNow");
    // Spaces, the comma and the apostrophe must be percent-encoded, or the mail address would
    // break off or be misread.
    EXPECT_EQ(
        app.Logged("?subject=Feedback%20for%20Vexhold%20App%20Google%20Play&body=Hello%2C%20Here%27s%20my"),
        1);
    EXPECT_EQ(Prefs().GetString("isRate"), "false");

    app.Tap("Rate");
    app.TapWhenReady("Star:3");
    app.Tap("RateNow");
    // The count is still the one from the two-star mail, so three stars opened no mail.
    EXPECT_EQ(app.Logged("mailto:"), 1);
    EXPECT_EQ(Prefs().GetString("isRate"), "true");
}

TEST(TankSound, EachSceneHasItsMusicAndTheSwitchesSilenceWhatTheyShould) {
    App app;
    LaunchIntoBrastow(app);
    app.Step(1);
    EXPECT_TRUE(IsHeard(UISoundController::UISource));

    EXPECT_FALSE(app.CanTap("SFX"));
    app.Tap("Settings");
    EXPECT_FALSE(app.CanTap("Settings") || app.CanTap("Play")) << "not while the switches move";
    app.Step(0.7);
    app.Tap("SFX");
    app.Tap("Music");
    EXPECT_FALSE(IsHeard(UISoundController::UISource));
    EXPECT_EQ(Prefs().GetString("MusicPref"), "Off");
    app.Tap("Music");
    EXPECT_TRUE(IsHeard(UISoundController::UISource));

    StartTankGame(app, "Quick2");
    EXPECT_FALSE(IsHeard(UISoundController::UISource));
    EXPECT_TRUE(IsHeard(UISoundController::gamePlaySource));
    app.Tap("Dice");
    // With the effects switched off the roll does not even start its clip, unlike music, which is
    // checked by whether it is heard.
    EXPECT_EQ(SFXController::effectsSource->NowPlaying(), "");
    app.Tap("SFX");
    app.TapWhenReady("Dice");
    EXPECT_EQ(SFXController::effectsSource->NowPlaying(), "tanks/dice sound");
    app.Tap("Music");
    EXPECT_FALSE(IsHeard(UISoundController::gamePlaySource));
}

TEST(TankSound, FadesTakeTheirTime) {
    App app;
    app.Step(0.1);
    auto& source = Scenes().Active().AddObject("Music").Add<AudioSource>(AudioClip("tanks/home music"));
    source.StartRoutine(AudioFadeController::FadeIn(source, 0.2f));
    app.Step(0.5);
    EXPECT_NEAR(source.volume, 0.5, 0.05);
    app.Step(0.6);
    source.StartRoutine(AudioFadeController::FadeOut(source, 1));
    app.Step(1.1);
    EXPECT_FALSE(source.IsPlaying());
    // The fade out stops the source and then puts its volume back to 1, so that the next play does
    // not start silent.
    EXPECT_EQ(source.volume, 1);
}

TEST(TankCamera, ShowsTheWholeBoardAtAnyScreenShape) {
    App app;
    OpenTankHome(app);
    StartTankGame(app, "Quick4");
    for (const Vec2& screen : {Vec2{450, 1050}, Vec2{768, 1024}}) {
        Platform().SetScreenSize(screen);
        app.Step(0.1);
        // The board's size as a fraction of the screen. When the larger fraction is 1, the board
        // fills the screen in one direction and fits in the other, on the narrow shape as well as
        // the wide one.
        const Vec2 shown =
            Camera::Main()->WorldToScreen().Bounds(FindShown("GameContainer")->LocalRect()).Size() / screen;
        EXPECT_NEAR(std::max(shown.x, shown.y), 1, 0.001);
    }
}

}  // namespace
}  // namespace pellamora::Brastow
