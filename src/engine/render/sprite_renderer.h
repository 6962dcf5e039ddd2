#pragma once

#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace engine {

/// Shows a sprite at its own size. (Image is the one that fills a rectangle.)
class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(Sprite shown = {}, Sorting order = {}) : sprite(std::move(shown)) {
        sorting = order;
    }

    Sprite sprite;
    /// The point of the sprite that lies on the object, as fractions from its bottom left.
    Vec2 pivot{0.5f, 0.5f};
    /// Glides between pixels: for what moves slowly. Costs sharpness and about twice the time.
    bool smooth = false;

    /// In world units, before the object's scale.
    Vec2 Size() const { return sprite.Size() / kPixelsPerUnit; }

    void Draw(Painter& painter, const Placement& at) override;
};

}  // namespace engine
