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
    bool _setTestAds = true;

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
    static inline std::shared_ptr<device::BannerView> bannerView;
    static inline std::string adUnitId_android_banner;

    // Each interstitial's flag means requested, and neither failed nor closed.
    static inline std::shared_ptr<device::InterstitialAd> interstitial;
    static inline std::string adUnitId_android_interstitial;
    static inline bool interstitialAdLoaded = false;
    static inline std::shared_ptr<device::InterstitialAd> exitinterstitial;
    static inline std::string adUnitId_android_exit_interstitial;
    static inline bool exitinterstitialAdLoaded = false;
    static inline std::shared_ptr<device::InterstitialAd> imageinterstitial;
    static inline std::string adUnitId_android_image_interstitial;
    static inline bool imageinterstitialAdLoaded = false;
    /// An interstitial of any kind has closed since the last frame.
    static inline bool interstitialAdClosed = false;

    /// Null until the first request, and replaced by each: subscribe just before ShowRewardBasedVideoAd.
    static inline std::shared_ptr<device::RewardedAd> rewardBasedVideo;
    static inline std::string adUnitId_android_reward;
    /// Requested, and neither failed nor closed.
    static inline bool rewardAdLoaded = false;
    /// The ad now showing has granted its reward.
    static inline bool rewardAdCompleted = false;
    /// A rewarded ad was asked for and none was ready.
    static inline Event<> OnRewardAdFailedToLoad;

    static void InitializeAds();
    /// A kind that is given no id is never requested.
    static void SetAndroidAdIds(const UnitId& adUnitId_banner, const UnitId& adUnitId_interstitial,
                                const UnitId& adUnitId_reward, const UnitId& adUnitId_exit_interstitial,
                                const UnitId& adUnitId_image_interstitial);
    static void SetAdDelay(std::int64_t delay) { DELAY = delay; }

    /// Requests every kind that is not loaded or on its way.
    static void LoadAds();
    static void RequestBannerAd();
    static void RequestInterstitialAd() { Request(interstitialKind_); }
    static void RequestExitInterstitialAd() { Request(exitInterstitialKind_); }
    static void RequestImageInterstitialAd() { Request(imageInterstitialKind_); }
    static void RequestRewardBasedVideoAd();

    static void HideBannerAd();
    static void ShowBannerAd();
    /// These three do nothing unless CanShowAd allows it and their ad is loaded.
    static void ShowInterstitialAd() { Show(interstitialKind_); }
    static void ShowExitInterstitialAd() { Show(exitInterstitialKind_); }
    static void ShowImageInterstitialAd() { Show(imageInterstitialKind_); }
    /// With none loaded it opens the popup that says so, raises OnRewardAdFailedToLoad, and requests one
    /// unless a request is on its way.
    static void ShowRewardBasedVideoAd();

    static bool CanShowAd();
    static void SetTimeStamp();
    static void DestroyAllAds();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    /// One of the three kinds of interstitial, as the statics above hold it.
    struct Interstitial {
        /// As its handlers are called in the log.
        std::string_view name;
        std::string& unitId;
        std::shared_ptr<device::InterstitialAd>& ad;
        bool& loaded;
        void (*failedToLoad)();
        void (*opened)();
        void (*closed)();
    };
    static Interstitial interstitialKind_, exitInterstitialKind_, imageInterstitialKind_;

    static void Request(Interstitial& kind);
    static void Show(Interstitial& kind);
    static void HandleFailedToLoad(Interstitial& kind) { kind.loaded = false; }
    static void HandleOpened(const Interstitial& kind);
    static void HandleClosed(Interstitial& kind);

    static void HandleOnBannerAdLoaded();
    static void HandleOnBannerAdFailedToLoad(const std::string& reason);
    static void HandleOnBannerAdOpened();
    static void HandleOnInterstitialAdFailedToLoad() { HandleFailedToLoad(interstitialKind_); }
    static void HandleOnInterstitialAdOpened() { HandleOpened(interstitialKind_); }
    static void HandleOnInterstitialAdClosed() { HandleClosed(interstitialKind_); }
    static void HandleOnExitInterstitialAdFailedToLoad() { HandleFailedToLoad(exitInterstitialKind_); }
    static void HandleOnExitInterstitialAdOpened() { HandleOpened(exitInterstitialKind_); }
    static void HandleOnExitInterstitialAdClosed() { HandleClosed(exitInterstitialKind_); }
    static void HandleOnImageInterstitialAdFailedToLoad() { HandleFailedToLoad(imageInterstitialKind_); }
    static void HandleOnImageInterstitialAdOpened() { HandleOpened(imageInterstitialKind_); }
    static void HandleOnImageInterstitialAdClosed() { HandleClosed(imageInterstitialKind_); }
    static void HandleRewardAdFailedToLoad(const std::string& reason);
    static void HandleRewardBasedVideoRewarded();
    static void HandleOnRewardAdClosed();

    static inline Handle<AdMobAdLoader> _instance;
    /// A rewarded request is being set up.
    static inline bool _rewardAdRequested = false;
    /// As of the last frame.
    static inline bool wasReachable_ = true;
};

}  // namespace pellamora
