#pragma once

// The house ads that draw themselves.

#include "device/ads/inventory.h"

namespace device {

std::shared_ptr<BannerView> MakeHouseBanner(Inventory& inventory, std::string unitId);
std::shared_ptr<InterstitialAd> MakeHouseInterstitial(Inventory& inventory, std::string unitId);
std::shared_ptr<RewardedAd> MakeHouseRewarded(Inventory& inventory, std::string unitId);

}  // namespace device
