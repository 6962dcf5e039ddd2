/*
 * Delivers creatives as native ads, whose pictures and texts the app draws on its own views. The
 * loader wraps the creative of a filled request in a HouseNativeAd and passes it on through
 * OnNativeAdLoaded. Register puts a RegisteredView on a view, which reports its updates and clicks
 * to the ad, and the ad reports to the inventory.
 */
#include "device/ads/house_native.h"

#include "engine/input/pointer_target.h"

namespace device {
namespace {

using namespace engine;

class HouseNativeAd;

/// On a view that is registered with an ad.
class RegisteredView final : public PointerTarget {
public:
    // Shared, so the ad lives on while a view refers to it, even if the app has let go of it.
    std::shared_ptr<HouseNativeAd> ad;

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

class HouseNativeAd final : public NativeAd, public std::enable_shared_from_this<HouseNativeAd> {
public:
    HouseNativeAd(Inventory& inventory, const Creative& creative, NativeAdLoader& loader)
        : inventory_(inventory), creative_(creative), loader_(loader) {
        if (creative.picture) images.push_back(creative.picture);
        adChoicesLogo = inventory.settings.adChoicesLogo;
        headline = creative.headline;
        advertiser = creative.advertiser;
        callToAction = creative.callToAction;
    }

    void Register(Asset asset, GameObject& view) override {
        // A view that was registered before keeps its component and just changes ads, so its click
        // is not subscribed a second time.
        auto* registered = view.Get<RegisteredView>();
        if (!registered) registered = &view.Add<RegisteredView>();
        registered->ad = shared_from_this();
        if (asset == Asset::CallToAction) registered->id = "NativeAd";
    }
    void Destroy() override { destroyed_ = true; }

    void Seen() {
        // Every registered view calls this on each update, but the exchange lets only the first
        // call through: five views still make one impression.
        if (!destroyed_ && !std::exchange(seen_, true)) inventory_.CountImpression("native", creative_);
    }
    void Tapped() {
        if (destroyed_) return;
        inventory_.FollowTap(creative_);
        // The ad can outlive its loader, hence the handle and this test.
        if (loader_) loader_->OnNativeAdClosed.Raise();
    }

private:
    Inventory& inventory_;
    const Creative& creative_;
    Handle<NativeAdLoader> loader_;
    bool seen_ = false;
    bool destroyed_ = false;
};

void RegisteredView::OnCreate() {
    // Looks up `ad` at the time of the click, so a later Register takes effect without a new
    // subscription.
    clicked.Subscribe(*this, [this] { ad->Tapped(); });
}

void RegisteredView::OnUpdate() {
    ad->Seen();
}

class HouseNativeLoader final : public NativeAdLoader {
public:
    HouseNativeLoader(Inventory& inventory, std::string unitId)
        : inventory_(inventory), unitId_(std::move(unitId)) {}

    void LoadAd(const AdRequest& request) override {
        inventory_.Request(
            *this, "native", unitId_, request,
            [this](const Creative& creative) {
                OnNativeAdLoaded.Raise(std::make_shared<HouseNativeAd>(inventory_, creative, *this));
            },
            [this](const std::string& reason) { OnAdFailedToLoad.Raise(reason); });
    }

private:
    Inventory& inventory_;
    std::string unitId_;
};

}  // namespace

std::shared_ptr<NativeAdLoader> MakeHouseNativeLoader(Inventory& inventory, std::string unitId) {
    return std::make_shared<HouseNativeLoader>(inventory, std::move(unitId));
}

}  // namespace device
