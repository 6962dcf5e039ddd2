#pragma once

#include <mutex>

#include "publisher/plugin/more_apps_controller.h"

namespace pellamora::WendralPlugin {

/// The earlier generation: one button on the main menu, on which the maker's other apps take turns. A tap
/// shows the app's page in the web view.
class MoreAppsThumbOld final : public MoreAppsController {
public:
    /// Starts its downloads.
    explicit MoreAppsThumbOld(PluginManager& host);

    /// Null stands for the last canvas, or any.
    void DisplayMoreAppsThumb(Canvas* tempCanvas, int sceneBuildIndex);
    void OpenWebView();
    void WebViewClosed(bool status);
    /// Opens the link a moment later; there is no dialog.
    static Routine ShowParentalDialog(std::string targetUrl);

    // These two run on the plugin's thread.
    std::optional<std::string> RedirectURL(const std::string& url);
    void CloseWebView();

private:
    void ReadEntries(std::string_view xml) override;
    Routine Display();
    bool CanShowButton() const;
    void ShowEntry(const XmlContent& entry, const Sprite& picture);

    const StoreHosts hosts_ = StoreHosts::FromSettings();
    Handle<GameObject> moreAppButton_;
    RoutineHandle display_;

    std::mutex targetMutex_;
    /// A store link taken over from the web view, until it is opened.
    std::optional<std::string> targetUrl_;
};

}  // namespace pellamora::WendralPlugin
