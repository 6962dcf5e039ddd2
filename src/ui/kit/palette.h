#pragma once

#include "core/game_types.h"
#include "core/prelude.h"
#include "engine/render/text_block.h"

/// The colours and text styles of every screen.
namespace pellamora::kit {

/// The four tones that a shape is drawn in: lit from the top, with a dark outline in its own hue.
struct Hue {
    Color light;
    Color main;
    Color dark;
    Color outline;
};

constexpr Hue MakeHue(std::uint32_t light, std::uint32_t main, std::uint32_t dark, std::uint32_t outline) {
    return {Color::Hex(light), Color::Hex(main), Color::Hex(dark), Color::Hex(outline)};
}

inline constexpr Hue kRed = MakeHue(0xff8f7d, 0xf0453e, 0xc22630, 0x7a1220);
inline constexpr Hue kGreen = MakeHue(0x96e878, 0x45c04a, 0x23933c, 0x115425);
inline constexpr Hue kBlue = MakeHue(0x86ccff, 0x3494f2, 0x1f63cc, 0x123578);
inline constexpr Hue kYellow = MakeHue(0xffe98a, 0xffc928, 0xeb9a10, 0x8a5205);
inline constexpr Hue kOrange = MakeHue(0xffc266, 0xff8f24, 0xdb610f, 0x80330a);
inline constexpr Hue kPurple = MakeHue(0xc9a0ff, 0x935cf0, 0x6a37c4, 0x391a78);
inline constexpr Hue kPink = MakeHue(0xffa6d2, 0xf75fa8, 0xcc3480, 0x7a1549);
inline constexpr Hue kTeal = MakeHue(0x7ff0dc, 0x22c1b5, 0x12908f, 0x0a4f57);
/// Paper: panels, cards and what is not chosen.
inline constexpr Hue kCream = MakeHue(0xfffdf4, 0xffefc9, 0xe8bd7d, 0x8a5426);
/// For plates that lie on a busy picture.
inline constexpr Hue kNight = MakeHue(0x4a3d96, 0x30266e, 0x221a54, 0x140e38);

inline constexpr Color kInk = Color::Hex(0x5c3317);
inline constexpr Color kFaintInk = Color::Hex(0xb08a5e);
inline constexpr Color kDim = Color::Hex(0x140e38, 0.68f);

constexpr Hue HueOf(AvatarColor color) {
    return std::array{kRed, kGreen, kBlue, kYellow}[static_cast<int>(color)];
}

/// White with a thick outline: titles, buttons, and anything over a picture.
constexpr TextStyle Outlined(float size, const Hue& hue = kNight) {
    return {.size = size, .outline = hue.outline, .outlineWidth = size * 0.11f, .shadow = size * 0.07f};
}

/// Dark and wrapping, for paper.
constexpr TextStyle Ink(float size = 42, HorizontalAlign align = HorizontalAlign::Centre) {
    return {.size = size, .color = kInk, .align = align, .wraps = true};
}

}  // namespace pellamora::kit
