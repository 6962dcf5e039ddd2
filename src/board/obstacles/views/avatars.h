// The characters that the pieces are, and their templates.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/game_types.h"

namespace pellamora {

/// Characters and obstacles are drawn at nearly twice the size that they have on a board.
inline constexpr float kCastScale = 0.56f;

/// The rig of the character that plays on boards of this map name.
std::string CharacterRigOf(std::string_view mapName);

/// Of an avatar object, by its name: "Red(Clone)" and so on.
std::optional<AvatarColor> ColorOfAvatar(std::string_view avatarName);

/// "<map name>/<colour>" for every map name: an animator, and after it the clip that marks the turn.
void RegisterAvatarTemplates();

}  // namespace pellamora
