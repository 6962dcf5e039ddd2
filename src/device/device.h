#pragma once

#include <memory>

#include "device/ads/ad_source.h"
#include "device/analytics/analytics.h"
#include "device/bridge/bridge.h"
#include "device/http/http_client.h"
#include "device/links/link_opener.h"
#include "device/review/review_service.h"
#include "device/share/share_sheet.h"
#include "engine/base/subsystem.h"

namespace device {

/// The services of the device, by their interfaces. The app fills it before the first frame.
struct Services : engine::Subsystem<Services> {
    std::unique_ptr<ILinkOpener> links;
    std::unique_ptr<IHttpClient> http;
    std::unique_ptr<IAdSource> ads;
    std::unique_ptr<ITableAnalytics> tableAnalytics;
    std::unique_ptr<IPairAnalytics> pairAnalytics;
    std::unique_ptr<IShareSheet> shareSheet;
    std::unique_ptr<IReviewService> review;
    /// Where plugins are found.
    bridge::Runtime classes;
};

inline ILinkOpener& Links() {
    return *Services::Current().links;
}

inline IHttpClient& Http() {
    return *Services::Current().http;
}

inline IAdSource& Ads() {
    return *Services::Current().ads;
}

inline IShareSheet& ShareSheet() {
    return *Services::Current().shareSheet;
}

}  // namespace device
