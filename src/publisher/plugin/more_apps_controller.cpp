/*
 * Downloads a list of promoted apps, keeps it with its pictures in a cache folder, draws a bottom
 * bar from it and picks single entries by weighted turns. The download step first compares
 * versions and clears an outdated cache, then reads the list from disk or the network. The bar's
 * routine waits for that list, fetches the pictures it lacks and shows a random selection. Store
 * links are told apart by scheme and host.
 */
#include "publisher/plugin/more_apps_controller.h"

#include <algorithm>

#include "core/utility.h"
#include "device/links/address.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "publisher/plugin/plugin_config.h"
#include "publisher/plugin/plugin_manager.h"
#include "publisher/views/promotion_views.h"

namespace pellamora::WendralPlugin {
namespace {

using namespace promotion;

constexpr std::string_view kBarReferrer = "&referrer=utm_source%3D%26utm_medium%3Dicon_style";

}  // namespace

MoreAppsController::MoreAppsController(PluginManager& host, const Generation& generation)
    : manager(host), localMoreAppsPath(DataFolder(generation.cacheFolder)), generation_(generation) {}

void MoreAppsController::UseCanvas(Canvas* tempCanvas) {
    if (tempCanvas) canvas = tempCanvas;
    if (!canvas) canvas = PluginManager::FetchCanvas();
}

bool MoreAppsController::IsDisplayWanted() const {
    return canvas && Scenes().Active().BuildIndex() == buildIndex;
}

// The download step

void MoreAppsController::Download() {
    if (!std::exchange(downloadStarted_, true)) manager.StartRoutine(DownloadStep());
}

Routine MoreAppsController::DownloadStep() {
    // The version check must finish before the list is loaded, or LoadXml could take a cached copy
    // that is about to be deleted.
    co_await CheckVersion();
    co_await LoadXml();
    if (xml_) ReadEntries(*xml_);
    // Set even when no list was obtained: it marks the end of the step, not its success.
    readyToDisplay = true;
}

Routine MoreAppsController::CheckVersion() {
    device::Download version;
    co_await Fetch(WendralPluginConfig::VERSION_URL(), kVersionLimits, &version);
    if (!version.Succeeded()) co_return;

    const std::string stored = Prefs().GetString(generation_.versionKey, "0.0");
    if (generation_.logsVersion) Log("versionInfo = {} currentVersion = {}", version.bytes, stored);
    if (version.bytes == stored) co_return;
    // In this order, no crash leaves old files under the new version.
    DeleteSubfolders(localMoreAppsPath);
    Prefs().SetString(generation_.versionKey, version.bytes);
    Prefs().Save();
}

Routine MoreAppsController::LoadXml() {
    const Path file = localMoreAppsPath / "XmlForThumbs" / "moreApps.xml";
    // A damaged copy counts as none: it falls through to the download, which overwrites it.
    if (std::optional<std::string> copy = ReadFile(file); copy && IsWellFormed(*copy)) {
        xml_ = std::move(copy);
        co_return;
    }
    device::Download download;
    co_await Fetch(WendralPluginConfig::XML_URL(), kListLimits, &download);
    if (!download.Succeeded()) co_return;
    if (!IsWellFormed(download.bytes)) {
        LogWarning("{} is not XML", WendralPluginConfig::XML_URL());
        co_return;
    }
    Save(file, download.bytes);
    xml_ = std::move(download.bytes);
}

// Taking turns

void MoreAppsController::InitializePrioritiesArray() {
    priorities_.clear();
    // Each entry gets as many places as its priority, so priorities 1 and 3 give 1, 3, 3, 3 and
    // the second fills three turns in four.
    for (const XmlContent& entry : xmlContents)
        priorities_.insert(priorities_.end(), entry.priority, entry.priority);
    Utility::ShuffleArray(CosmeticRng(), priorities_);
}

const XmlContent* MoreAppsController::GetXmlContent() const {
    int index = Prefs().GetInt(kCursorKey);
    if (index < 0 || index >= std::ssize(priorities_)) {
        Prefs().SetInt(kCursorKey, index = 0);
        Prefs().Save();
    }
    if (priorities_.empty()) return nullptr;
    // The search cannot miss as long as xmlContents still holds the entries from which priorities_
    // was built; a list changed since then needs InitializePrioritiesArray again.
    return &*std::ranges::find(xmlContents, priorities_[index], &XmlContent::priority);
}

// The bottom bar

void MoreAppsController::DisplayMoreAppsThumbBottom(Canvas* tempCanvas) {
    UseCanvas(tempCanvas);
    manager.StartRoutine(ShowBottomBar());
}

Routine MoreAppsController::ShowBottomBar() {
    co_await WaitUntil([this] { return xml_.has_value(); });
    std::vector<XmlContentBottom> entries;
    co_await FetchBottomEntries(&entries);
    // Checked after the waits, since the scene or the canvas may have changed in the meantime.
    if (entries.empty() || !canvas || Scenes().Active().BuildIndex() != generation_.barSceneIndex) co_return;

    Utility::ShuffleArray(CosmeticRng(), entries);
    // A plain resize would pad a short list with blank entries; with 3 entries and room for 5, min
    // keeps 3.
    entries.resize(std::min<std::size_t>(entries.size(), generation_.barIcons));
    std::vector<publisher::BarIcon> icons;
    for (const XmlContentBottom& entry : entries) {
        const std::optional<Path> file =
            FileIn(localMoreAppsPath / "Thumbs", FileNameOf(entry.buttonDownloadLink));
        icons.push_back(
            {file ? ReadPicture(*file) : Sprite(), [link = entry.buttonClickLink] { OpenLink(link); }});
    }
    publisher::BuildBottomBar(canvas->Object(), icons);
}

Routine MoreAppsController::FetchBottomEntries(std::vector<XmlContentBottom>* entries) {
    const auto icons = ReadIcons(*xml_, WendralPluginConfig::XML_URL()).value_or(std::vector<XmlContent>());
    for (const XmlContent& icon : icons) {
        // Listed before its picture is fetched, so a missing picture does not cost the entry its
        // place.
        entries->push_back({icon.buttonDownloadLink, icon.buttonClickLink + std::string(kBarReferrer)});
        const std::optional<Path> file =
            FileIn(localMoreAppsPath / "Thumbs", FileNameOf(icon.buttonDownloadLink));
        if (!file || ReadPicture(*file)) continue;

        device::Download picture;
        co_await Fetch(icon.buttonDownloadLink, kPictureLimits, &picture);
        if (!DecodePicture(picture.bytes)) co_return;
        Save(*file, picture.bytes);
    }
}

// Store links

StoreHosts StoreHosts::FromSettings() {
    const DataNode settings = AppSettings()["promotion"];
    StoreHosts hosts{.storagePrefix = settings["storage_prefix"].Text()};
    for (const DataNode& host : settings["store_hosts"].Items()) hosts.stores.push_back(host.Text());
    return hosts;
}

std::string StoreHosts::WithoutStoragePrefix(std::string url) const {
    // An empty prefix would be found at every position without shortening the text, and the loop
    // would never end.
    if (storagePrefix.empty()) return url;
    for (std::size_t at = 0; (at = url.find(storagePrefix, at)) != url.npos;)
        url.erase(at, storagePrefix.size());
    return url;
}

bool StoreHosts::IsStoreLink(const std::string& url) const {
    // The leading dots make only whole labels match: for a store b.c, the hosts b.c and a.b.c
    // pass, but xb.c does not.
    const std::string host = "." + device::HostOf(url);
    return device::SchemeOf(url) == "market" ||
           std::ranges::any_of(stores, [&](const std::string& store) { return host.ends_with("." + store); });
}

}  // namespace pellamora::WendralPlugin
