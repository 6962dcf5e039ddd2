// The pictures that depend on where two cells lie, composed as SVG from a theme's kit of shapes.
#pragma once

#include <string>
#include <string_view>

#include "board/obstacles/views/curve.h"

namespace pellamora {

struct Drawing {
    std::string svg;
    engine::Vec2 centre;  ///< Where its middle belongs in the world.
};

/// How thick a snake is at a fraction of the way from head to tail, in world units.
float SnakeWidthAt(float fraction);

/// `kit` is the text of one of assets/art/obstacles/snakes. The colours come from a snake palette.
Drawing DrawSnakeBody(const Curve& spine, std::string_view kit);
/// `kit` is the text of one of assets/art/obstacles/ladders.
Drawing DrawLadder(engine::Vec2 foot, engine::Vec2 top, std::string_view kit);
Drawing DrawCable(const Curve& cable);

}  // namespace pellamora
