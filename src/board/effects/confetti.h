#pragma once

#include <string>

#include "core/prelude.h"

namespace pellamora {

/// Sets off the gameplay scene's confetti when someone has won.
class Confetti final : public Component {
public:
    explicit Confetti(GameObject& effect) : confetti_(effect) {}

    static inline Handle<Confetti> instance;

    /// "true" shows the effect on the next frame, and goes back to "false".
    std::string IsGameCompleted = "false";

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Handle<GameObject> confetti_;
};

}  // namespace pellamora
