#pragma once

#include "core/prelude.h"

namespace pellamora {

/// Lets a cell put the piece on one of its slots.
class PlayerPlacement final : public Component {
public:
    void UpdatePlacement(Vec3 newPosition) { Object().SetPosition(newPosition); }
};

}  // namespace pellamora
