#pragma once

#include "core/prelude.h"
#include "engine/animation/rig.h"

namespace pellamora {

/// An obstacle rests under the cell numbers. While its rig plays any other clip than `restingClip`, this
/// brings it over them, though not over the pieces.
class Spotlight final : public Component {
public:
    Spotlight(Rig& rig, std::string restingClip)
        : rig_(rig), restingClip_(std::move(restingClip)), restingOrder_(rig.sorting.order) {}

protected:
    void OnLateUpdate() override {
        constexpr int kActingOrder = -60;
        rig_->sorting.order = rig_->ClipName() == restingClip_ ? restingOrder_ : kActingOrder;
    }

private:
    Handle<Rig> rig_;
    std::string restingClip_;
    int restingOrder_;
};

}  // namespace pellamora
