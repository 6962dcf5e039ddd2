#pragma once

#include "publisher/plugin/more_apps_controller.h"

namespace pellamora::WendralPlugin {

/// Puts the icons of the maker's other apps on the home screen, on every visit.
class MoreAppsThumb final : public MoreAppsController {
public:
    /// All four icons have downloaded pictures, so the home screen's built-in links are off.
    static inline bool DefaultThumb = false;

    explicit MoreAppsThumb(PluginManager& host);

    /// Null stands for the last canvas, or any.
    void DisplayMoreAppsThumb(Canvas* tempCanvas, int sceneBuildIndex);

    // For a web view, which this generation does not open.
    std::string webviewPageUrl;
    std::optional<std::string> RedirectURL(const std::string& url) const;
    void WebViewClosed(bool status);

private:
    void ReadEntries(std::string_view xml) override;
    Routine Display();
    /// Empty when the cache has none.
    Sprite CachedPicture(const std::string& link) const;
    Routine FetchPicture(std::string link, Sprite* picture);

    std::vector<XmlContent> icons_;
    /// The icons have been read.
    bool displayThumbs_ = false;
    RoutineHandle display_;
};

}  // namespace pellamora::WendralPlugin
