#pragma once

#include "board/map/board_definition.h"
#include "core/prelude.h"

namespace pellamora {

/// Keeps a prop gently moving about the place where it was put.
class AmbientMotion final : public Component {
public:
    explicit AmbientMotion(PropMotion motion) : motion_(motion) {}

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    /// From -1 to 1 and back, once in `period` seconds.
    float Wave(float period) const;
    void RepeatFlight();

    PropMotion motion_;
    Vec3 home_;
    double age_ = 0;
};

}  // namespace pellamora
