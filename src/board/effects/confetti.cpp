/*
 * Hides the effect at creation, then checks a text flag every frame to switch it on.
 */
#include "board/effects/confetti.h"

namespace pellamora {

void Confetti::OnCreate() {
    instance = this;
    confetti_->SetActive(false);
}

void Confetti::OnUpdate() {
    if (IsGameCompleted != "true") return;
    confetti_->SetActive(true);
    IsGameCompleted = "false";
}

}  // namespace pellamora
