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
const std::string kNoUnit = "unexpected_platform";

std::string UnitFor(const std::string& unitId, std::string_view sample) {
    return unitId == kTestUnit ? AppSettings()["ads"]["samples"][sample].Text() : unitId;
}

device::AdRequest BuildRequest() {
    if (Prefs().GetString("AdvetisementStatus") == "personalized") return {};
    return {.extras = {{"npa", "1"}}};
}

std::int64_t WholeSecondsNow() {
    return static_cast<std::int64_t>(Time().UnixTime());
}

}  // namespace

AdMobAdLoader::Interstitial AdMobAdLoader::interstitial_{.name = "Interstitial"};
AdMobAdLoader::Interstitial AdMobAdLoader::exitInterstitial_{.name = "ExitInterstitial"};
AdMobAdLoader::Interstitial AdMobAdLoader::imageInterstitial_{.name = "ImageInterstitial"};

void AdMobAdLoader::OnCreate() {
    TestAds = setTestAds;
    KeepFirst(instance_, *this);
}

void AdMobAdLoader::OnUpdate() {
    // No ad touches the music, so there is nothing to restore.
    if (std::exchange(interstitialAdClosed_, false)) Log("music on");
}

void AdMobAdLoader::InitializeAds() {
    const auto id = [](std::string_view kind) {
        return TestAds ? kTestUnit : AppSettings()["ads"]["units"][kind].Text();
    };
    SetAndroidAdIds(id("banner"), id("interstitial"), id("rewarded"), id("exit_interstitial"),
                    id("image_interstitial"));
}

void AdMobAdLoader::SetAndroidAdIds(UnitId adUnitId_banner, UnitId adUnitId_interstitial,
                                    UnitId adUnitId_reward, UnitId adUnitId_exit_interstitial,
                                    UnitId adUnitId_image_interstitial) {
    bannerUnitId_ = adUnitId_banner.value_or(kNoUnit);
    interstitial_.unitId = adUnitId_interstitial.value_or(kNoUnit);
    rewardUnitId_ = adUnitId_reward.value_or(kNoUnit);
    exitInterstitial_.unitId = adUnitId_exit_interstitial.value_or(kNoUnit);
    imageInterstitial_.unitId = adUnitId_image_interstitial.value_or(kNoUnit);
}

void AdMobAdLoader::LoadAds() {
    RequestBannerAd();
    RequestInterstitialAd();
    RequestExitInterstitialAd();
    RequestImageInterstitialAd();
    RequestRewardBasedVideoAd();
}

void AdMobAdLoader::DestroyAllAds() {
    if (bannerAdLoaded) bannerView_->Destroy();
    for (Interstitial* kind : {&interstitial_, &exitInterstitial_, &imageInterstitial_}) {
        if (std::exchange(kind->loaded, false)) kind->ad->Destroy();
    }
    bannerAdLoaded = bannerAdLoadRequested = bannerAdDisplayed = rewardAdLoaded = false;
}

// The banner

void AdMobAdLoader::RequestBannerAd() {
    if (bannerAdLoaded) return;
    bannerAdLoadRequested = true;
    if (bannerUnitId_ == kNoUnit) return;

    device::IAdSource& ads = device::Ads();
    const int width = static_cast<int>(Platform().ScreenSize().x / ads.DeviceScale());
    Log("requesting width: {}", width);
    bannerView_ = ads.CreateBanner(UnitFor(bannerUnitId_, "banner"), ads.AnchoredAdaptiveBannerSize(width));
    device::BannerView& banner = *bannerView_;
    banner.OnAdFailedToLoad.Subscribe(banner, HandleOnBannerAdFailedToLoad);
    banner.OnAdLoaded.Subscribe(banner, HandleOnBannerAdLoaded);
    banner.OnAdOpening.Subscribe(banner, [] { Log("HandleOnBannerAdOpened event received"); });
    banner.LoadAd(BuildRequest());
}

void AdMobAdLoader::HandleOnBannerAdLoaded() {
    bannerAdLoaded = bannerAdDisplayed = bannerAdLoadRequested = true;
    OnBannerAdLoaded.Raise();
    if (AdmobNativeBanner::nativeDisplayed) HideBannerAd();
}

void AdMobAdLoader::HandleOnBannerAdFailedToLoad(const std::string&) {
    bannerAdLoaded = bannerAdLoadRequested = false;
}

void AdMobAdLoader::HideBannerAd() {
    if (bannerView_) bannerView_->Hide();
}

void AdMobAdLoader::ShowBannerAd() {
    if (bannerView_) bannerView_->Show();
}

// Interstitials

void AdMobAdLoader::Request(Interstitial& kind) {
    if (kind.loaded || kind.unitId == kNoUnit) return;
    kind.ad = device::Ads().CreateInterstitial(UnitFor(kind.unitId, "interstitial"));
    device::InterstitialAd& ad = *kind.ad;
    ad.OnAdFailedToLoad.Subscribe(ad, [&kind](const std::string&) { kind.loaded = false; });
    ad.OnAdOpening.Subscribe(ad, [&kind] { Log("HandleOn{}AdOpened event received", kind.name); });
    ad.OnAdClosed.Subscribe(ad, [&kind] { HandleOnInterstitialAdClosed(kind); });
    ad.LoadAd(BuildRequest());
    kind.loaded = true;
}

void AdMobAdLoader::Show(Interstitial& kind) {
    if (!CanShowAd() || !kind.ad || !kind.ad->IsLoaded()) return;
    interstitialAdClosed_ = false;
    SetTimeStamp();
    kind.ad->Show();
}

void AdMobAdLoader::HandleOnInterstitialAdClosed(Interstitial& kind) {
    Log("HandleOn{}AdClosed event received", kind.name);
    kind.loaded = false;
    interstitialAdClosed_ = true;
    Request(kind);
}

bool AdMobAdLoader::CanShowAd() {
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
    if (rewardAdLoaded || rewardAdRequested_ || rewardUnitId_ == kNoUnit) return;
    rewardAdRequested_ = true;

    rewardBasedVideo = device::Ads().CreateRewarded(UnitFor(rewardUnitId_, "rewarded"));
    device::RewardedAd& ad = *rewardBasedVideo;
    ad.OnAdFailedToLoad.Subscribe(ad, HandleRewardAdFailedToLoad);
    ad.OnUserEarnedReward.Subscribe(ad, HandleRewardBasedVideoRewarded);
    ad.OnAdClosed.Subscribe(ad, HandleOnRewardAdClosed);
    ad.LoadAd(BuildRequest());

    rewardAdLoaded = true;
    rewardAdRequested_ = false;
    Log("RequestRewardBasedVideoAd22222");
}

void AdMobAdLoader::ShowRewardBasedVideoAd() {
    if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded()) {
        Locator::UiService->ShowPopup(PopupType::RewardAdNotLoaded);
        return OnRewardAdFailedToLoad.Raise();
    }
    InitFlurry::LogFlurry("Reward Ad", "Started", RewardAdCheck::themeName);
    rewardAdCompleted_ = false;
    rewardBasedVideo->Show();
}

void AdMobAdLoader::HandleRewardAdFailedToLoad(const std::string& reason) {
    Log("HandleRewardBasedVideoFailedToLoad event received with message: {}", reason);
    rewardAdLoaded = false;
}

void AdMobAdLoader::HandleRewardBasedVideoRewarded() {
    Log("HandleRewardBasedVideoRewarded event received");
    rewardAdCompleted_ = true;
    RequestRewardBasedVideoAd();
}

void AdMobAdLoader::HandleOnRewardAdClosed() {
    Log("HandleAdClosed event received");
    Log("MainBgSound 2");
    rewardAdLoaded = false;
    RequestRewardBasedVideoAd();

    const bool completed = std::exchange(rewardAdCompleted_, false);
    Log("rewardAdCompleted {}", TrueOrFalse(rewardAdCompleted_));
    if (completed) InitFlurry::LogFlurry("Reward Ad", "Completed", RewardAdCheck::themeName);
}

}  // namespace pellamora
