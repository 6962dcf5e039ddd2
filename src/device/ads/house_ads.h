#pragma once

#include <functional>

#include "device/ads/ad_source.h"
#include "device/links/link_opener.h"

namespace device {

class AdScreen;

/// One of the app's own ads.
struct Creative {
    std::string name;
    std::string headline;
    std::string body;
    std::string callToAction;
    std::string advertiser;
    /// Where a tap leads.
    std::string link;
    engine::Sprite picture;
};

struct HouseAdSettings {
    /// Shown in turn.
    std::vector<Creative> creatives;
    engine::Sprite adChoicesLogo;
    /// In design pixels.
    float bannerHeight = 0;
    /// Each draws a creative on `root` and wires the controls to `screen`.
    using Builder = std::function<void(engine::GameObject& root, const Creative&, AdScreen& screen)>;
    Builder buildBanner;
    Builder buildFullScreen;
};

/// An ad source that promotes the app's own boards and modes. It behaves as a network's would: loading takes
/// a moment, and fails while the device is offline.
std::unique_ptr<IAdSource> MakeHouseAds(HouseAdSettings settings, ILinkOpener& links);

}  // namespace device
