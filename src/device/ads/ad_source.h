#pragma once

// Where ads come from. Every notification is raised on the frame loop.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/sprite.h"

namespace engine {
class GameObject;
}

namespace device {

struct AdRequest {
    std::map<std::string, std::string> extras;
};

/// Applies to every later request.
struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

/// In density-independent pixels.
struct AdSize {
    int width = 0;
    int height = 0;
};

/// What the kinds of ad that draw themselves have in common.
class Ad : public engine::Tracked {
public:
    virtual ~Ad() = default;

    engine::Event<> OnAdLoaded;
    engine::Event<const std::string&> OnAdFailedToLoad;
    /// It covers the app; for a banner, it was tapped.
    engine::Event<> OnAdOpening;
    engine::Event<> OnAdClosed;

    virtual void LoadAd(const AdRequest& request) = 0;
    /// A full-screen ad shows once, and does not count as loaded from then on.
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

/// Sits at the bottom edge, and shows as soon as it has loaded.
class BannerView : public Ad {
public:
    virtual void Hide() = 0;
};

class InterstitialAd : public Ad {};

class RewardedAd : public Ad {
public:
    /// Before OnAdClosed, and only when it was watched to the end.
    engine::Event<> OnUserEarnedReward;
};

/// The pictures and texts of an ad that the app draws itself.
class NativeAd {
public:
    enum class Asset { IconImage, AdChoicesLogo, Headline, CallToAction, AdvertiserText };

    virtual ~NativeAd() = default;

    std::vector<engine::Sprite> images;
    engine::Sprite adChoicesLogo;
    std::string headline;
    std::string advertiser;
    std::string callToAction;

    /// From now on `view` counts this ad's impression and takes its taps, in place of any earlier ad's.
    virtual void Register(Asset asset, engine::GameObject& view) = 0;
    virtual void Destroy() = 0;
};

class NativeAdLoader : public engine::Tracked {
public:
    virtual ~NativeAdLoader() = default;

    engine::Event<std::shared_ptr<NativeAd>> OnNativeAdLoaded;
    engine::Event<const std::string&> OnAdFailedToLoad;
    /// The player is back from where a tap on the ad led.
    engine::Event<> OnNativeAdClosed;

    virtual void LoadAd(const AdRequest& request) = 0;
};

class IAdSource {
public:
    virtual ~IAdSource() = default;

    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) = 0;
    virtual std::shared_ptr<NativeAdLoader> CreateNativeLoader(const std::string& unitId) = 0;

    virtual void SetRequestConfiguration(RequestConfiguration configuration) = 0;
    /// Screen pixels to a density-independent pixel.
    virtual float DeviceScale() const = 0;
    virtual AdSize AnchoredAdaptiveBannerSize(int width) const = 0;
};

}  // namespace device
