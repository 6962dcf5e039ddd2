#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "publisher/promotion/downloads.h"
#include "publisher/promotion/feeds.h"

namespace pellamora {

/// The popup that promotes one of the maker's other apps. Keeps their list and pictures on the device, and
/// lives across scenes.
class Morvexmoreapps final : public Component {
public:
    static constexpr std::string_view MorvexmoreAppCanvas = "MorvexmoreAppCanvas";

    static inline Handle<Morvexmoreapps> Instance;
    /// The list is read, and at least one of its apps has a picture.
    static inline bool moreAppReadyToDisplay = false;
    static inline int adDisplayCount = 0;

    /// Acts on every second call: shows the popup or, when the data is not ready, asks for an interstitial.
    void ShowMorvexmoreApps();
    void RemoveMorvexmoreApps();
    /// False as well once the popup has gone with its scene.
    bool IsMoreAppsBeingDisplayed() const { return static_cast<bool>(popup_); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine DownloadData();
    Routine IsVersionIncreased(bool* checked);
    Routine DownloadXmlData();
    bool DownloadXmlContents(std::string_view xml);
    Routine DownloadMoreAppImages();
    void LoadMoreAppData(const MorvexXmlContent& app) const;
    bool SaveTextureToFile(const Sprite& texture, std::string_view fileName) const;
    Sprite PictureOf(const MorvexXmlContent& app) const;

    std::string xmlUrl_;
    promotion::Path moreAppsPath_;
    promotion::Path imagesPath_;
    /// Set when the check found a version other than the stored one.
    std::optional<std::string> newVersion_;
    std::vector<MorvexXmlContent> xmlContents_;
    Handle<GameObject> popup_;
};

/// The popup's view.
class MorvexmoreAppsBtnClickEvent final : public Component {
public:
    /// The one created last.
    static inline Handle<MorvexmoreAppsBtnClickEvent> Instance;
    /// Of the app now shown.
    static inline std::string applink;

    Handle<Image> mainDisplayImage;
    Handle<Text> shortDescText;
    /// Drawn in white, so that it takes any colour.
    Handle<Image> InstallButton;
    Handle<Text> InstallButtonText;

    static void openAppLink() { promotion::OpenDownloadedLink(applink); }
    static void removepopUp() { Morvexmoreapps::Instance->RemoveMorvexmoreApps(); }

protected:
    void OnCreate() override { Instance = this; }
};

}  // namespace pellamora
