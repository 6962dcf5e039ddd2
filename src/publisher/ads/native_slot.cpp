/*
 * Runs one ad slot from request to display: a loader delivers an ad, the handler stores it and
 * raises the loaded flag, and ShowNativeAd copies its parts into the views and lowers the flag.
 * While the flag is up, further requests are ignored, so a waiting ad must be shown before the
 * next can be asked for.
 */
#include "publisher/ads/native_slot.h"

#include "core/app_settings.h"
#include "device/device.h"
#include "publisher/ads/ad_loader.h"
#include "publisher/log_text.h"

namespace pellamora {

void NativeAdSlot::OnStart() {
    Log("{}", className_);
    const DataNode ads = AppSettings()["ads"];
    idNative_ = (AdMobAdLoader::TestAds ? ads["samples"]["native"] : ads["units"][unitSetting_]).Text();
    // The flag may be a static that outlives the slot, as in the exit panels; left set, it would
    // stop the request below.
    loaded_ = false;
    RequestNativeAd();
}

void NativeAdSlot::RequestNativeAd() {
    Log("RequestNativeAd{}", TrueOrFalse(loaded_));
    if (loaded_) return;

    loader_ = device::Ads().CreateNativeLoader(idNative_);
    loader_->OnNativeAdLoaded.Subscribe(*this, &NativeAdSlot::HandleOnUnifiedNativeAdLoaded);
    loader_->OnNativeAdClosed.Subscribe(*this, &NativeAdSlot::HandleOnNativeAdClosed);
    loader_->LoadAd(AdRequestBuild());

    if (!AdMobAdLoader::TestAds) return Log("not a test device");
    Log("test device");
    device::Ads().SetRequestConfiguration({.testDeviceIds = {""}});
}

void NativeAdSlot::HandleOnUnifiedNativeAdLoaded(std::shared_ptr<device::NativeAd> ad) {
    Log("Native Ad Loaded");
    adNative = std::move(ad);
    loaded_ = true;
}

void NativeAdSlot::ShowNativeAd() {
    // Lowered even when there is no ad, so a caller such as ExitPanel::Open can request again
    // straight afterwards.
    loaded_ = false;
    if (!adNative) return;
    shownLoader_ = loader_;
    device::NativeAd& ad = *adNative;

    Log("ShowNativeAd1");
    adImage->sprite = ad.images.empty() ? Sprite() : ad.images.front();
    adImage->visible = !ad.images.empty();
    Log("ShowNativeAd2");
    adChoices->sprite = ad.adChoicesLogo;
    Log("ShowNativeAd3");
    adHeadline->text = ad.headline;
    Log("ShowNativeAd4");
    adAdvertiser->text = ad.advertiser;
    Log("ShowNativeAd5");
    adCallToAction->text = ad.callToAction;

    Log("Assign values now");
    using enum device::NativeAd::Asset;
    ad.Register(IconImage, adImage->Object());
    ad.Register(AdChoicesLogo, adChoices->Object());
    ad.Register(Headline, adHeadline->Object());
    ad.Register(CallToAction, adCallToAction->Object());
    ad.Register(AdvertiserText, adAdvertiser->Object());
}

}  // namespace pellamora
