#pragma once

#include "core/prelude.h"

namespace pellamora::Brastow {

class HomeScreen;

// The colour carousel and the mode buttons, on a canvas of their own. Fills in the references of `home`.
void BuildModePanel(Scene& scene, HomeScreen& home);

}  // namespace pellamora::Brastow
