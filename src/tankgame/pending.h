#pragma once

#include "core/prelude.h"

namespace pellamora::Brastow {

struct InitFlurry {
    static void LogFlurry(const std::string& a, const std::string& b, const std::string& c) { Log("{} {} {}", a, b, c); }
};
struct AdMobAdLoader {
    static void ShowInterstitialAd() {}
    static void DestroyAllAds() {}
};
struct AdmobNativeExitLudo {
    static inline bool nativeLoaded = false;
    static AdmobNativeExitLudo* Instance;
    void ShowNativeAd() {}
    void OnShowNativeClicked() {}
};
inline AdmobNativeExitLudo* AdmobNativeExitLudo::Instance = new AdmobNativeExitLudo;
namespace Library::InAppReview {
inline Routine RequestInAppReview() { co_return; }
}
inline void OpenUrl(const std::string& url) { Log("Open {}", url); }
inline std::string PercentEncoded(std::string text) { return text; }

}  // namespace pellamora::Brastow
