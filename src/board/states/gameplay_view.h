#pragma once

namespace pellamora {

/// The scene "Gameplay", and the templates "Player" and "PlayerCamera".
void RegisterGameplayViews();

}  // namespace pellamora
