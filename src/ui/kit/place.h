#pragma once

#include "core/prelude.h"

/// Short ways to say where a widget goes, in design pixels with y up.
namespace pellamora::kit {

// Points of the parent's rectangle.
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// The strip along the bottom edge that controls leave free for the banner ad.
inline constexpr float kBannerHeight = 122;

/// With its middle at `offset` from a point of the parent.
inline Transform At(Vec2 anchor, Vec2 offset, Vec2 size = {}) {
    return {.position = {offset, 0}, .anchorMin = anchor, .anchorMax = anchor, .size = size};
}

/// In the middle, or wherever a layout puts it.
inline Transform Sized(Vec2 size) {
    return At(kCentre, {}, size);
}

/// All of the parent, less these margins.
inline Transform Inset(float left, float top, float right, float bottom) {
    return {.position = {(left - right) / 2, (bottom - top) / 2, 0},
            .anchorMin = kBottomLeft,
            .anchorMax = kTopRight,
            .size = {-left - right, -top - bottom}};
}

inline Transform Fill(float margin = 0) {
    return Inset(margin, margin, margin, margin);
}

}  // namespace pellamora::kit
