#pragma once

#include <array>
#include <string_view>

namespace pellamora {

enum class GameMode {
    /// A public online match.
    ONLINE = 0,
    /// The bot match: played locally, against computer players that are presented as online ones.
    ONLINE1 = 1,
    PLAY_WITH_FRIENDS = 2,
    PASS_AND_PLAY = 3,
    VS_COMPUTER = 4,
};

enum class GameType { SNL = 0, LUDO = 1 };

/// Stored by number and sent by name.
enum class AvatarColor { Red = 0, Green = 1, Blue = 2, Yellow = 3 };

/// Which side of a piece faces the viewer.
enum class PlayerFace { Back = 0, Front = 1 };

inline constexpr std::array kAvatarColors{AvatarColor::Red, AvatarColor::Green, AvatarColor::Blue,
                                          AvatarColor::Yellow};

/// A number outside the four reads as red.
constexpr AvatarColor AvatarColorFrom(int number) {
    return number >= 0 && number < std::ssize(kAvatarColors) ? kAvatarColors[number] : AvatarColor::Red;
}

constexpr std::string_view NameOf(AvatarColor color) {
    return std::array{"Red", "Green", "Blue", "Yellow"}[static_cast<int>(color)];
}

/// The stylesheet that gives a drawing this colour.
constexpr std::string_view PaletteOf(AvatarColor color) {
    return std::array{"red", "green", "blue", "yellow"}[static_cast<int>(color)];
}

}  // namespace pellamora
