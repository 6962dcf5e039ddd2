#pragma once

#include <string>
#include <vector>

namespace pellamora {

/// What the computer players of a bot match are called.
struct PlayerNames {
    /// Read from assets/opponent_names.toml on first use. Common names are in it more than once.
    static const std::vector<std::string>& NamesArr();
};

}  // namespace pellamora
