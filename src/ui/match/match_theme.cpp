/*
 * Derives names of characters, sprites, clips and variants from a board's name, whose part before
 * the first underscore picks the character.
 */
#include "ui/match/match_theme.h"

#include <fmt/core.h>

#include "board/obstacles/views/avatars.h"

namespace pellamora {

std::string CharacterOn(std::string_view board) {
    const std::string rig = CharacterRigOf(board.substr(0, board.find('_')));
    // A name without a slash comes back whole, because npos + 1 is 0.
    return rig.substr(rig.find('/') + 1);
}

engine::Sprite PortraitOf(std::string_view character, AvatarColor color) {
    return engine::Sprite(fmt::format("portraits/{}@{}", character, PaletteOf(color)));
}

std::string ResultClipOf(std::string_view board, AvatarColor color) {
    return CharacterOn(board) + std::string(NameOf(color));
}

std::string_view VariantOf(std::string_view mapSceneName) {
    const auto has = [=](std::string_view mark) { return mapSceneName.find(mark) != mapSceneName.npos; };
    // The underscore matters: "_RandomSnakes" does not contain "_Snakes", so it falls through to
    // the last test.
    if (has("_Snakes")) return "Only Snakes";
    if (has("_Ladders")) return "Only Ladders";
    return has("_RandomSnakes") ? "Changing Snakes" : "";
}

}  // namespace pellamora
