#pragma once

// The boards that the menus offer, and how each is presented.

#include <array>
#include <string>
#include <string_view>

#include "ui/kit/palette.h"

namespace pellamora::menus {

struct BoardTheme {
    /// The map scene is this word followed by "Theme". It is also the key of the title.
    std::string_view word;
    /// Below art/backgrounds, art/characters and art/portraits.
    std::string_view background;
    std::string_view character;
    kit::Hue hue;

    std::string MapName() const { return std::string(word) + "Theme"; }
};

struct BoardVariant {
    /// What follows the theme in the map scene's name.
    std::string_view suffix;
    std::string_view title;
    /// An element of art/menus/emblems.svg; empty for none.
    std::string_view emblem;
};

/// Each has a panel with the four variants. The order is that of AvatarForm::whichtheme.
inline constexpr std::array<BoardTheme, 4> kThemes{{{"Jungle", "jungle", "jungle", kit::kGreen},
                                                    {"Snow", "snow", "snow", kit::kBlue},
                                                    {"Egypt", "egypt", "egypt", kit::kOrange},
                                                    {"Valley", "valley", "valley", kit::kPink}}};

/// These come as a single board.
inline constexpr std::array<BoardTheme, 3> kSingleBoards{{{"Basic", "valley", "valley", kit::kTeal},
                                                          {"Christmas", "christmas", "snow", kit::kRed},
                                                          {"Mega", "mega", "valley", kit::kPurple}}};

inline constexpr std::array<BoardVariant, 4> kVariants{{{"", "Classic", ""},
                                                        {"_Snakes", "Only Snakes", "snakes"},
                                                        {"_Ladders", "Only Ladders", "ladders"},
                                                        {"_RandomSnakes", "Changing Snakes", "changing"}}};

/// The first theme, and the classic variant, for a name that is none of ours.
const BoardTheme& ThemeOf(std::string_view mapName);
const BoardVariant& VariantOf(std::string_view mapName);

}  // namespace pellamora::menus
