#pragma once

#include "core/prelude.h"
#include "engine/animation/animator.h"

namespace pellamora {

/// Makes a panel swell and shrink without end: each of its animator's two states ends by calling for the
/// other.
class ChangeAnimation final : public Component {
public:
    void zoomInComplete() { Object().Get<Animator>()->Play("Intruction_panel_zoon_out"); }
    void zoomOutComplete() { Object().Get<Animator>()->Play("Intruction_panel_zoon_in"); }

protected:
    void OnCreate() override {
        Object().Get<Animator>()->animationEvent.Subscribe(*this, [this](const std::string& event) {
            if (event == "zoomInComplete") zoomInComplete();
            if (event == "zoomOutComplete") zoomOutComplete();
        });
    }
};

}  // namespace pellamora
