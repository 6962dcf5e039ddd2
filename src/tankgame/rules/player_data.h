#pragma once

#include <string>

namespace pellamora::Brastow {

/// One tank, as the state sync tells it.
struct PlayerData {
    std::string playerName;
    std::string playerBlock;  // empty in the yard
    bool isActive = false;

    bool operator==(const PlayerData&) const = default;
};

}  // namespace pellamora::Brastow
