#pragma once

#include "core/prelude.h"
#include "device/ads/ad_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pellamora {

/// A place where the app draws a native ad in views of its own. It asks for its first ad when it starts.
class NativeAdSlot : public Component {
public:
    Handle<Image> adChoices;
    Handle<Image> adImage;
    Handle<Text> adHeadline;
    /// The view's own; no ad changes it.
    Handle<Text> adBodyText;
    Handle<Text> adAdvertiser;
    Handle<Text> adCallToAction;

    /// Unless an ad is waiting to be shown.
    void RequestNativeAd();
    void OnShowNativeClicked() { RequestNativeAd(); }
    /// Fills the views with the last ad delivered, and registers them with it.
    void ShowNativeAd();
    bool NativeAdloaded() const { return loaded_; }
    static device::AdRequest AdRequestBuild() { return {}; }

protected:
    /// `unitSetting` is its entry among the units of the settings; `loaded` its `nativeLoaded`.
    NativeAdSlot(std::string_view className, std::string_view unitSetting, bool& loaded)
        : className_(className), unitSetting_(unitSetting), loaded_(loaded) {}

    void OnStart() override;
    virtual void HandleOnUnifiedNativeAdLoaded(std::shared_ptr<device::NativeAd> ad);

    std::shared_ptr<device::NativeAd> adNative;

private:
    void HandleOnNativeAdClosed() { Log("Native Ad Closed"); }

    std::string_view className_;
    std::string_view unitSetting_;
    bool& loaded_;
    std::string idNative_;
    /// The loader of the ad on show reports its close, so it is kept while the next one loads.
    std::shared_ptr<device::NativeAdLoader> loader_, shownLoader_;
};

}  // namespace pellamora
