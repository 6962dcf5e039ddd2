#pragma once

// The looks of the device's own screens. The app hands them to the services, which do not see the widget kit.

#include "device/ads/house_ads.h"
#include "device/review/desktop_review.h"
#include "device/share/desktop_share_sheet.h"
#include "device/webview/wendral_plugin.h"

namespace pellamora::publisher {

/// The creatives of assets/ads.toml, and their views.
device::HouseAdSettings HouseAds();

void BuildShareSheet(engine::GameObject& root, device::ShareDialog& dialog);
void BuildReviewPrompt(engine::GameObject& root, device::ReviewDialog& dialog);
void BuildWebPanel(engine::GameObject& root, int pixelShift, device::WendralPlugin& plugin);
void ShowWebPage(engine::GameObject& root, const device::WebPage& page, device::WendralPlugin& plugin);

}  // namespace pellamora::publisher
