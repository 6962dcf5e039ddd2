#pragma once

// The native banner, which takes the place of the standard one and is renewed now and then.

#include "engine/render/camera.h"
#include "publisher/ads/native_slot.h"

namespace pellamora {

class AdmobNativeBanner final : public NativeAdSlot {
public:
    /// The one created last.
    static inline Handle<AdmobNativeBanner> Instance;
    static inline bool nativeDisplayed = false;

    AdmobNativeBanner() : NativeAdSlot("AdmobNativeBanner", "native_banner", nativeLoaded) {}

    /// An ad has been delivered and not yet shown.
    bool nativeLoaded = false;
    /// The visible part, turned on when an ad arrives.
    Handle<GameObject> NativeBannerAd;

protected:
    void OnCreate() override { Instance = this; }
    void OnEnable() override { Log("banner OnEnable"); }
    void OnStart() override;
    void HandleOnUnifiedNativeAdLoaded(std::shared_ptr<device::NativeAd> ad) override;
};

/// On the native banner's canvas. With a camera the canvas lies among the scene's, below its popups; as an
/// overlay, which it is in a match entered through the transition, it lies above them all.
class NativeBanner final : public Component {
protected:
    void OnCreate() override { Object().SetActive(false); }
    void OnUpdate() override;

private:
    void UseCamera();

    Handle<Camera> camera_;
    /// It has been set up for "Gameplay".
    bool changed2_ = false;
};

/// Replaces the native banner at intervals, without a gap. Lives across scenes.
class NativeBannerAdHandler final : public Component {
public:
    static constexpr std::string_view kTemplate = "NativeBanner";
    static inline Handle<NativeBannerAdHandler> Instance;

    /// Seconds that each banner stays.
    float _refreshTime = 45;

    Routine RefreshAdsAtRegularIntervals(float time);

protected:
    void OnCreate() override;
    void OnStart() override { StartRoutine(RefreshAdsAtRegularIntervals(_refreshTime)); }
    void OnUpdate() override;

private:
    Handle<GameObject> shown_;
    Handle<GameObject> loading_;
    bool internetDisconnected_ = false;
};

}  // namespace pellamora
