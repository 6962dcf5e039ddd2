/*
 * Finds how a board is presented from its map name, the theme by its start and the variant by its
 * end: "SnowTheme_Ladders" gives Snow and "Only Ladders".
 */
#include "ui/menus/views/board_catalogue.h"

#include <span>

namespace pellamora::menus {

const BoardTheme& ThemeOf(std::string_view mapName) {
    for (const std::span<const BoardTheme> themes : {std::span<const BoardTheme>(kThemes), {kSingleBoards}}) {
        for (const BoardTheme& theme : themes) {
            if (mapName.starts_with(theme.MapName())) return theme;
        }
    }
    return kThemes.front();
}

const BoardVariant& VariantOf(std::string_view mapName) {
    for (const BoardVariant& variant : kVariants) {
        // An empty suffix ends every name, so the classic variant would win at once if it were not
        // skipped.
        if (!variant.suffix.empty() && mapName.ends_with(variant.suffix)) return variant;
    }
    return kVariants.front();
}

}  // namespace pellamora::menus
