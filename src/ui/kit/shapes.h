#pragma once

#include "engine/render/sprite.h"
#include "ui/kit/palette.h"

/// The drawings behind the widgets, made to measure so that corners and outlines never stretch.
namespace pellamora::kit::shapes {

using Composer = std::function<Sprite(Vec2 size)>;

/// How far a button's face stands above its base.
inline constexpr float kButtonDepth = 14;

/// The glossy top of a button, and the dark slab that it sinks onto. A radius of half the height is a pill.
Composer ButtonFace(Hue hue, float radius);
Composer ButtonBase(Hue hue, float radius);
/// Paper in a thick frame.
Composer Panel(Hue frame);
/// A plain rounded slab with an outline.
Composer Plate(Hue hue, float radius);
/// A hollow, as of a text field or the track of a bar.
Composer Well(Hue hue, float radius);
/// A banner with folded tails.
Composer Ribbon(Hue hue);
/// Just an outline, to mark what is chosen.
Composer Ring(Color color, float radius, float width);

}  // namespace pellamora::kit::shapes
