/*
 * Runs the home scene. The first start of a run goes through Boot, which shows the loading panel
 * for three seconds and then either loads the ads or opens the consent popup; later starts show
 * the home panel directly. The static flags outlive the scene, which is how a return from another
 * scene skips the boot. Confirming the consent stores a key that Boot looks for in the next run.
 */
#include "ui/home/home_screen.h"

#include "core/app_settings.h"
#include "core/main_object.h"
#include "device/device.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "publisher/ads/ad_loader.h"
#include "publisher/ads/native_exit.h"
#include "publisher/plugin/more_apps_thumb.h"
#include "publisher/promotion/morvex_more_apps.h"
#include "ui/audio/audio_manager.h"

namespace pellamora {
namespace {

using WendralPlugin::MoreAppsThumb;

constexpr std::string_view kConsentKey = "AgreedPrivacy";

void OpenMakersPage(std::string_view path) {
    device::Links().Open(WebAddress(AppSettings()["links"]["site"]) + std::string(path));
}

}  // namespace

void HomeScreen::OnCreate() {
    if (!Instance) Instance = this;
}

void HomeScreen::OnStart() {
    Log("{}", Platform().DataFolder());
    Prefs().SetString("AdvetisementStatus", "personalized");
    // The exchange sets the flag and hands back its old value, so the first start sees false and
    // boots.
    if (std::exchange(gameStart, true)) {
        NativeAdExit->SetActive(true);
        homePanel->SetActive(true);
        Morvexmoreapps::Instance->ShowMorvexmoreApps();
    } else {
        StartRoutine(Boot());
    }
    ChooseMusic();
}

void HomeScreen::OnUpdate() {
    // DeviceBack looks first and leaves the press alone until the boot has ended. A press during
    // the boot therefore lands here, where OnBackKey can close the promotion but not open the exit
    // panel.
    if (Input().TakeBackPress()) OnBackKey();
}

Routine HomeScreen::Boot() {
    ChooseMusic();
    Platform().neverSleep = true;
    AdMobAdLoader::InitializeAds();
    versionText->SetActive(false);
    privacyPolicyPopup->SetActive(false);
    ShowLoading(true);
    InitializeMain();

    co_await WaitSeconds(kLoadingSeconds);
    ShowLoading(false);
    // Having the key is enough; its value is not read.
    if (Prefs().HasKey(kConsentKey)) {
        LoadAds();
        Morvexmoreapps::Instance->ShowMorvexmoreApps();
    } else {
        privacyPolicyPopup->SetActive(true);
    }
    // Set last: from here on DeviceBack acts on the home scene and the exit panel may open.
    initialGameLoaded = true;
}

void HomeScreen::ShowLoading(bool loading) {
    homePanel->SetActive(!loading);
    panelLoading->SetActive(loading);
    HomeScreenbgLogo->SetActive(loading);
}

void HomeScreen::ChooseMusic() {
    StartRoutine(AudioManager::instance->ChangeBgMusic(Scenes().Active().Name()));
}

void HomeScreen::InitializeMain() {
    Templates().Instantiate("Main").Get<Main>()->Initialize();
}

void HomeScreen::LoadAds() {
    AdMobAdLoader::LoadAds();
    NativeAdBanner->SetActive(true);
    NativeAdExit->SetActive(true);
}

void HomeScreen::OnClick_Play() {
    Log("OnClick_Play");
    // Keeps a second tap from asking for the scene again while it loads.
    playButton->interactable = false;
    PlayButtonSound(AudioManager::btnBack);
    Scenes().Load("Menu");
}

void HomeScreen::OnClick_Tick() {
    isAgreed = !isAgreed;
    agreeTick->SetEnabled(isAgreed);
    confirmButton->interactable = isAgreed;
}

void HomeScreen::agreePolicy() {
    privacyPolicyPopup->SetActive(false);
    Prefs().SetString(kConsentKey, "yes");
    LoadAds();
}

void HomeScreen::openPrivacyLink() {
    OpenMakersPage("/privacy/");
}

void HomeScreen::openTermsLink() {
    OpenMakersPage("/termsofservice/");
}

void HomeScreen::OpenDefault(const std::string& url) {
    Log("OpenDefault{}", MoreAppsThumb::DefaultThumb ? "True" : "False");
    if (MoreAppsThumb::DefaultThumb) return;
    device::Links().Open(url);
    Log("OpenDefault");
}

void HomeScreen::OnBackKey() {
    Morvexmoreapps& promotion = *Morvexmoreapps::Instance;
    if (promotion.IsMoreAppsBeingDisplayed()) return promotion.RemoveMorvexmoreApps();
    // While a scene is being left, a press no longer toggles the panel.
    if (initialGameLoaded && !Scenes().IsLeaving()) ShowPoupExit();
}

void HomeScreen::ShowPoupExit() {
    NativeExit& panel = *NativeExit::Instance;
    if (panel.IsOpen()) {
        panel.Close();
        panel.MoreGames->SetActive(false);
    } else {
        panel.Open();
        // The ad belongs to opening the panel; closing it asks for none.
        AdMobAdLoader::ShowExitInterstitialAd();
    }
}

}  // namespace pellamora
