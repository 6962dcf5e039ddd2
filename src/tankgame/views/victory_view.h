#pragma once

#include "core/prelude.h"

namespace pellamora::Brastow {

// The night-time stage with its three podiums, and the replay and home buttons.
GameObject& BuildVictoryPanel(Scene& scene);

}  // namespace pellamora::Brastow
