#pragma once

namespace pellamora {

/// The template "TurnManager" and the scene "BlankScene".
void RegisterOnlineMatchViews();

}  // namespace pellamora
