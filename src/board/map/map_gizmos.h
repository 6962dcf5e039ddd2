// Drawings for whoever lays out a board. They are in the scene only with the developer flag.
#pragma once

#include "core/prelude.h"
#include "engine/render/visual.h"

namespace pellamora {

/// Marks the centre and the slots of one cell of the Map on its object.
class BlockDebug final : public Renderer {
public:
    int debugBlockIndex = 1;

    void Draw(Painter& painter, const Placement& at) override;
};

/// Marks the centre of the Map on its object, and the rectangle that the camera stays in.
class MapBoundsDebug final : public Renderer {
public:
    void Draw(Painter& painter, const Placement& at) override;
};

}  // namespace pellamora
