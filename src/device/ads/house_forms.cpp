/*
 * Turns creatives from the shared inventory into banner, interstitial and rewarded ads. LoadAd
 * queues a request; once it is filled, Take stores the creative, calls Arrived and raises
 * OnAdLoaded. A banner builds its screen in Arrived, whereas a full-screen ad waits for Show. Both
 * use Present, which builds the screen, routes its taps and counts the impression. The ads hold
 * references to the inventory and its creatives, so it has to outlive their use.
 */
#include "device/ads/house_forms.h"

#include "device/ads/ad_screen.h"
#include "engine/scene/scenes.h"

namespace device {
namespace {

using namespace engine;

/// The loading that all forms share. `Kind` is the interface of the form.
template <class Kind>
class HouseAd : public Kind {
public:
    HouseAd(Inventory& inventory, std::string unitId, std::string_view form)
        : inventory_(inventory), unitId_(std::move(unitId)), form_(form) {}
    HouseAd(const HouseAd&) = delete;
    HouseAd& operator=(const HouseAd&) = delete;
    ~HouseAd() override { RemoveScreen(); }

    void LoadAd(const AdRequest& request) override {
        // The callbacks capture a bare `this`. That works because the ad names itself as the
        // asker, and the inventory drops a request whose asker is gone.
        inventory_.Request(
            *this, form_, unitId_, request, [this](const Creative& creative) { Take(creative); },
            [this](const std::string& reason) { this->OnAdFailedToLoad.Raise(reason); });
    }
    bool IsLoaded() const override { return creative_ != nullptr; }
    void Destroy() override {
        // A request may still be pending; the flag makes Take ignore its creative.
        destroyed_ = true;
        creative_ = nullptr;
        RemoveScreen();
    }

protected:
    virtual void Arrived() {}

    // Dereferences creative_ unchecked, so it may be called only while a creative is loaded.
    AdScreen& Present(AdScreen::Form form, const HouseAdSettings::Builder& build) {
        const Creative& creative = *creative_;
        Scenes().Active().AddObject(std::string(form_) + " ad", [&](GameObject& root) {
            screen_ = root.Add<AdScreen>(form);
            build(root, creative, *screen_);
        });
        // Captures the creative itself rather than reading creative_, which a full-screen ad
        // clears as soon as it is shown. The reference stays valid because the inventory's
        // settings are const.
        screen_->tapped.Subscribe(inventory_,
                                  [&inventory = inventory_, &creative] { inventory.FollowTap(creative); });
        inventory_.CountImpression(form_, creative);
        return *screen_;
    }

    Inventory& inventory_;
    const Creative* creative_ = nullptr;
    Handle<AdScreen> screen_;

private:
    void Take(const Creative& creative) {
        if (destroyed_) return;
        creative_ = &creative;
        // Comes before OnAdLoaded, so that a handler which hides the banner finds its screen in
        // place.
        Arrived();
        this->OnAdLoaded.Raise();
    }
    void RemoveScreen() {
        if (screen_) screen_->Object().Destroy();
    }

    std::string unitId_;
    std::string_view form_;
    bool destroyed_ = false;
};

class HouseBanner final : public HouseAd<BannerView> {
public:
    HouseBanner(Inventory& inventory, std::string unitId) : HouseAd(inventory, std::move(unitId), "banner") {}

    void Show() override { SetHidden(false); }
    void Hide() override { SetHidden(true); }

private:
    void Arrived() override {
        Present(AdScreen::Form::Banner, inventory_.settings.buildBanner).tapped.Subscribe(*this, [this] {
            OnAdOpening.Raise();
        });
        // Hide may have been called while the ad was loading, when there was no screen to act on.
        // The remembered choice is applied here.
        SetHidden(hidden_);
    }
    void SetHidden(bool hidden) {
        hidden_ = hidden;
        if (screen_) screen_->Object().SetActive(!hidden);
    }

    bool hidden_ = false;
};

// Show calls shared_from_this, so a shared_ptr must own the ad, as the Make functions below see
// to.
template <class Kind>
class FullScreenAd final : public HouseAd<Kind>, public std::enable_shared_from_this<FullScreenAd<Kind>> {
public:
    using HouseAd<Kind>::HouseAd;

    void Show() override {
        if (!this->IsLoaded()) return;
        constexpr bool rewards = std::is_same_v<Kind, RewardedAd>;
        AdScreen& screen = this->Present(rewards ? AdScreen::Form::Rewarded : AdScreen::Form::Interstitial,
                                         this->inventory_.settings.buildFullScreen);
        // From here IsLoaded is false, and another Show does nothing until a new request is
        // filled.
        this->creative_ = nullptr;

        // The screen keeps the ad alive: a handler of its close may well replace it.
        const auto self = this->shared_from_this();
        if constexpr (rewards) screen.earned.Subscribe(screen, [self] { self->OnUserEarnedReward.Raise(); });
        screen.closed.Subscribe(screen, [self] { self->OnAdClosed.Raise(); });
        // Raised after the subscriptions, so that OnAdClosed still follows if a handler closes the
        // screen at once.
        this->OnAdOpening.Raise();
    }
};

}  // namespace

std::shared_ptr<BannerView> MakeHouseBanner(Inventory& inventory, std::string unitId) {
    return std::make_shared<HouseBanner>(inventory, std::move(unitId));
}

std::shared_ptr<InterstitialAd> MakeHouseInterstitial(Inventory& inventory, std::string unitId) {
    return std::make_shared<FullScreenAd<InterstitialAd>>(inventory, std::move(unitId), "interstitial");
}

std::shared_ptr<RewardedAd> MakeHouseRewarded(Inventory& inventory, std::string unitId) {
    return std::make_shared<FullScreenAd<RewardedAd>>(inventory, std::move(unitId), "rewarded");
}

}  // namespace device
