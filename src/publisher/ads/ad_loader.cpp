/*
 * Loads, shows and replaces the app's banner, interstitial and rewarded ads. InitializeAds fills
 * in the unit ids, LoadAds then requests each kind, and the ads' own events drive the rest:
 * closing an interstitial or rewarded ad requests its successor. Three interstitials share one set
 * of methods through their Interstitial records, as well as one clock that spaces them out. The
 * loaded flags of interstitial and rewarded ads are set on request, so whether one can be shown is
 * asked of the ad itself.
 */
#include "publisher/ads/ad_loader.h"

#include "core/app_settings.h"
#include "core/locator.h"
#include "device/device.h"
#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "publisher/ads/native_banner.h"
#include "publisher/analytics/init_flurry.h"
#include "publisher/log_text.h"
#include "publisher/single_instance.h"
#include "publisher/unlocks/reward_ad_check.h"
#include "ui/framework/ui_service.h"

namespace pellamora {
namespace {

/// Stands for the sample unit of the kind.
const std::string kTestUnit = "TestAd";
// Marks a kind that has no unit id. SetAndroidAdIds puts it in place of an absent id, and the
// request methods stop at it without creating an ad.
const std::string kNoUnit = "unexpected_platform";

// With test ads on, the id "TestAd" and the sample "banner" give the settings entry
// ads/samples/banner; a real id passes through unchanged. The three interstitials share one
// sample.
std::string UnitFor(const std::string& unitId, std::string_view sample) {
    return unitId == kTestUnit ? AppSettings()["ads"]["samples"][sample].Text() : unitId;
}

// Only the exact value "personalized" gives a plain request. Anything else adds npa = 1, which
// asks AdMob for non-personalised ads.
device::AdRequest BuildRequest() {
    if (Prefs().GetString("AdvetisementStatus") == "personalized") return {};
    return {.extras = {{"npa", "1"}}};
}

// Dropping the fraction can make a measured gap up to a second longer than the real one: from
// 100.9 to 130.0 counts as 30, though 29.1 seconds passed.
std::int64_t WholeSecondsNow() {
    return static_cast<std::int64_t>(Time().UnixTime());
}

}  // namespace

// The initialisers go by position: log name, unit id, ad, loaded flag, then the handlers for
// failed, opened and closed.
AdMobAdLoader::Interstitial AdMobAdLoader::interstitialKind_{"Interstitial",
                                                             adUnitId_android_interstitial,
                                                             interstitial,
                                                             interstitialAdLoaded,
                                                             HandleOnInterstitialAdFailedToLoad,
                                                             HandleOnInterstitialAdOpened,
                                                             HandleOnInterstitialAdClosed};
AdMobAdLoader::Interstitial AdMobAdLoader::exitInterstitialKind_{"ExitInterstitial",
                                                                 adUnitId_android_exit_interstitial,
                                                                 exitinterstitial,
                                                                 exitinterstitialAdLoaded,
                                                                 HandleOnExitInterstitialAdFailedToLoad,
                                                                 HandleOnExitInterstitialAdOpened,
                                                                 HandleOnExitInterstitialAdClosed};
AdMobAdLoader::Interstitial AdMobAdLoader::imageInterstitialKind_{"ImageInterstitial",
                                                                  adUnitId_android_image_interstitial,
                                                                  imageinterstitial,
                                                                  imageinterstitialAdLoaded,
                                                                  HandleOnImageInterstitialAdFailedToLoad,
                                                                  HandleOnImageInterstitialAdOpened,
                                                                  HandleOnImageInterstitialAdClosed};

void AdMobAdLoader::OnCreate() {
    // TestAds is static and is read by InitializeAds, so this component has to be created before
    // that call.
    TestAds = _setTestAds;
    KeepFirst(_instance, *this);
}

void AdMobAdLoader::OnUpdate() {
    // No ad touches the music, so there is nothing to restore.
    if (std::exchange(interstitialAdClosed, false)) Log("music on");
    // A video that failed to load offline is fetched again as soon as the network is back, and not before.
    const bool wasReachable = std::exchange(wasReachable_, Platform().IsReachable());
    // Fires only in the frame where the network returns: false then true requests, true then true
    // does not. The check for rewardBasedVideo keeps this from making the very first request.
    if (wasReachable_ && !wasReachable && rewardBasedVideo && !rewardAdLoaded) RequestRewardBasedVideoAd();
}

void AdMobAdLoader::InitializeAds() {
    const auto id = [](std::string_view kind) {
        return TestAds ? kTestUnit : AppSettings()["ads"]["units"][kind].Text();
    };
    SetAndroidAdIds(id("banner"), id("interstitial"), id("rewarded"), id("exit_interstitial"),
                    id("image_interstitial"));
}

void AdMobAdLoader::SetAndroidAdIds(const UnitId& adUnitId_banner, const UnitId& adUnitId_interstitial,
                                    const UnitId& adUnitId_reward, const UnitId& adUnitId_exit_interstitial,
                                    const UnitId& adUnitId_image_interstitial) {
    adUnitId_android_banner = adUnitId_banner.value_or(kNoUnit);
    adUnitId_android_interstitial = adUnitId_interstitial.value_or(kNoUnit);
    adUnitId_android_reward = adUnitId_reward.value_or(kNoUnit);
    adUnitId_android_exit_interstitial = adUnitId_exit_interstitial.value_or(kNoUnit);
    adUnitId_android_image_interstitial = adUnitId_image_interstitial.value_or(kNoUnit);
}

// Needs the ids from InitializeAds. A repeated call skips interstitial and rewarded ads already
// requested, and the banner once it has loaded.
void AdMobAdLoader::LoadAds() {
    RequestBannerAd();
    RequestInterstitialAd();
    RequestExitInterstitialAd();
    RequestImageInterstitialAd();
    RequestRewardBasedVideoAd();
}

// Clears the flags that block new requests, so LoadAds can start over afterwards. For the rewarded
// ad only the flag is reset; the next request replaces the object.
void AdMobAdLoader::DestroyAllAds() {
    if (bannerAdLoaded) bannerView->Destroy();
    for (Interstitial* kind : {&interstitialKind_, &exitInterstitialKind_, &imageInterstitialKind_}) {
        // Request creates the ad before it sets loaded, so a set flag means there is an ad to
        // destroy.
        if (std::exchange(kind->loaded, false)) kind->ad->Destroy();
    }
    bannerAdLoaded = bannerAdLoadRequested = bannerAdDisplayed = rewardAdLoaded = false;
}

// The banner

void AdMobAdLoader::RequestBannerAd() {
    if (bannerAdLoaded) return;
    bannerAdLoadRequested = true;
    if (adUnitId_android_banner == kNoUnit) return;

    device::IAdSource& ads = device::Ads();
    // Turns pixels into density-independent units: 1080 pixels at a scale of 2.75 give 392.
    const int width = static_cast<int>(Platform().ScreenSize().x / ads.DeviceScale());
    Log("requesting width: {}", width);
    bannerView =
        ads.CreateBanner(UnitFor(adUnitId_android_banner, "banner"), ads.AnchoredAdaptiveBannerSize(width));
    device::BannerView& banner = *bannerView;
    // The handlers are attached before LoadAd, so an answer that comes at once is not missed.
    banner.OnAdFailedToLoad.Subscribe(banner, HandleOnBannerAdFailedToLoad);
    banner.OnAdLoaded.Subscribe(banner, HandleOnBannerAdLoaded);
    banner.OnAdOpening.Subscribe(banner, HandleOnBannerAdOpened);
    banner.LoadAd(BuildRequest());
}

void AdMobAdLoader::HandleOnBannerAdLoaded() {
    bannerAdLoaded = bannerAdDisplayed = bannerAdLoadRequested = true;
    OnBannerAdLoaded.Raise();
    // Runs after the event, so the banner ends up hidden even if a listener has just shown it.
    // bannerAdDisplayed stays true all the same.
    if (AdmobNativeBanner::nativeDisplayed) HideBannerAd();
}

// Nothing is retried here; the cleared flag lets the next RequestBannerAd create a new banner.
void AdMobAdLoader::HandleOnBannerAdFailedToLoad(const std::string&) {
    bannerAdLoaded = bannerAdLoadRequested = false;
}

void AdMobAdLoader::HandleOnBannerAdOpened() {
    Log("HandleOnBannerAdOpened event received");
}

// There is no banner before the first request. Hiding keeps a loaded one, so ShowBannerAd can
// bring it back without a new load.
void AdMobAdLoader::HideBannerAd() {
    if (bannerView) bannerView->Hide();
}

void AdMobAdLoader::ShowBannerAd() {
    if (bannerView) bannerView->Show();
}

// Interstitials

void AdMobAdLoader::Request(Interstitial& kind) {
    // A set flag means an ad is loading, ready or on screen, and a second request would replace
    // it.
    if (kind.loaded || kind.unitId == kNoUnit) return;
    kind.ad = device::Ads().CreateInterstitial(UnitFor(kind.unitId, "interstitial"));
    device::InterstitialAd& ad = *kind.ad;
    // Capturing the record by reference works because the three records are static and outlive the
    // ads they create.
    ad.OnAdFailedToLoad.Subscribe(ad, [&kind](const std::string&) { kind.failedToLoad(); });
    ad.OnAdOpening.Subscribe(ad, kind.opened);
    ad.OnAdClosed.Subscribe(ad, kind.closed);
    ad.LoadAd(BuildRequest());
    // Means requested, not ready; Show asks the ad's IsLoaded() for that.
    kind.loaded = true;
}

void AdMobAdLoader::Show(Interstitial& kind) {
    if (!CanShowAd() || !kind.ad || !kind.ad->IsLoaded()) return;
    interstitialAdClosed = false;
    // The wait runs from the moment an ad is shown, not from its closing, and one shown ad holds
    // back all three kinds.
    SetTimeStamp();
    kind.ad->Show();
}

void AdMobAdLoader::HandleOpened(const Interstitial& kind) {
    Log("HandleOn{}AdOpened event received", kind.name);
}

void AdMobAdLoader::HandleClosed(Interstitial& kind) {
    Log("HandleOn{}AdClosed event received", kind.name);
    // Has to come before Request, which would otherwise return at its guard and leave this kind
    // without a next ad.
    kind.loaded = false;
    // Only leaves a note; OnUpdate picks it up and clears it.
    interstitialAdClosed = true;
    Request(kind);
}

bool AdMobAdLoader::CanShowAd() {
    // Zero means that no time has been recorded yet; that first call records one and passes.
    // Later, with a stamp of 1000 and a DELAY of 30, 1029 is refused and 1030 passes.
    if (lastAdShownTime != 0) return WholeSecondsNow() - lastAdShownTime >= DELAY;
    SetTimeStamp();
    return true;
}

void AdMobAdLoader::SetTimeStamp() {
    lastAdShownTime = WholeSecondsNow();
}

// The rewarded ad

void AdMobAdLoader::RequestRewardBasedVideoAd() {
    Log("RequestRewardBasedVideoAd{}", TrueOrFalse(rewardAdLoaded));
    // rewardAdLoaded covers an ad already requested, while _rewardAdRequested covers a call that
    // arrives while this method is still running.
    if (rewardAdLoaded || _rewardAdRequested || adUnitId_android_reward == kNoUnit) return;
    _rewardAdRequested = true;

    rewardBasedVideo = device::Ads().CreateRewarded(UnitFor(adUnitId_android_reward, "rewarded"));
    device::RewardedAd& ad = *rewardBasedVideo;
    ad.OnAdFailedToLoad.Subscribe(ad, HandleRewardAdFailedToLoad);
    ad.OnUserEarnedReward.Subscribe(ad, HandleRewardBasedVideoRewarded);
    ad.OnAdClosed.Subscribe(ad, HandleOnRewardAdClosed);
    ad.LoadAd(BuildRequest());

    // As with the interstitials, this is set before the video is ready, so ShowRewardBasedVideoAd
    // asks IsLoaded() instead.
    rewardAdLoaded = true;
    _rewardAdRequested = false;
    Log("RequestRewardBasedVideoAd22222");
}

// If a load is still under way, the request at the end of the failure path returns at its guard,
// so tapping repeatedly does not start parallel loads.
void AdMobAdLoader::ShowRewardBasedVideoAd() {
    if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded()) {
        Locator::UiService->ShowPopup(PopupType::RewardAdNotLoaded);
        OnRewardAdFailedToLoad.Raise();
        // The popup asks to try again shortly, so a load that failed is tried again now: once for each
        // tap, which is no storm while offline.
        return RequestRewardBasedVideoAd();
    }
    InitFlurry::LogFlurry("Reward Ad", "Started", RewardAdCheck::themeName);
    // Cleared before showing, so a reward left over from an earlier video cannot count for this
    // one.
    rewardAdCompleted = false;
    rewardBasedVideo->Show();
}

// Clearing the flag is what allows another try, made by OnUpdate when the network returns or by
// the player's next tap.
void AdMobAdLoader::HandleRewardAdFailedToLoad(const std::string& reason) {
    Log("HandleRewardBasedVideoFailedToLoad event received with message: {}", reason);
    rewardAdLoaded = false;
}

void AdMobAdLoader::HandleRewardBasedVideoRewarded() {
    Log("HandleRewardBasedVideoRewarded event received");
    // Only remembered here; HandleOnRewardAdClosed reports the completion once the video is
    // closed.
    rewardAdCompleted = true;
    RequestRewardBasedVideoAd();
}

void AdMobAdLoader::HandleOnRewardAdClosed() {
    Log("HandleAdClosed event received");
    Log("MainBgSound 2");
    // Cleared first, or the request below would take the used video for one still available and do
    // nothing.
    rewardAdLoaded = false;
    RequestRewardBasedVideoAd();

    // Read and reset together, so one reward is reported as completed only once. A video closed
    // early leaves this false and logs no completion.
    const bool completed = std::exchange(rewardAdCompleted, false);
    Log("rewardAdCompleted {}", TrueOrFalse(rewardAdCompleted));
    if (completed) InitFlurry::LogFlurry("Reward Ad", "Completed", RewardAdCheck::themeName);
}

}  // namespace pellamora
