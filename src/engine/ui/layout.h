#pragma once

#include "engine/scene/game_object.h"

namespace engine {

/// Lines up its object's active children, each by its own size, every frame.
class Layout final : public Component {
public:
    enum class Flow { Column, Row, Grid };

    explicit Layout(Flow how, float gap = 0) : flow(how), spacing(gap) {}

    Flow flow;
    float spacing;
    /// Before the first child and after the last.
    float padding = 0;
    /// Of a grid, which is filled row by row.
    int columns = 1;
    /// Where along the flow the children gather: 0 at the top or left, 1 at the other end.
    float gravity = 0.5f;
    /// Makes the object as long as its children need, as the content of a list wants.
    bool fitsContent = false;

    void Arrange();

protected:
    void OnStart() override { Arrange(); }
    void OnLateUpdate() override;
};

/// Tells the parent's layout to treat this child differently.
class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;
    /// The room it gets along the flow in place of its own size, when not negative.
    float preferredLength = -1;
};

}  // namespace engine
