/*
 * Tries to fetch the version file until one attempt yields a version, then keeps that for the rest
 * of the component's life. OnUpdate decides when to try, DownloadXMLData does the work, and
 * CheckIfNewVersionAvailable compares the result with the room client's version.
 */
#include "publisher/version/version_checker.h"

#include <pugixml.hpp>

#include "core/app_settings.h"
#include "engine/platform/platform.h"
#include "online/service/room_client.h"
#include "publisher/log_text.h"
#include "publisher/promotion/downloads.h"
#include "publisher/single_instance.h"

namespace pellamora {
namespace {

constexpr double kRetrySeconds = 5;

/// Empty for anything but the expected file, such as the login page of a public network.
std::string VersionIn(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return {};
    return document.child("data").text().get();
}

}  // namespace

void VersionChecker::OnCreate() {
    KeepFirst(Instance, *this);
}

// downloadingXML keeps later frames from starting a second download while one is under way.
// nextTryAt_ begins at 0, so the first attempt need not wait.
void VersionChecker::OnUpdate() {
    if (!latestVersionUpdated && !downloadingXML && Platform().IsReachable() &&
        Time().RealNow() >= nextTryAt_)
        StartRoutine(DownloadXMLData());
}

Routine VersionChecker::DownloadXMLData() {
    downloadingXML = true;
    device::Download download;
    co_await promotion::Fetch(WebAddress(AppSettings()["server"]["version_file"]), promotion::kVersionLimits,
                              &download);
    // Both are set before the result is looked at, so every failure below leads to another try: an
    // attempt that ends at 12.0 is repeated from 17.0 on.
    downloadingXML = false;
    nextTryAt_ = Time().RealNow() + kRetrySeconds;
    if (!download.Succeeded()) co_return;

    std::string version = VersionIn(download.bytes);
    if (version.empty()) co_return LogWarning("The version file names no version");
    // Must precede the next line, which moves the bytes away.
    promotion::Save(promotion::DataFolder("VersionData") / "netversiondata.xml", download.bytes);
    xmlDoc = std::move(download.bytes);
    latestVersion = std::move(version);
    // Set last, when latestVersion is in place; it also stops OnUpdate from trying again.
    latestVersionUpdated = true;
}

// The room client is asked until it gives a version, which is then kept. The texts are compared
// for equality, so an older version in the file counts as new too.
bool VersionChecker::CheckIfNewVersionAvailable() {
    if (relayVersion_.empty()) relayVersion_ = RoomClient().gameVersion;
    Log("latestVersionUpdated {}", TrueOrFalse(latestVersionUpdated));
    Log("{}latestVersion{}", relayVersion_, latestVersion);
    return latestVersionUpdated && relayVersion_ != latestVersion;
}

}  // namespace pellamora
