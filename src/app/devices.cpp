/*
 * Fills the device services for a desktop run from the launch options and the settings. Whether
 * the run is driven, and whether it names a server, decides how the network parts are set up.
 */
#include "app/devices.h"

#include "core/app_settings.h"
#include "device/ads/house_ads.h"
#include "device/analytics/file_analytics.h"
#include "device/http/curl_client.h"
#include "device/links/system_links.h"
#include "device/review/desktop_review.h"
#include "device/share/desktop_share_sheet.h"
#include "publisher/views/device_views.h"

namespace pellamora {

void InstallDesktopServices(device::Services& services) {
    using namespace device;
    const LaunchOptions& launch = Launch();
    const std::filesystem::path analytics = std::filesystem::path(launch.dataFolder) / "analytics";
    // A windowed run is never offline by this rule, and a driven run is offline until it names a
    // server.
    const bool offline = launch.driven && launch.server.empty();

    // Has to come first: the ads, the share sheet and the review prompt below all dereference this
    // pointer.
    services.links = std::make_unique<SystemLinks>(launch.driven ? "" : "xdg-open");
    services.http =
        std::make_unique<CurlClient>(CurlClient::Settings{.offline = offline, .patient = launch.driven});
    services.ads = MakeHouseAds(publisher::HouseAds(), *services.links);
    services.tableAnalytics = std::make_unique<FileAnalytics>(analytics / "first.jsonl");
    services.pairAnalytics = std::make_unique<FileAnalytics>(analytics / "second.jsonl");
    services.shareSheet = std::make_unique<DesktopShareSheet>(publisher::BuildShareSheet, *services.links);
    services.review = std::make_unique<DesktopReview>(publisher::BuildReviewPrompt, *services.links,
                                                      AppSettings()["links"]["android_store"].Text());
    // Goes into services.classes and not a slot of its own. It gets the same offline and patient
    // values as the HTTP client, so the two have to change together.
    device::WendralPlugin::Install(services.classes,
                                   {.package = AppSettings()["promotion"]["plugin_package"].Text(),
                                    .offline = offline,
                                    .patient = launch.driven,
                                    .buildPanel = publisher::BuildWebPanel,
                                    .showPage = publisher::ShowWebPage});
}

}  // namespace pellamora
