#pragma once

#include <atomic>

#include "engine/render/visual.h"
#include "publisher/promotion/downloads.h"
#include "publisher/promotion/feeds.h"

namespace pellamora::WendralPlugin {

class PluginManager;

/// What the two generations of more-apps promotion share: the download step with its cache, the table by
/// which apps take turns, and the bottom bar.
class MoreAppsController : public Tracked {
public:
    /// Set from any thread to have PluginManager raise its webViewClosed.
    std::atomic<bool> moreAppsClose = false;
    Event<> moreAppsButtonClickedHandler;

    /// A bar of a few apps, picked at random, once the XML is there. Null stands for the last canvas, or any.
    void DisplayMoreAppsThumbBottom(Canvas* tempCanvas);

    /// The entry that the stored cursor selects; null when the table is empty.
    const XmlContent* GetXmlContent() const;
    void InitializePrioritiesArray();

    static void OpenLink(const std::string& url) { promotion::OpenDownloadedLink(url); }
    static bool IsFilePresent(std::string_view fileToSearch, const promotion::Path& directory) {
        return promotion::IsFilePresent(fileToSearch, directory);
    }
    static int GetSummation(int value) {
        return value > 0 ? static_cast<int>(value * (value + 1LL) / 2) : value;
    }

protected:
    struct Generation {
        std::string_view cacheFolder;
        std::string_view versionKey;
        bool logsVersion;
        int barIcons;
        int barSceneIndex;
    };

    static constexpr std::string_view kCursorKey = "index";

    MoreAppsController(PluginManager& host, const Generation& generation);
    ~MoreAppsController() = default;

    /// Starts the download step, unless that has been done.
    void Download();
    virtual void ReadEntries(std::string_view xml) = 0;
    void UseCanvas(Canvas* tempCanvas);
    /// The canvas exists, and the scene is the one that asked for the display.
    bool IsDisplayWanted() const;

    PluginManager& manager;
    const promotion::Path localMoreAppsPath;
    Handle<Canvas> canvas;
    int buildIndex = 0;
    /// The download step has run, with whatever success.
    bool readyToDisplay = false;
    std::vector<XmlContent> xmlContents;

private:
    Routine DownloadStep();
    Routine CheckVersion();
    Routine LoadXml();
    Routine ShowBottomBar();
    Routine FetchBottomEntries(std::vector<XmlContentBottom>* entries);

    Generation generation_;
    bool downloadStarted_ = false;
    /// Once it is known to be well-formed.
    std::optional<std::string> xml_;
    std::vector<int> priorities_;
};

/// The hosts of the settings that decide where a link of the web view goes.
struct StoreHosts {
    static StoreHosts FromSettings();

    std::vector<std::string> stores;
    /// The first label of the maker's storage host, with its dot.
    std::string storagePrefix;

    std::string WithoutStoragePrefix(std::string url) const;
    bool IsStoreLink(const std::string& url) const;
};

}  // namespace pellamora::WendralPlugin
