#pragma once

#include <string>
#include <string_view>

#include "core/app_settings.h"

/// The maker's plugin: a web view, and two generations of more-apps promotion.
namespace pellamora::WendralPlugin {

namespace Constants {
/// Pixels to a unit.
inline constexpr float PPU = 100;
}  // namespace Constants

/// The addresses are settings, and so functions.
namespace WendralPluginConfig {

inline std::string Address(std::string_view table, std::string_view key) {
    return WebAddress(AppSettings()[table][key]);
}

inline std::string XML_URL() {
    return Address("promotion", "icons_xml");
}
inline std::string VERSION_URL() {
    return Address("promotion", "version_text");
}
inline std::string PRIVACY_POLICY_URL() {
    return Address("links", "site") + "/privacy/";
}
inline std::string TERMS_OF_SERVICE_URL() {
    return Address("links", "site") + "/termsofservice/";
}
inline std::string FEEDBACK_URL() {
    return Address("links", "feedback");
}
inline std::string APP_STORE_URL() {
    return Address("links", "android_store");
}
inline std::string FEEDBACK_MAIL() {
    return Address("links", "support_mail");
}

inline constexpr std::string_view REF_LINK_EXTRA_HOMESCREEN_MOREAPPS =
    "&referrer=utm_source%3Dpellamoramain_moreapps%26utm_medium%3Dicon_moreapps";
inline constexpr std::string_view SERVER_URL, REFERRER_NAME, FLURRY_ANDROID, FLURRY_IOS;
inline constexpr std::string_view LOCALIZATION_FILE = "testFile";
inline constexpr bool isEditMode = true;

}  // namespace WendralPluginConfig
}  // namespace pellamora::WendralPlugin
