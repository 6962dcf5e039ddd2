#pragma once

#include "engine/base/math.h"

namespace engine {

/// Where an object is within its parent. x points right and y up, in world units or, below a canvas, in
/// design pixels. An object is also a rectangle, pinned to its parent's; in the world both are usually empty.
struct Transform {
    /// From the anchors to the pivot: the anchored position. A greater z is drawn further back.
    Vec3 position;
    Vec2 scale{1, 1};
    /// Degrees, anticlockwise.
    float rotation = 0;

    /// Two points of the parent's rectangle, as fractions from its bottom left.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// The point of the own rectangle that it is placed by, and turns and scales about.
    Vec2 pivot{0.5f, 0.5f};
    /// The size beyond what the anchors span: simply the size where they meet.
    Vec2 size;

    /// The own rectangle, about the pivot.
    Rect RectIn(const Rect& parent) const {
        const Vec2 total = (anchorMax - anchorMin) * parent.Size() + size;
        return {-pivot * total, (1.0f - pivot) * total};
    }

    Vec2 AnchorIn(const Rect& parent) const { return parent.At(anchorMin + (anchorMax - anchorMin) * pivot); }

    Affine ToParent(const Rect& parent) const {
        return Affine::Placement(AnchorIn(parent) + Vec2(position), rotation, scale);
    }
};

}  // namespace engine
