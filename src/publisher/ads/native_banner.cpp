/*
 * Keeps a native ad on screen in place of the standard banner. The handler's routine makes a
 * banner object from the template, waits for its slot to receive an ad, fills the views and only
 * then destroys the object before it. When the connection returns, the routine starts afresh.
 */
#include "publisher/ads/native_banner.h"

#include "core/sorting_layers.h"
#include "engine/platform/platform.h"
#include "publisher/ads/ad_loader.h"
#include "publisher/single_instance.h"
#include "ui/match/transition_ui.h"

namespace pellamora {

void AdmobNativeBanner::OnStart() {
    nativeDisplayed = false;
    NativeAdSlot::OnStart();
}

void AdmobNativeBanner::HandleOnUnifiedNativeAdLoaded(std::shared_ptr<device::NativeAd> ad) {
    // The base call comes first because it stores the ad and raises the flag that the handler's
    // routine waits on.
    NativeAdSlot::HandleOnUnifiedNativeAdLoaded(std::move(ad));
    nativeDisplayed = true;
    NativeBannerAd->SetActive(true);
    if (AdMobAdLoader::bannerAdDisplayed) AdMobAdLoader::HideBannerAd();
}

void NativeBanner::OnUpdate() {
    if (Scenes().Active().Name() == "Gameplay" && !changed2_) {
        changed2_ = true;
        UseCamera();
        // UseCamera has just put the canvas below the popups, so this must follow it to have any
        // effect.
        if (TransitionUi::snakeTransitionstarted) Object().Get<Canvas>()->sorting = {layer::Banner};
    } else if (!camera_) {
        changed2_ = false;
        UseCamera();
        // The menus need no camera, and would say so in every frame.
        if (camera_) Log("blank camera");
    }
}

void NativeBanner::UseCamera() {
    camera_ = Camera::Main();
    Object().Get<Canvas>()->sorting = {layer::Popup, -1};
}

void NativeBannerAdHandler::OnCreate() {
    KeepFirst(Instance, *this);
}

Routine NativeBannerAdHandler::RefreshAdsAtRegularIntervals(float time) {
    // Left by a cycle whose ad never came.
    if (loading_) loading_->Destroy();
    while (true) {
        loading_ = Templates().Instantiate(kTemplate, &Object());
        const Handle<AdmobNativeBanner> next = loading_->GetInChildren<AdmobNativeBanner>();
        co_await WaitUntil([&] { return next->nativeLoaded; });
        next->ShowNativeAd();
        Log("Assign");
        if (shown_) shown_->Destroy();
        shown_ = std::exchange(loading_, nullptr);
        co_await WaitSeconds(time);
    }
}

void NativeBannerAdHandler::OnUpdate() {
    const bool wasDisconnected = std::exchange(internetDisconnected_, !Platform().IsReachable());
    if (!wasDisconnected || internetDisconnected_) return;
    // Two loops side by side would both write loading_ and shown_, so the old one must end first.
    StopAllRoutines();
    StartRoutine(RefreshAdsAtRegularIntervals(_refreshTime));
}

}  // namespace pellamora
