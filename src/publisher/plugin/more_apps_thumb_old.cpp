/*
 * Offers one app at a time as a main menu button and shows its page in the web view on a tap.
 * Display waits for the entries, fetches the picture, loads the page unseen and only then sets up
 * the button. Redirects arrive on the plugin's thread, which leaves a link under targetMutex_ and
 * a close flag. PluginManager turns the flag into webViewClosed on the frame loop, where
 * WebViewClosed prepares the next display and opens the link.
 */
#include "publisher/plugin/more_apps_thumb_old.h"

#include "core/locator.h"
#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "publisher/plugin/plugin_config.h"
#include "publisher/plugin/plugin_manager.h"
#include "publisher/views/promotion_views.h"
#include "ui/framework/ui_service.h"

namespace pellamora::WendralPlugin {

using namespace promotion;

MoreAppsThumbOld::MoreAppsThumbOld(PluginManager& host)
    : MoreAppsController(host, {.cacheFolder = "MoreApps",
                                .versionKey = "moreAppsButtonVersion",
                                .logsVersion = false,
                                .barIcons = 3,
                                .barSceneIndex = 0}) {
    manager.webViewClosed.Subscribe(*this, &MoreAppsThumbOld::WebViewClosed);
    Download();
}

void MoreAppsThumbOld::ReadEntries(std::string_view xml) {
    xmlContents = ReadButtons(xml, WendralPluginConfig::XML_URL()).value_or(std::vector<XmlContent>());
    InitializePrioritiesArray();
}

void MoreAppsThumbOld::DisplayMoreAppsThumb(Canvas* tempCanvas, int sceneBuildIndex) {
    UseCanvas(tempCanvas);
    buildIndex = sceneBuildIndex;
    if (!Platform().IsReachable()) return;
    display_.Stop();
    display_ = manager.StartRoutine(Display());
}

Routine MoreAppsThumbOld::Display() {
    co_await WaitUntil([this] { return readyToDisplay; });
    const XmlContent* entry = GetXmlContent();
    if (!entry) co_return;

    device::Download picture;
    co_await Fetch(entry->buttonDownloadLink, kPictureLimits, &picture);
    // Checked after both waits, since the player may have left the main menu during the download.
    if (!CanShowButton()) co_return;
    // Loading the page is ShowEntry's first step, so when the bridge throws there, the button has
    // not been touched.
    try {
        ShowEntry(*GetXmlContent(), DecodePicture(picture.bytes));
    } catch (const device::bridge::Error&) {
        Log("Error");
    }
}

bool MoreAppsThumbOld::CanShowButton() const {
    const IScreen* screen = Locator::UiService ? Locator::UiService->CurrentScreen() : nullptr;
    return screen && screen->GetScreenType() == ScreenType::MainMenu &&
           Prefs().GetInt("FirstPlay_TutorialSceneLoad") > 0 && IsDisplayWanted();
}

void MoreAppsThumbOld::ShowEntry(const XmlContent& entry, const Sprite& picture) {
    manager.webView.loadWebView(
        entry.buttonClickLink, [this](const std::string& url) { return RedirectURL(url); },
        [](const std::string&) {});
    if (!moreAppButton_) moreAppButton_ = publisher::AddPictureButton(canvas->Object(), "MoreApps");
    publisher::SetPictureButton(*moreAppButton_, picture, [this] { OpenWebView(); });
    publisher::PlaceMoreAppsButton(*moreAppButton_, entry.align, entry.scale);
}

void MoreAppsThumbOld::OpenWebView() {
    moreAppsButtonClickedHandler.Raise();
    if (moreAppButton_) publisher::SetPictureButton(*moreAppButton_, {}, {});
    manager.webView.displayWebView();
    // Comes after the page is shown: if displayWebView throws, the cursor stays and the same app
    // keeps its turn. Otherwise a stored 4 becomes 5.
    Prefs().SetInt(kCursorKey, Prefs().GetInt(kCursorKey) + 1);
    Prefs().Save();
}

// Links outside the stores are returned unchanged and browsed in place. A store link is kept for
// WebViewClosed, and both it and a link containing "back" close the view.
std::optional<std::string> MoreAppsThumbOld::RedirectURL(const std::string& url) {
    if (url.find("back") == url.npos) {
        // The link that would be opened is the one to judge.
        std::string target = hosts_.WithoutStoragePrefix(url);
        if (!hosts_.IsStoreLink(target)) return url;
        const std::scoped_lock lock(targetMutex_);
        targetUrl_ = std::move(target);
    }
    CloseWebView();
    return std::nullopt;
}

void MoreAppsThumbOld::CloseWebView() {
    manager.webView.closeWebView();
    moreAppsClose.store(true, std::memory_order_release);
}

void MoreAppsThumbOld::WebViewClosed(bool status) {
    if (!status || !Platform().IsReachable()) return;
    DisplayMoreAppsThumb(canvas.Get(), Scenes().Active().BuildIndex());

    const std::scoped_lock lock(targetMutex_);
    // The exchange empties targetUrl_ as it reads it, so a kept link is opened once.
    if (targetUrl_) manager.StartRoutine(ShowParentalDialog(*std::exchange(targetUrl_, std::nullopt)));
}

Routine MoreAppsThumbOld::ShowParentalDialog(std::string targetUrl) {
    co_await WaitSeconds(0.05);
    OpenLink(targetUrl);
}

}  // namespace pellamora::WendralPlugin
