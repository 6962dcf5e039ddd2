/*
 * Runs the ad code in a whole app and judges it by the log lines that requests and impressions
 * leave, by the controls on the screen and by the components in the scene. The plain tests cover
 * consent, unit ids, the delay between interstitials and the renewal of the native banner. The
 * parametrised ones run the same two checks in three places with an exit panel, each reached
 * through a function in its parameter. The loader keeps its settings and the time of the last ad
 * in static members, which the tests set directly before the steps that depend on them.
 */
#include "engine/storage/preferences.h"
#include "publisher/ads/ad_loader.h"
#include "publisher/ads/native_banner.h"
#include "publisher/ads/native_exit.h"
#include "publisher/ads/tracking_consent.h"
#include "support/app/road.h"
#include "support/app/tank_game.h"
#include "ui/kit/place.h"

namespace pellamora {
namespace {

using namespace testing_support;

void ReachHomeWithAds(App& app) {
    ReachHome(app);
    // Gives the ads time to load, which the callers count on.
    app.Step(0.5);
}

/// Whether it showed; if so, it is closed again.
bool Shows(App& app, void (*show)()) {
    show();
    app.Step(0.1);
    const bool shown = app.CanTap("CloseAd");
    // The back key must be taken by the ad itself; the delay test checks afterwards that it did
    // not open the exit panel as well.
    if (shown) app.Back();
    return shown;
}

TEST(Ads, NoneIsRequestedBeforeTheConsentAndEachKindOnceAfterIt) {
    App app;
    // Neither waiting, nor the back key, nor turning down its panel may set off a request while
    // the consent is open.
    app.Step(10);
    app.Back();
    app.TapWhenReady("No");
    EXPECT_EQ(app.Logged("Ad request"), 0);

    app.Tap("ConsentTick");
    app.Tap("ConsentConfirm");
    app.Step(1);
    // Asks a second time, after the consent has been given; the counts below show that nothing is
    // requested twice.
    AdMobAdLoader::LoadAds();
    app.Step(1);
    EXPECT_EQ(app.Logged("Ad request: banner ca-app-pub-3940256099942544/6300978111"), 1);
    // The plain, exit and image interstitials share this unit id, hence three.
    EXPECT_EQ(app.Logged("Ad request: interstitial ca-app-pub-3940256099942544/1033173712"), 3);
    EXPECT_EQ(app.Logged("Ad request: rewarded ca-app-pub-3940256099942544/5224354917"), 1);
    // One for the native banner and one for the exit slot.
    EXPECT_EQ(app.Logged("Ad request: native ca-app-pub-3940256099942544/2247696110"), 2);
    EXPECT_EQ(app.Logged("npa=1"), 0);
}

TEST(Ads, RequestsFollowTheUnitIdsAndTheStoredConsent) {
    App app;
    app.Step(4);
    // Stores the consent without the dialog, before the load that reads it.
    Prefs().SetString("AdvetisementStatus", "Personalized");
    // Kinds without an id are not requested, so five arguments lead to two requests.
    AdMobAdLoader::SetAndroidAdIds("B", std::nullopt, std::nullopt, "E", std::nullopt);
    AdMobAdLoader::LoadAds();
    app.Step(1);
    EXPECT_EQ(app.Logged("Ad request"), 2);
    EXPECT_EQ(app.Logged("banner B npa=1") + app.Logged("interstitial E npa=1"), 2);
    EXPECT_TRUE(app.CanTap("BannerAd"));

    AdMobAdLoader::DestroyAllAds();
    app.Step(0.1);
    EXPECT_FALSE(app.CanTap("BannerAd"));
    AdMobAdLoader::TestAds = false;
    AdMobAdLoader::InitializeAds();
    // A routine, so its work is done in the steps that follow and not in this call.
    IOSATTManager::instance->StartRoutine(IOSATTManager::instance->SetADConsent(/*isPopUp=*/false));
    app.Step(1);
    EXPECT_EQ(app.Logged(" pellamora/"), 7) << "five standard kinds, the native banner and the exit slot";
    // Still the two from the first load: none of the seven new requests carries the mark.
    EXPECT_EQ(app.Logged("npa=1"), 2);
    EXPECT_EQ(Prefs().GetInt("ATTPromptDone"), 1);
}

TEST(Ads, TheDelaySpacesInterstitialsOfEveryKind) {
    App app;
    app.Step(1);
    EXPECT_FALSE(Shows(app, AdMobAdLoader::ShowInterstitialAd)) << "none is loaded, but the stamp is set";
    ReachHomeWithAds(app);
    for (const auto show : {AdMobAdLoader::ShowExitInterstitialAd, AdMobAdLoader::ShowImageInterstitialAd,
                            AdMobAdLoader::ShowInterstitialAd, AdMobAdLoader::ShowInterstitialAd}) {
        // Goes to 29.5 s after the last ad: with a stamp of 100 and a clock at 100.2 it steps 29.3
        // s. The refused call and its step of 0.1 s, then half a second more, bring the next call
        // to 30.1 s. A refusal must not renew the stamp, or that call would fail too.
        app.Step(static_cast<double>(AdMobAdLoader::lastAdShownTime) + 29.5 - Time().UnixTime());
        EXPECT_FALSE(Shows(app, show));
        app.Step(0.5);
        EXPECT_TRUE(Shows(app, show));
    }
    EXPECT_FALSE(NativeExit::Instance->IsOpen()) << "the ads took the back key for themselves";
    EXPECT_TRUE(app.CanTap("Play"));
}

TEST(Ads, OnlyTheNativeBannerStaysWhicheverLoadsFirst) {
    App app;
    ReachHomeWithAds(app);
    for (int order = 0; order < 2; ++order) {
        EXPECT_TRUE(AdMobAdLoader::bannerAdDisplayed);
        // The standard banner must be gone from the scene, although the flag above still says that
        // a banner is displayed.
        EXPECT_EQ(Scenes().Find("banner ad"), nullptr);
        AdMobAdLoader::DestroyAllAds();
        // Loads everything afresh, so the second pass checks the same outcome after a reload as
        // after the start.
        AdMobAdLoader::LoadAds();
        app.Step(1);
    }
    app.Tap("NativeAd");
    EXPECT_EQ(app.Logged("Opening link: https://example.org/pellamora/"), 1);
    EXPECT_EQ(app.Logged("Native Ad Closed"), 1);
}

TEST(Ads, TheNativeBannerIsRenewedWithoutAGapAndSurvivesALossOfTheNetwork) {
    App app;
    ReachHomeWithAds(app);
    // Looks after each twentieth of a second, so that even a short gap between the old banner and
    // its successor is caught.
    const auto watch = [&](double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.05) {
            app.Step(0.05);
            ASSERT_FALSE(Scenes().FindComponents<NativeBanner>().empty());
        }
    };
    watch(40);
    EXPECT_EQ(app.Logged("Ad impression: native"), 1);
    // The renewal falls within these six seconds: one impression after 40 s, two after 46 s.
    watch(6);
    EXPECT_EQ(app.Logged("Ad impression: native"), 2);

    app.Do("network off");
    // Long enough for another renewal to fall due while the network is off. The old banner has to
    // stay until its successor has loaded.
    watch(50);
    EXPECT_EQ(Scenes().FindComponents<AdmobNativeBanner>().size(), 2)
        << "the one on show, and one that waits in vain";
    app.Do("network on");
    watch(1);
    EXPECT_EQ(app.Logged("Ad impression: native"), 3);
    EXPECT_EQ(Scenes().FindComponents<AdmobNativeBanner>().size(), 1);
}

// One screen with an exit panel: how to get there from a new app, and the control that its panel
// shows when it has no ad.
struct Place {
    const char* name;
    void (*reach)(App&);
    const char* fallBack;
};

// GoogleTest finds this by its name and prints the place's name instead of the raw bytes of the
// struct.
void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

class ExitPanels : public testing::TestWithParam<Place> {
protected:
    // Opens the panel, notes whether it holds an ad and closes it again, so it can be called
    // repeatedly. The last step leaves time to fetch the next ad.
    bool OpensWithAd() {
        app.CanTap("Leave") ? app.Tap("Leave") : app.Back();
        app.Step(0.6);
        const bool hasAd = Scenes().Find("NativeAd_Panel") != nullptr;
        // Exactly one of the two must be there: the ad or the fallback, never both and never
        // neither.
        EXPECT_NE(app.CanTap(GetParam().fallBack), hasAd);
        app.Tap("No");
        app.Step(1);
        return hasAd;
    }

    App app;
};

TEST_P(ExitPanels, ShowANativeAdOrTheirFallBack) {
    // Puts the last ad far into the future, so that the delay does not run out and no interstitial
    // gets in the way.
    AdMobAdLoader::lastAdShownTime = std::numeric_limits<int>::max();
    GetParam().reach(app);
    app.Step(6);
    EXPECT_TRUE(OpensWithAd());
    app.Do("network off");
    EXPECT_TRUE(OpensWithAd()) << "the next one was fetched in time";
    // The ad fetched in advance is used up and the network is still off, so the fallback has its
    // turn.
    EXPECT_FALSE(OpensWithAd());
}

TEST_P(ExitPanels, AreOnScreensWhoseControlsTheBannerLeavesFree) {
    AdMobAdLoader::lastAdShownTime = std::numeric_limits<int>::max();
    GetParam().reach(app);
    app.Step(6);
    const Json controls = app.Do("controls")["controls"];
    // Makes sure that the loop below has controls to look at.
    ASSERT_GT(controls.size(), 2);
    for (const Json& control : controls) {
        const float bottom = control["rect"][1].get<float>() + control["rect"][3].get<float>();
        // Works in both directions: the native ad must reach into the lower half of the banner's
        // strip, and no other control may. With a banner 100 high on this screen of 960, the line
        // would lie at 910.
        EXPECT_EQ(bottom > 960 - kit::kBannerHeight / 2, control["id"] == "NativeAd") << control;
    }
}

INSTANTIATE_TEST_SUITE_P(Places, ExitPanels,
                         testing::Values(Place{"Home", ReachHomeWithAds, "MoreApps"},
                                         Place{"Match",
                                               [](App& app) {
                                                   LaunchIntoMatch(app, {.players = 4});
                                                   app.TapWhenReady("CloseTutorial");
                                               },
                                               "MoreApps"},
                                         Place{"Tanks",
                                               [](App& app) {
                                                   LaunchIntoBrastow(app);
                                                   StartTankGame(app, "Quick4");
                                               },
                                               "MoreGames"}));

}  // namespace
}  // namespace pellamora
