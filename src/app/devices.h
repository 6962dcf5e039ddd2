#pragma once

#include "device/device.h"

namespace pellamora {

/// Fills `services` with the desktop's, and hands them the views that are made from the game's widgets.
void InstallDesktopServices(device::Services& services);

}  // namespace pellamora
