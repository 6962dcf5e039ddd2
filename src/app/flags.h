#pragma once

#include <variant>

#include "core/app_settings.h"

namespace pellamora {

/// The options of this run, or the code to exit with after --help, --version or a bad flag, all of which it
/// has answered. The game and the driver take the same flags.
std::variant<LaunchOptions, int> ParseFlags(int argc, const char* const* argv, bool driven);

/// Those of an installed game when there are any, and otherwise those of the source tree.
std::string DefaultAssetsFolder();

}  // namespace pellamora
