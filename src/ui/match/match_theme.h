// What the match display reads from the name of a board.
#pragma once

#include <string>
#include <string_view>

#include "core/game_types.h"
#include "engine/render/sprite.h"

namespace pellamora {

/// "jungle", "snow", "egypt" or "valley": who plays on the board of this map or scene name.
std::string CharacterOn(std::string_view board);
engine::Sprite PortraitOf(std::string_view character, AvatarColor color);
/// Of the rig "characters/result", such as "jungleRed".
std::string ResultClipOf(std::string_view board, AvatarColor color);

/// The key of the text that names a board's variant; empty for a plain board.
std::string_view VariantOf(std::string_view mapSceneName);

}  // namespace pellamora
