#pragma once

/// The sorting layers, from back to front. The world and the canvases share them.
namespace pellamora::layer {

inline constexpr int Background = -2;
inline constexpr int Board = -1;
inline constexpr int Default = 0;
inline constexpr int BeforeCharacter = 1;
inline constexpr int Character = 2;
inline constexpr int Effects = 3;
inline constexpr int Hud = 4;
inline constexpr int Screen = 5;
inline constexpr int Popup = 6;
inline constexpr int Banner = 7;
/// What the device lays over the app: full-screen ads, the share sheet, a web view.
inline constexpr int Overlay = 8;

}  // namespace pellamora::layer
