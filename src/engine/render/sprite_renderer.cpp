/*
 * Hands the painter a sprite placed by its pivot, whose y is flipped because drawings count
 * downwards.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace engine {

void SpriteRenderer::Draw(Painter& painter, const Placement& at) {
    const Vec2 origin = sprite.Bounds().At({pivot.x, 1 - pivot.y});
    painter.Draw(sprite, at.DrawingToScreen(origin), ColorAt(at),
                 smooth ? Painter::Motion::Smooth : Painter::Motion::Snapped);
}

}  // namespace engine
