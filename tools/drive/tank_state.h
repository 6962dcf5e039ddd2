#pragma once

#include "drive/state.h"

namespace pellamora::drive {

/// `state.tanks`; null away from the tank board.
Json DescribeTanks();

}  // namespace pellamora::drive
