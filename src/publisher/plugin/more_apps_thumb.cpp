/*
 * Puts up to four promoted icons into the home screen's holders. A display request records canvas
 * and scene, calls for the download step, and replaces the running display routine, which waits
 * for readyToDisplay before it touches the screen. ReadEntries supplies the icon list from the
 * XML; pictures then come from the SaveImages folder or the network. A closed web view asks for
 * the same display again.
 */
#include "publisher/plugin/more_apps_thumb.h"

#include "engine/platform/platform.h"
#include "publisher/plugin/plugin_config.h"
#include "publisher/plugin/plugin_manager.h"
#include "publisher/views/promotion_views.h"
#include "ui/home/home_screen.h"

namespace pellamora::WendralPlugin {
namespace {

using namespace promotion;

constexpr int kHolders = 4;

}  // namespace

MoreAppsThumb::MoreAppsThumb(PluginManager& host)
    : MoreAppsController(host, {.cacheFolder = "DynamicMoreApps",
                                .versionKey = "version",
                                .logsVersion = true,
                                .barIcons = 4,
                                .barSceneIndex = 1}) {
    DefaultThumb = false;
}

void MoreAppsThumb::DisplayMoreAppsThumb(Canvas* tempCanvas, int sceneBuildIndex) {
    UseCanvas(tempCanvas);
    buildIndex = sceneBuildIndex;
    Download();
    // A request during a running display replaces it, so two routines never fill the same holders.
    display_.Stop();
    display_ = manager.StartRoutine(Display());
}

void MoreAppsThumb::ReadEntries(std::string_view xml) {
    // When the XML cannot be read, the earlier icons_ stay in place, but displayThumbs_ turns
    // false and Display ends without using them.
    auto icons = ReadIcons(xml, WendralPluginConfig::XML_URL());
    displayThumbs_ = icons.has_value();
    if (icons) icons_ = std::move(*icons);
}

Routine MoreAppsThumb::Display() {
    co_await WaitUntil([this] { return readyToDisplay; });
    if (!IsDisplayWanted() || !displayThumbs_) co_return;

    DefaultThumb = false;
    // With six entries the first four are used. With two, index 3 is never reached and
    // DefaultThumb stays false.
    for (int index = 0; index < std::min<int>(std::ssize(icons_), kHolders); ++index) {
        // A picture in the cache is placed in this frame, so that a later visit never shows empty holders.
        Sprite picture = CachedPicture(icons_[index].buttonDownloadLink);
        if (!picture) co_await FetchPicture(icons_[index].buttonDownloadLink, &picture);
        // The icons stay due, for the next visit.
        if (!HomeScreen::Instance) co_return;

        const std::string link = icons_[index].buttonClickLink +
                                 std::string(WendralPluginConfig::REF_LINK_EXTRA_HOMESCREEN_MOREAPPS);
        publisher::SetPictureButton(HomeScreen::Instance->otherApps->Child(index), picture,
                                    [link] { OpenLink(link); });
        if (picture && index == kHolders - 1) DefaultThumb = true;
    }
    // They stay due as well: each home screen is new, and its holders hold only the built-in icons.
    HomeScreen::moreAppsLoaded = true;
}

Sprite MoreAppsThumb::CachedPicture(const std::string& link) const {
    const std::optional<Path> file = FileIn(localMoreAppsPath / "SaveImages", FileNameOf(link));
    return file ? ReadPicture(*file) : Sprite();
}

Routine MoreAppsThumb::FetchPicture(std::string link, Sprite* picture) {
    device::Download download;
    co_await Fetch(link, kPictureLimits, &download);
    *picture = DecodePicture(download.bytes);
    // The picture is empty when the bytes do not decode; then nothing is stored, and a later visit
    // fetches it again.
    const std::optional<Path> file = FileIn(localMoreAppsPath / "SaveImages", FileNameOf(link));
    if (*picture && file) Save(*file, picture->EncodePng());
}

// The page itself may load. Other addresses are refused, and those without "back" in them are
// opened outside, without the storage prefix.
std::optional<std::string> MoreAppsThumb::RedirectURL(const std::string& url) const {
    if (url == webviewPageUrl) return url;
    if (url.find("back") == url.npos) OpenLink(StoreHosts::FromSettings().WithoutStoragePrefix(url));
    return std::nullopt;
}

void MoreAppsThumb::WebViewClosed(bool status) {
    if (status && Platform().IsReachable()) DisplayMoreAppsThumb(canvas.Get(), buildIndex);
}

}  // namespace pellamora::WendralPlugin
