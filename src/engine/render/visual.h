#pragma once

#include <compare>

#include "engine/base/color.h"
#include "engine/scene/game_object.h"

namespace engine {

class Canvas;
class Painter;
class Renderer;

/// One world unit, in the design pixels that pictures are drawn in.
inline constexpr float kPixelsPerUnit = 100;

/// What is drawn over what: by layer, then by order, then by depth, then by place in the hierarchy.
struct Sorting {
    int layer = 0;
    int order = 0;
    auto operator<=>(const Sorting&) const = default;
};

/// Where an object is on the screen in this frame.
struct Placement {
    /// From the object's own space to screen pixels.
    Affine toScreen;
    /// The object's rectangle, in its own space.
    Rect rect;
    /// In screen pixels.
    Rect clip;
    float opacity = 1;
    /// A design pixel in the object's space: 1 on a canvas and a hundredth in the world.
    float pixel = 1;

    /// For a drawing (y down) whose point `origin` is to lie on the object's position.
    Affine DrawingToScreen(Vec2 origin) const {
        return toScreen * Affine::Scaling({pixel, -pixel}) * Affine::Translation(-origin);
    }
};

/// A component with a place on the screen, to be seen or to be tapped.
class Visual : public Component {
public:
    /// Counts in the world. Below a canvas, the hierarchy alone gives the order.
    Sorting sorting;

    Visual* AsVisual() final { return this; }
    virtual Renderer* AsRenderer() { return nullptr; }
};

class Renderer : public Visual {
public:
    bool visible = true;
    /// Multiplies the picture. Every tint takes a raster of its own, but alpha is free.
    Color color;

    virtual void Draw(Painter& painter, const Placement& at) = 0;
    Renderer* AsRenderer() final { return this; }

protected:
    Color ColorAt(const Placement& at) const { return color.WithAlpha(color.a * at.opacity); }
};

/// Sorts its object and all below it as one; their own sorting then counts only among themselves.
class SortingGroup : public Component {
public:
    explicit SortingGroup(Sorting groupSorting = {}) : sorting(groupSorting) {}
    Sorting sorting;

    SortingGroup* AsSortingGroup() final { return this; }
    virtual Canvas* AsCanvas() { return nullptr; }
};

/// Makes its object the size of the screen, in design pixels and untouched by the camera. Below another
/// canvas it keeps its own rectangle and only sorts apart.
class Canvas final : public SortingGroup {
public:
    using SortingGroup::SortingGroup;

    void FitToScreen();
    Canvas* AsCanvas() override { return this; }

protected:
    void OnEnable() override { FitToScreen(); }
};

}  // namespace engine
