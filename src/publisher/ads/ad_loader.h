#pragma once

#include <cstdint>
#include <optional>

#include "core/prelude.h"
#include "device/ads/ad_source.h"

namespace pellamora {

/// The service for banner and full-screen ads. Callers use its statics; the component carries the test
/// switch.
class AdMobAdLoader final : public Component {
public:
    using UnitId = std::optional<std::string>;

    /// Copied into TestAds when the component is created.
    bool setTestAds = true;

    /// Every request uses the sample unit of its kind.
    static inline bool TestAds = false;
    /// The least number of seconds between two interstitials.
    static inline std::int64_t DELAY = 30;
    /// In whole seconds of the wall clock; 0 until the first check.
    static inline std::int64_t lastAdShownTime = 0;

    static inline bool bannerAdLoaded = false;
    /// A request is out, or has succeeded.
    static inline bool bannerAdLoadRequested = false;
    /// Stays set while the banner is hidden.
    static inline bool bannerAdDisplayed = false;
    static inline Event<> OnBannerAdLoaded;

    /// Null until the first request, and replaced by each: subscribe just before ShowRewardBasedVideoAd.
    static inline std::shared_ptr<device::RewardedAd> rewardBasedVideo;
    /// Requested, and neither failed nor closed.
    static inline bool rewardAdLoaded = false;
    /// A rewarded ad was asked for and none was ready.
    static inline Event<> OnRewardAdFailedToLoad;

    static void InitializeAds();
    /// A kind that is given no id is never requested.
    static void SetAndroidAdIds(UnitId adUnitId_banner, UnitId adUnitId_interstitial, UnitId adUnitId_reward,
                                UnitId adUnitId_exit_interstitial, UnitId adUnitId_image_interstitial);
    static void SetAdDelay(std::int64_t delay) { DELAY = delay; }

    /// Requests every kind that is not loaded or on its way.
    static void LoadAds();
    static void RequestBannerAd();
    static void RequestInterstitialAd() { Request(interstitial_); }
    static void RequestExitInterstitialAd() { Request(exitInterstitial_); }
    static void RequestImageInterstitialAd() { Request(imageInterstitial_); }
    static void RequestRewardBasedVideoAd();

    static void HideBannerAd();
    static void ShowBannerAd();
    /// These three do nothing unless CanShowAd allows it and their ad is loaded.
    static void ShowInterstitialAd() { Show(interstitial_); }
    static void ShowExitInterstitialAd() { Show(exitInterstitial_); }
    static void ShowImageInterstitialAd() { Show(imageInterstitial_); }
    /// With none loaded it opens the popup that says so, and raises OnRewardAdFailedToLoad.
    static void ShowRewardBasedVideoAd();

    static bool CanShowAd();
    static void SetTimeStamp();
    static void DestroyAllAds();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    /// One of the three kinds of interstitial.
    struct Interstitial {
        /// As its handlers are called in the log.
        std::string_view name;
        std::string unitId;
        std::shared_ptr<device::InterstitialAd> ad;
        /// Requested, and neither failed nor closed.
        bool loaded = false;
    };

    static void Request(Interstitial& kind);
    static void Show(Interstitial& kind);

    static void HandleOnBannerAdLoaded();
    static void HandleOnBannerAdFailedToLoad(const std::string& reason);
    static void HandleOnInterstitialAdClosed(Interstitial& kind);
    static void HandleRewardAdFailedToLoad(const std::string& reason);
    static void HandleRewardBasedVideoRewarded();
    static void HandleOnRewardAdClosed();

    static inline Handle<AdMobAdLoader> instance_;
    static inline std::shared_ptr<device::BannerView> bannerView_;
    static inline std::string bannerUnitId_;
    static inline std::string rewardUnitId_;
    static Interstitial interstitial_, exitInterstitial_, imageInterstitial_;
    static inline bool interstitialAdClosed_ = false;
    static inline bool rewardAdRequested_ = false;
    static inline bool rewardAdCompleted_ = false;
};

}  // namespace pellamora
