// Stand-ins for the ads, analytics, review and link services.
#pragma once

#include "core/prelude.h"

namespace pellamora::Brastow {

struct InitFlurry {
    static void LogFlurry(const std::string& a, const std::string& b, const std::string& c) {
        Log("{} {} {}", a, b, c);
    }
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
// Being inline, this is one object shared by all files that include the header. It lives until the
// program ends.
inline AdmobNativeExitLudo* AdmobNativeExitLudo::Instance = new AdmobNativeExitLudo;
namespace Library::InAppReview {
// The `co_return` is what makes this a coroutine; it finishes without waiting for anything.
inline Routine RequestInAppReview() {
    co_return;
}
}  // namespace Library::InAppReview
inline void OpenUrl(const std::string& url) {
    Log("Open {}", url);
}
inline std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    // Works byte by byte, so a space becomes %20 and a two-byte UTF-8 letter two escapes. The byte
    // must be unsigned, since `std::isalnum` is undefined for negative values other than EOF.
    for (unsigned char c : text) encoded += std::isalnum(c) ? std::string(1, c) : fmt::format("%{:02X}", c);
    return encoded;
}

}  // namespace pellamora::Brastow
