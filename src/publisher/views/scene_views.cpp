/*
 * Adds the publisher's services and panels to the home scene and to a match. AddToHome creates the
 * objects for analytics, the version check, ads and promotion, and stores in the HomeScreen the
 * handles of those ad objects that start switched off. AddExitPanel builds both the exit and the
 * leave panel; its template arguments choose the panel component and the ad slot, while layout and
 * button handlers stay the same. RegisterTemplates covers the views that are built later by name,
 * so it has to run before any of them is requested.
 */
#include "publisher/views/scene_views.h"

#include "core/app_settings.h"
#include "publisher/ads/ad_loader.h"
#include "publisher/ads/holders.h"
#include "publisher/ads/native_banner.h"
#include "publisher/ads/native_exit.h"
#include "publisher/ads/tracking_consent.h"
#include "publisher/analytics/init_flurry.h"
#include "publisher/plugin/plugin_manager.h"
#include "publisher/promotion/morvex_more_apps.h"
#include "publisher/version/version_checker.h"
#include "publisher/views/native_ad_views.h"
#include "publisher/views/pieces.h"
#include "publisher/views/promotion_views.h"
#include "ui/home/home_screen.h"
#include "ui/match/popup_quit_match.h"

namespace pellamora::publisher {
namespace {

using namespace kit;

// Makes the card for the promotion of other games. It fills the same place as the ad card in the
// exit panels.
GameObject& MoreGames(GameObject& dialog, const Transform& place) {
    GameObject& card = Shape(dialog, "MoreGames", place, shapes::Plate(kTeal, 44)).Object();
    Picture(card, "publisher/more_games", At(kTop, {0, -196}, {720, 350}));
    TextButton(card, "MoreApps", Tr("More of our games"), "gift", At(kBottom, {0, 96}, {660, 136}), kOrange)
        .OnClick(&PopupQuitMatch::OnClick_MoreApps);
    return card;
}

/// Returns the object of the slot, which stands apart since it must load while the panel is hidden.
template <class Panel, class Slot>
GameObject& AddExitPanel(Scene& scene, const std::string& name, std::string question) {
    GameObject& root = scene.AddObject(name);
    GameObject& dialog = Dialog(root, Tr("Going already?"), {900, 1080}, kPurple, {layer::Popup, 1});
    // One place serves both cards, so they lie exactly on top of each other and the panel gets a
    // handle to each to choose between them. Its 760 x 540 is the size that BuildAdCard is laid
    // out for.
    const Transform card = At(kTop, {0, -410}, {760, 540});
    auto& panel = root.Add<Panel>();
    panel.MoreGames = MoreGames(dialog, card);
    panel.NativeAd_Panel = Box(dialog, "NativeAd_Panel", card);
    Label(dialog, std::move(question), At(kBottom, {0, 312}, {780, 140}), Ink(46));
    // Yes and No go to PopupQuitMatch for both panels, whichever Panel type is used; a change in
    // those handlers affects leaving a match as well as quitting the game.
    TextButton(dialog, "Yes", Tr("Yes"), "exit", At(kBottom, {-196, 146}, {368, 150}), kRed)
        .OnClick(&PopupQuitMatch::OnClick_Ok);
    TextButton(dialog, "No", Tr("No"), "play", At(kBottom, {196, 146}, {368, 150}))
        .OnClick(&PopupQuitMatch::OnClick_No);

    // The slot's object is named after the panel: "NativeExit" gives "AdmobNativeExit".
    GameObject& slot = scene.AddObject("Admob" + name);
    // The views are built inside the panel but handed to a slot outside it, which is the object
    // the caller gets back.
    BuildAdCard(*panel.NativeAd_Panel).GiveTo(slot.Add<Slot>());
    return slot;
}

void AddAds(Scene& scene, HomeScreen& home) {
    GameObject& ads = scene.AddObject("Ads");
    ads.Add<AdMobAdLoader>()._setTestAds = AppSettings()["ads"]["test"].Bool();
    ads.Add<AdmobClass>();
    scene.AddObject("TrackingConsent").Add<IOSATTManager>();

    home.NativeAdBanner = scene.AddObject("NativeAdBanner");
    home.NativeAdBanner->Add<NativeAdBanner>();
    home.NativeAdBanner->Add<NativeBannerAdHandler>();
    // Both native ad objects are left inactive, to be woken through the handles in `home` once the
    // consent is settled.
    home.NativeAdBanner->SetActive(false);

    home.NativeAdExit =
        AddExitPanel<NativeExit, AdmobNativeExit>(scene, "NativeExit", Tr("Do you want to quit Pellamora?"));
    // This component is added for the home scene's slot alone; AddLeavePanel ignores the returned
    // object, so the slot of a match stays active from the start.
    home.NativeAdExit->Add<NativeExitAd>();
    home.NativeAdExit->SetActive(false);
}

void AddPromotion(Scene& scene, HomeScreen& home) {
    scene.AddObject("Morvexmoreapps").Add<Morvexmoreapps>();
    GameObject& plugin = scene.AddObject("WendralPlugin");
    plugin.Add<WendralPlugin::PluginResources>();
    plugin.Add<WendralPlugin::PluginManager>();
    // Unlike the other services, this one goes on the home screen's own object and so shares its
    // lifetime.
    home.Object().Add<WendralPlugin::MoreAppsCanvas>();
    // `otherApps` is used without a check, so the home screen must have its icons before AddToHome
    // is called.
    FillBuiltInIcons(*home.otherApps);
}

}  // namespace

void AddToHome(Scene& scene, HomeScreen& home) {
    GameObject& analytics = scene.AddObject("Analytics");
    analytics.Add<InitFlurry>();
    analytics.Add<FirebaseHandler>();
    scene.AddObject("VersionChecker").Add<VersionChecker>();
    AddAds(scene, home);
    AddPromotion(scene, home);
}

void AddLeavePanel(Scene& scene) {
    AddExitPanel<NativeExitInner, AdmobNativeExitInner>(scene, "NativeExitInner",
                                                        Tr("Do you want to leave this match?"));
}

void RegisterTemplates() {
    RegisterNativeBannerTemplate();
    RegisterPromotionTemplates();
}

}  // namespace pellamora::publisher
