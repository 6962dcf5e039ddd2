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

TEST(Home, AsksForTheConsentAfterLoadingAndRequestsNoAdBeforeIt) {
    App app;
    app.Step(2.9);
    EXPECT_THAT(app.ControlIds(), IsEmpty());
    EXPECT_TRUE(Platform().neverSleep);
    EXPECT_EQ(Prefs().GetString("AdvetisementStatus"), "personalized");

    app.Step(0.5);
    EXPECT_THAT(app.ControlIds(), UnorderedElementsAre("ConsentTick", "PrivacyLink", "TermsLink"));
    app.Tap("PrivacyLink");
    app.Tap("TermsLink");
    EXPECT_EQ(app.Logged("example.org/privacy/"), 1);
    EXPECT_EQ(app.Logged("example.org/termsofservice/"), 1);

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
    EXPECT_EQ(objects[3], objects[1]);
}

TEST(Home, TheBackKeyWaitsForTheBootAndThenTogglesTheExitPanel) {
    App app;
    app.Step(1);
    app.Back();
    EXPECT_FALSE(NativeExit::Instance->IsOpen());

    // Over the consent no ad is loaded yet, so every press is the panel's.
    app.Step(3);
    for (const bool open : {true, false, true}) {
        app.Back();
        app.Step(0.5);
        EXPECT_EQ(app.CanTap("Yes"), open);
        EXPECT_EQ(app.CanTap("ConsentTick"), !open);
    }
    EXPECT_EQ(app.Logged("Escape Button Clicked"), 4);
    app.Tap("Yes");
    EXPECT_TRUE(Platform().QuitRequested());
}

TEST(Home, TheBackKeyClosesThePromotionAndDoesNothingElse) {
    ServerProcess server;
    App app({.server = server.Address()});
    ReachMainMenu(app);
    app.StepUntil(
        "the promotion's data", [] { return Morvexmoreapps::moreAppReadyToDisplay; }, 600);
    app.Back();
    app.Step(1);
    ASSERT_TRUE(app.CanTap("ClosePromotion"));

    app.Back();
    app.Step(0.5);
    EXPECT_TRUE(app.CanTap("Play"));
}

TEST(Home, ThePlayButtonKeepsItsPressedTintUntilItIsLetGo) {
    App app;
    ReachHome(app);
    PointerTarget& button = *HomeScreen::Instance->playButton;
    const auto& tint = *button.Object().Get<PlayButtonHomeUI>();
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
