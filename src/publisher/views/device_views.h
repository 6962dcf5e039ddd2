#pragma once

// The looks of the device's own screens. The app hands them to the services, which do not see the widget kit.

#include "device/ads/house_ads.h"
#include "device/review/desktop_review.h"
#include "device/share/desktop_share_sheet.h"

namespace pellamora::publisher {

/// The creatives of assets/ads.toml, and their views.
device::HouseAdSettings HouseAds();

void BuildShareSheet(engine::GameObject& root, device::ShareDialog& dialog);
void BuildReviewPrompt(engine::GameObject& root, device::ReviewDialog& dialog);

}  // namespace pellamora::publisher
