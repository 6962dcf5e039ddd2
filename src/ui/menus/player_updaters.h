#pragma once

// The local player's name and colour. Nothing is cached: every call goes to the stored settings.

#include <map>
#include <string>

#include "core/game_types.h"
#include "core/prelude.h"
#include "engine/base/color.h"

namespace pellamora {

class PlayerNameUpdater {
public:
    std::string GetPlayerName() const;
    /// Stores the name and passes it to the network service.
    void SetPlayerName(const std::string& playerName) const;
    /// Stores the name of a pass-and-play seat under that seat's key.
    void SetPlayerNamePassnPlay(std::string_view playerConstant, const std::string& playername) const;
};

class PlayerAvatarColorUpdater {
public:
    AvatarColor GetPlayerAvatarColor() const;
    /// Stores the colour and passes it to the network service.
    void SetPlayerAvatarColor(AvatarColor avatarColor) const;
};

/// What each avatar colour looks like on a screen.
struct PlayerAvatarData {
    PlayerAvatarData();

    std::map<AvatarColor, Color> AvatarColors;
};

}  // namespace pellamora
