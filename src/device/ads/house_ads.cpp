#include "device/ads/house_ads.h"

#include "device/ads/house_forms.h"
#include "device/ads/house_native.h"
#include "engine/platform/platform.h"

namespace device {
namespace {

/// Design pixels to a density-independent pixel, as on a phone that is 360 of them wide.
constexpr float kDensity = 3;

class HouseAds final : public IAdSource {
public:
    HouseAds(HouseAdSettings settings, ILinkOpener& links) : inventory_(std::move(settings), links) {}

    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize) override {
        // It always spans the screen, so that it follows a window that is resized.
        return MakeHouseBanner(inventory_, unitId);
    }
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override {
        return MakeHouseInterstitial(inventory_, unitId);
    }
    std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) override {
        return MakeHouseRewarded(inventory_, unitId);
    }
    std::shared_ptr<NativeAdLoader> CreateNativeLoader(const std::string& unitId) override {
        return MakeHouseNativeLoader(inventory_, unitId);
    }

    void SetRequestConfiguration(RequestConfiguration configuration) override {
        inventory_.configuration = std::move(configuration);
    }
    float DeviceScale() const override { return engine::Platform().ScreenScale() * kDensity; }
    AdSize AnchoredAdaptiveBannerSize(int width) const override {
        return {width, static_cast<int>(inventory_.settings.bannerHeight / kDensity)};
    }

private:
    Inventory inventory_;
};

}  // namespace

std::unique_ptr<IAdSource> MakeHouseAds(HouseAdSettings settings, ILinkOpener& links) {
    return std::make_unique<HouseAds>(std::move(settings), links);
}

}  // namespace device
