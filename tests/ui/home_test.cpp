/*
 * Follows the home screen from the boot through the consent to the main menu and back, in a whole
 * app. The tests look at what can be tapped at each moment, and at logs, preferences and flags for
 * effects that cannot be seen, such as ad requests. One test compares partial drawing with whole
 * frames, pixel by pixel, and the last one raises pointer events on the play button directly.
 */
#include "drive/driver.h"
#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "publisher/ads/ad_loader.h"
#include "publisher/ads/native_exit.h"
#include "publisher/promotion/morvex_more_apps.h"
#include "support/app/road.h"
#include "support/app/room_servers.h"
#include "ui/home/home_screen.h"
#include "ui/home/play_button_home_ui.h"

namespace pellamora {
namespace {

using namespace testing_support;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Drawn as a window draws it, over the last frame, the home screen is each frame what a whole frame is, with
/// the consent asked (what moves beneath the popup, and its still parts flattened) and then given.
TEST(Home, DrawnInPartIsEveryFrameTheWholeFrame) {
    App app;
    app.Step(4);
    engine::Engine& game = app.Driven().GetEngine();
    engine::Screenshot screen(Platform().ScreenSize());
    // One pixel in fifty of a 540 by 960 screen, which is 10368.
    constexpr int kAtMostApart = 540 * 960 / 50;
    // Counts the pixels in which at least one of the three lower bytes differs by more than 2. The
    // break keeps a pixel from being counted once for each byte.
    const auto apart = [&] {
        const engine::Screenshot whole = game.TakeScreenshot();
        int pixels = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
            for (const int shift : {0, 8, 16}) {
                if (std::abs(int(whole.pixels[i] >> shift & 0xff) - int(screen.pixels[i] >> shift & 0xff)) >
                    2) {
                    ++pixels;
                    break;
                }
            }
        }
        return pixels;
    };
    // The second pass goes on in the same app, so it starts from the state that the first one left
    // under the popup.
    for (const bool consented : {false, true}) {
        if (consented) {
            app.Tap("ConsentTick");
            app.Tap("ConsentConfirm");
        }
        // Steps of uneven length, as a window's are; the first frames, which pop in, are left out.
        for (int frame = 0; frame < 150; ++frame) {
            // The lengths run from 0.8 to 1.2 sixtieths of a second, in a cycle of seven frames.
            game.Step((0.8f + 0.4f * static_cast<float>(frame % 7) / 6) / 60);
            // The buffer is not cleared and still holds the frame before, so an area that is
            // wrongly left undrawn shows up as a difference.
            game.Draw(screen.Buffer());
            // What grows, or glides between pixels, is drawn a little apart from a whole frame, by design.
            if (frame >= 30 && frame % 10 == 0)
                EXPECT_LT(apart(), kAtMostApart) << consented << " frame " << frame;
        }
    }
}

TEST(Home, AsksForTheConsentAfterLoadingAndRequestsNoAdBeforeIt) {
    App app;
    app.Step(2.9);
    EXPECT_THAT(app.ControlIds(), IsEmpty());
    EXPECT_TRUE(Platform().neverSleep);
    EXPECT_EQ(Prefs().GetString("AdvetisementStatus"), "personalized");

    app.Step(0.5);
    // The confirm button is missing from the list because it cannot be tapped before the tick is
    // set.
    EXPECT_THAT(app.ControlIds(), UnorderedElementsAre("ConsentTick", "PrivacyLink", "TermsLink"));
    app.Tap("PrivacyLink");
    app.Tap("TermsLink");
    EXPECT_EQ(app.Logged("example.org/privacy/"), 1);
    EXPECT_EQ(app.Logged("example.org/termsofservice/"), 1);

    // The tick toggles, and an odd number of taps leaves it set for the confirmation below.
    for (const bool ticked : {true, false, true}) {
        app.Tap("ConsentTick");
        EXPECT_EQ(app.CanTap("ConsentConfirm"), ticked);
    }
    EXPECT_FALSE(AdMobAdLoader::bannerAdLoadRequested);
    EXPECT_FALSE(Prefs().HasKey("AgreedPrivacy"));

    app.Tap("ConsentConfirm");
    EXPECT_TRUE(AdMobAdLoader::bannerAdLoadRequested);
    EXPECT_EQ(Prefs().GetString("AgreedPrivacy"), "yes");
    EXPECT_TRUE(app.CanTap("Play"));
}

TEST(Home, AReturnBootsNothingAgainAndLeavesNothingBehind) {
    App app;
    ReachMainMenu(app);
    std::vector<int> objects;
    for (int visit = 0; visit < 4; ++visit) {
        app.Step(1);
        objects.push_back(app.State()["objects"]);
        app.Tap("Back");
        TapPastAds(app, "Play", /*limitSeconds=*/2.5);
        app.WaitFor("screen", "MainMenu");
    }
    EXPECT_EQ(app.Logged("Services Initialized!"), 1);
    // The first visit is left out of the comparison, so what is created once and kept does not
    // count as a leak. Two further visits must add nothing.
    EXPECT_EQ(objects[3], objects[1]);
}

TEST(Home, TheBackKeyWaitsForTheBootAndThenTogglesTheExitPanel) {
    App app;
    app.Step(1);
    app.Back();
    // The press during the boot is logged but opens nothing.
    EXPECT_FALSE(NativeExit::Instance->IsOpen());

    // Over the consent no ad is loaded yet, so every press is the panel's.
    app.Step(3);
    for (const bool open : {true, false, true}) {
        app.Back();
        app.Step(0.5);
        EXPECT_EQ(app.CanTap("Yes"), open);
        EXPECT_EQ(app.CanTap("ConsentTick"), !open);
    }
    // One press during the boot and three over the consent.
    EXPECT_EQ(app.Logged("Escape Button Clicked"), 4);
    app.Tap("Yes");
    EXPECT_TRUE(Platform().QuitRequested());
}

TEST(Home, TheBackKeyClosesThePromotionAndDoesNothingElse) {
    ServerProcess server;
    App app({.server = server.Address()});
    ReachMainMenu(app);
    // The data comes from a separate server process, so the wait depends on a flag and not on a
    // fixed time.
    app.StepUntil(
        "the promotion's data", [] { return Morvexmoreapps::moreAppReadyToDisplay; }, 600);
    app.Back();
    app.Step(1);
    ASSERT_TRUE(app.CanTap("ClosePromotion"));

    app.Back();
    app.Step(0.5);
    // Play would be covered if the same press had also opened the exit panel.
    EXPECT_TRUE(app.CanTap("Play"));
}

TEST(Home, ThePlayButtonKeepsItsPressedTintUntilItIsLetGo) {
    App app;
    ReachHome(app);
    PointerTarget& button = *HomeScreen::Instance->playButton;
    const auto& tint = *button.Object().Get<PlayButtonHomeUI>();
    // Leaving the button gives white while it is merely hovered over, but keeps the pressed tint
    // once it is held down. The order therefore matters: the same exit event is raised before and
    // after the press, with different results.
    const std::pair<Event<>*, Color> kSteps[]{{&button.pointerEntered, tint._hoverColor},
                                              {&button.pointerExited, kWhite},
                                              {&button.pointerDown, tint._pressedColor},
                                              {&button.pointerExited, tint._pressedColor},
                                              {&button.pointerUp, kWhite}};
    for (const auto& [event, expected] : kSteps) {
        event->Raise();
        EXPECT_EQ(tint._playBtnSwfClip->color, expected);
    }
}

}  // namespace
}  // namespace pellamora
