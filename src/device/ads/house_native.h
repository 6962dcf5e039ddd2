#pragma once

#include "device/ads/inventory.h"

namespace device {

/// Delivers house creatives as native ads.
std::shared_ptr<NativeAdLoader> MakeHouseNativeLoader(Inventory& inventory, std::string unitId);

}  // namespace device
